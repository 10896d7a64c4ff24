// JSON records with exact 64-bit integers and keys in the order written. Slow to compile: include it in
// sources only, and prefer DataFile.h for authored data.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace korvo {

using Json = nlohmann::ordered_json;

/// Reads `record[key]` into `field`; an absent or null key leaves it alone, a wrong type throws.
template <class T>
void ReadField(const Json& record, const char* key, T& field) {
  if (auto found = record.find(key); found != record.end() && !found->is_null()) found->get_to(field);
}

/// Compact text; malformed UTF-8 is replaced rather than refused.
inline std::string ToText(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace korvo

namespace glm {

inline void to_json(korvo::Json& json, const vec3& v) { json = {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
inline void to_json(korvo::Json& json, const quat& q) {
  json = {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}
inline void from_json(const korvo::Json& json, vec3& v) {
  v = {json.value("x", 0.f), json.value("y", 0.f), json.value("z", 0.f)};
}
inline void from_json(const korvo::Json& json, quat& q) {
  q = quat(json.value("w", 1.f), json.value("x", 0.f), json.value("y", 0.f), json.value("z", 0.f));
}

}  // namespace glm
