// Reads authored JSON. Every complaint names the file, the field and the reason.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace korvo {

/// Stops the start of the game with its message.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One value of a data file. Asking for a missing field or the wrong type throws a DataError.
class DataNode {
 public:
  /// A file of the game's data folder, such as "trucks.json".
  static DataNode Load(const std::string& name);
  static DataNode LoadFile(const std::string& path);
  /// The JSON files of a sub-folder of the data folder, sorted, as names for Load.
  static std::vector<std::string> List(const std::string& folder);

  bool Has(const std::string& key) const;
  DataNode operator[](const std::string& key) const;
  DataNode operator[](const char* key) const { return (*this)[std::string(key)]; }
  std::vector<DataNode> Items() const;
  /// An object's fields in the order written.
  std::vector<std::pair<std::string, DataNode>> Fields() const;

  bool IsText() const;
  bool Bool() const;
  int Int() const;
  float Float() const;
  std::string Text() const;
  Vec3 Vector3() const;  ///< [x, y, z]
  Color Colour() const;  ///< "#RRGGBB"
  /// The position in `names` of this text; for enumerations.
  int OneOf(const std::vector<std::string>& names) const;

  bool Bool(const std::string& key, bool absent) const { return Has(key) ? (*this)[key].Bool() : absent; }
  int Int(const std::string& key, int absent) const { return Has(key) ? (*this)[key].Int() : absent; }
  float Float(const std::string& key, float absent) const { return Has(key) ? (*this)[key].Float() : absent; }
  std::string Text(const std::string& key, const std::string& absent) const {
    return Has(key) ? (*this)[key].Text() : absent;
  }

  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  struct Place;
  explicit DataNode(std::shared_ptr<const Place> place) : place(std::move(place)) {}

  std::shared_ptr<const Place> place;
};

}  // namespace korvo
