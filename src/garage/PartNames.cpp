/*
 * Loads one table of part names and searches it from the top; a name that matches no row comes
 * back unchanged.
 */
#include "garage/PartNames.h"

#include "platform/core/DataFile.h"
#include "platform/core/Text.h"

namespace korvo {

PartNames::PartNames(const std::string& table) {
  for (const auto& [key, texts] : DataNode::Load("part-names.json")[table].Fields())
    rows.push_back({key, texts.Items().at(0).Text(), texts.Items().at(1).Text()});
}

std::string PartNames::ByPiece(const std::string& name, const std::string& language) const {
  // With "tank" listed above "tank cap", the name "Tank cap" gets the text for "tank", so longer
  // keys belong first.
  for (const Row& row : rows)
    if (Text::ContainsIgnoringCase(name, row.key)) return row.In(language, name);
  return name;
}

std::string PartNames::ByWhole(const std::string& name, const std::string& language) const {
  for (const Row& row : rows)
    if (Text::Lower(name) == Text::Lower(row.key)) return row.In(language, name);
  return name;
}

}  // namespace korvo
