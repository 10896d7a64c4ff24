/*
 * Loads the price file once, on first use, and answers look-ups from it.
 */
#include "content/garage/PartPrices.h"

#include "platform/core/DataFile.h"

namespace korvo {
namespace {

const DataNode& Prices() {
  static const DataNode prices = [] {
    DataNode file = DataNode::Load("part-prices.json");
    // Reads every price up front, so that a malformed one fails at loading.
    for (const auto& [list, parts] : file.Fields())
      for (const auto& [name, price] : parts.Fields()) price.Float();
    return file;
  }();
  return prices;
}

}  // namespace

void LoadPartPrices() { Prices(); }

float PartPrice(const std::string& list, const std::string& name) { return Prices()[list][name].Float(); }

}  // namespace korvo
