// What the workshop asks for its parts, as data/part-prices.json lists them.
#pragma once

#include <string>

namespace korvo {

/// Reads the file at the start of the game, so that a fault in it stops the start with its message.
void LoadPartPrices();
/// reais for the part `name` of one of the file's lists, such as "truckAccessories". A part that the file
/// leaves out throws a DataError that names the list and the part.
float PartPrice(const std::string& list, const std::string& name);

}  // namespace korvo
