// The English and Spanish names of parts, from data/part-names.json. The order of a table's rows matters.
#pragma once

#include <string>
#include <vector>

namespace korvo {

class PartNames {
 public:
  explicit PartNames(const std::string& table);

  /// The first row whose key the name contains, in any case, replaces the whole name.
  std::string ByPiece(const std::string& name, const std::string& language) const;
  /// The key must be the whole name, in any case.
  std::string ByWhole(const std::string& name, const std::string& language) const;

 private:
  struct Row {
    std::string key, en, es;

    const std::string& In(const std::string& language, const std::string& authored) const {
      return language == "en" ? en : language == "es" ? es : authored;
    }
  };

  std::vector<Row> rows;
};

}  // namespace korvo
