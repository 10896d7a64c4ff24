// Typed values by key, held in memory and saved to one SQLite file a transaction at a time.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace korvo {

class KeyValueFile {
 public:
  using Value = std::variant<int, float, std::string>;

  /// A damaged file is moved aside. A sound one that cannot be written is only read. Where no file can be
  /// had, the values only live in memory.
  explicit KeyValueFile(std::string path);

  const Value* Find(const std::string& key) const;
  template <class T>
  T Get(const std::string& key, const T& absent) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : absent;
  }
  void Set(const std::string& key, Value value);
  void Delete(const std::string& key);
  /// On failure the changes wait for the next save, and Problem says why.
  bool Save();
  const std::string& Problem() const { return problem; }

 private:
  /// These return SQLite's result code.
  int Connect();
  int ReadAll();
  int WriteChanges();
  /// Whether the values could be read from a file that cannot be written.
  bool ReadOnly();
  void MoveAside();

  std::string path, problem;
  std::shared_ptr<sqlite3> database;
  std::map<std::string, Value> values;
  std::set<std::string> changed;
};

}  // namespace korvo
