// The player's key-value settings. Writes are seen at once and become durable at the next Save, or at quit.
#pragma once

#include <optional>
#include <string>

namespace korvo::Store {

/// Keys are case-sensitive. A key that holds another type reads as `absent`.
int GetInt(const std::string& key, int absent = 0);
float GetFloat(const std::string& key, float absent = 0);
std::string GetString(const std::string& key, const std::string& absent = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool Has(const std::string& key);
void Delete(const std::string& key);
/// One transaction. A failure is logged as an error, and the changes wait for the next save.
bool Save();

/// While one lives, a Save waits for it, and the last to end saves once: what a purchase writes in several
/// steps reaches the file as one transaction, so the charge is never stored without the goods.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};

/// Why progress cannot be kept: the last save failed, or no file could be had. Empty while all is well.
const std::string& Problem();
/// The value as text, whatever its type.
std::optional<std::string> Describe(const std::string& key);

/// For the engine. An unreadable file is moved aside.
void Open(const std::string& path);
void Close();

}  // namespace korvo::Store
