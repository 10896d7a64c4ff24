/*
 * Reads JSON files as a tree of nodes that know where they stand, so that a wrong value is
 * reported by file and field. Loading parses the whole document once; each step down makes a new
 * node that shares it and extends the field path. The typed getters check the kind of a value
 * before converting it, and a mismatch goes through Fail, which throws a DataError.
 */
#include "platform/core/DataFile.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <fstream>

#include "platform/core/Build.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace korvo {

struct DataNode::Place {
  // Held because value refers into it: a child node stays valid after the root is gone.
  std::shared_ptr<const Json> document;
  const Json& value;
  std::string file, field;

  DataNode Below(const Json& child, const std::string& step) const {
    return DataNode(std::make_shared<Place>(Place{document, child, file, field + step}));
  }
  std::string Step(const std::string& key) const { return field.empty() ? key : "." + key; }
};

DataNode DataNode::Load(const std::string& name) { return LoadFile(Build::DataFolder() + "/" + name); }

DataNode DataNode::LoadFile(const std::string& path) {
  std::ifstream stream(path);
  if (!stream) throw DataError(path + ": cannot be read");
  try {
    auto document = std::make_shared<const Json>(Json::parse(stream));
    return DataNode(std::make_shared<Place>(Place{document, *document, path, ""}));
  } catch (const std::exception& failure) {
    std::string_view reason = failure.what();
    // A leading bracketed tag is cut: "[tag] text" becomes "text".
    if (reason.starts_with('[')) reason.remove_prefix(reason.find(' ') + 1);
    throw DataError(fmt::format("{}: {}", path, reason));
  }
}

std::vector<std::string> DataNode::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // Given an error code, a folder that cannot be opened makes an empty loop instead of throwing
  // here, and the check below reports it.
  for (const auto& entry : std::filesystem::directory_iterator(Build::DataFolder() + "/" + folder, error))
    if (entry.path().extension() == ".json") names.push_back(folder + "/" + entry.path().filename().string());
  if (error) throw DataError(fmt::format("{}/{}: {}", Build::DataFolder(), folder, error.message()));
  std::ranges::sort(names);
  return names;
}

void DataNode::Fail(const std::string& reason) const {
  throw DataError(
      fmt::format("{}: {}: {}", place->file, place->field.empty() ? "top level" : place->field, reason));
}

bool DataNode::Has(const std::string& key) const { return place->value.contains(key); }

DataNode DataNode::operator[](const std::string& key) const {
  if (!place->value.is_object()) Fail("expected an object");
  // There is no child to point at, so the parent's value fills the place; only the path matters,
  // and the message names the missing key in full, such as "a.b".
  if (!Has(key)) place->Below(place->value, place->Step(key)).Fail("is missing");
  return place->Below(place->value[key], place->Step(key));
}

std::vector<DataNode> DataNode::Items() const {
  if (!place->value.is_array()) Fail("expected a list");
  std::vector<DataNode> items;
  // The number of items so far is the index, so the third item of "a" is called "a[2]".
  for (const Json& item : place->value)
    items.push_back(place->Below(item, fmt::format("[{}]", items.size())));
  return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
  if (!place->value.is_object()) Fail("expected an object");
  std::vector<std::pair<std::string, DataNode>> fields;
  for (const auto& [key, value] : place->value.items())
    fields.emplace_back(key, place->Below(value, place->Step(key)));
  return fields;
}

bool DataNode::IsText() const { return place->value.is_string(); }

bool DataNode::Bool() const {
  if (!place->value.is_boolean()) Fail("expected true or false");
  return place->value.get<bool>();
}

int DataNode::Int() const {
  // 3.0 is refused, being stored as a floating number. The size is compared as a double, before
  // the conversion to int could cut it.
  if (!place->value.is_number_integer() || std::abs(place->value.get<double>()) > INT32_MAX)
    Fail("expected a whole number");
  return place->value.get<int>();
}

float DataNode::Float() const {
  if (!place->value.is_number()) Fail("expected a number");
  return place->value.get<float>();
}

std::string DataNode::Text() const {
  if (!IsText()) Fail("expected a text");
  return place->value.get<std::string>();
}

Vec3 DataNode::Vector3() const {
  auto items = Items();
  if (items.size() != 3) Fail("expected three numbers");
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color DataNode::Colour() const {
  std::string text = Text();
  const char* end = text.data() + text.size();
  uint32_t rgb = 0;
  // from_chars stops at the first character that is not a hex digit, so "#C4342G" ends short and
  // is refused.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
    Fail("expected a colour such as \"#C4342B\"");
  return Color::Hex(rgb);
}

// The result is the place in the list: with "low" and "high", the text "high" gives 1.
int DataNode::OneOf(const std::vector<std::string>& names) const {
  auto found = std::ranges::find(names, Text());
  if (found == names.end()) Fail("expected one of " + Text::Join(names, ", "));
  return static_cast<int>(found - names.begin());
}

}  // namespace korvo
