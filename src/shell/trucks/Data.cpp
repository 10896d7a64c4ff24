/*
 * Loads the truck catalogue, puts it in the order of the numbers in the asset names, and builds
 * the store keys from places in the player's list.
 */
#include "shell/trucks/Data.h"

#include <fmt/core.h>

#include "platform/core/DataFile.h"
#include "platform/core/Text.h"

namespace korvo {
namespace {

long long PlaceOf(const TruckMenu* truck) {
  auto number = Text::ParseInt(truck->name);
  if (!number) throw DataError("TruckData/" + truck->name + ": a truck's name must be a whole number");
  return *number;
}

}  // namespace

Data* Data::Instance() {
  static Ref<Data> instance;
  if (!instance) instance = Assets::Load<Data>("TruckData/Data");
  return instance;
}

void Data::LoadTrucks() {
  trucks = Assets::LoadAll<TruckMenu>("TruckData/");
  // Compared as numbers, "10" comes after "9". Renumbering a truck can shift places, and with them
  // the stored keys.
  std::ranges::stable_sort(trucks, {}, PlaceOf);
  // TruckManager reads the store with these flags as defaults, so they must be cleared first.
  for (TruckMenu* truck : trucks) truck->buyed = truck->selected = false;
}

std::vector<TruckMenu*> Data::PlayerTrucks() const {
  std::vector<TruckMenu*> shown = trucks;
  std::erase_if(shown, [](const TruckMenu* truck) { return truck->beta; });
  return shown;
}

std::string TruckKeys::Free(int index) { return fmt::format("Truck_{0}_Free", index); }
std::string TruckKeys::Buyed(int index) { return fmt::format("Truck_{0}_Buyed", index); }
std::string TruckKeys::Selected(int index) { return fmt::format("Truck_{0}_Selected", index); }

}  // namespace korvo
