/*
 * Loads, previews and sells a truck's parts. Exhausts, tanks and steering wheels share three
 * templates: LoadFamily reads the store and shows what is fitted, PreviewIn shows the chosen part
 * instead, and BuyFamily buys and saves. The whistle is a single part and has its own methods. A
 * family's load and buy must pass the same name, since it forms the store keys.
 */
#include "garage/parts/CustomTruck.h"

#include "garage/parts/PartFamily.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Showing.h"
#include "platform/storage/Store.h"
#include "vehicle/cab/VehicleExtras.h"

namespace korvo {

template <class Part>
void CustomTruck::LoadFamily(std::vector<Part>& parts, const char* family) {
  totalPreviewPrice = 0;
  // The store is written only if Read returns true; other loads leave it as it was.
  if (PartFamily::Read(parts, Prefix(family))) {
    PartFamily::Write(parts, Prefix(family));
    Store::Save();
  }
  for (const Part& part : parts) ShowAll(part.Objects(), part.instaled);
}

template <class Part>
void CustomTruck::PreviewIn(std::vector<Part>& parts, Part& chosen) {
  // Hides everything before showing the choice, so an object that two parts share ends up visible.
  for (const Part& part : parts) ShowAll(part.Objects(), false);
  ShowAll(chosen.Objects(), true);
  PartFamily::Preview(parts, chosen);
  UpdatePreviewPrice();
}

template <class Part>
void CustomTruck::BuyFamily(std::vector<Part>& parts, const char* family) {
  PartFamily::Buy(parts);
  PartFamily::Write(parts, Prefix(family));
  Store::Save();
  UpdatePreviewPrice();
}

void CustomTruck::OnStart() {
  GatherWheels();
  // Must come before LoadParts, because LoadTurbineData writes to it.
  vehicleExtras = Get<VehicleExtras>();
  LoadParts();
  UpdatePreviewPrice();
  LoadWheelColor();
}

void CustomTruck::LoadParts() {
  LoadWheelData();
  LoadCoverData();
  LoadAccessoryData();
  LoadSuspensionData();
  LoadExhaustData();
  LoadTankData();
  LoadSteeringWheelData();
  LoadTurbineData();
}

void CustomTruck::LoadExhaustData() { LoadFamily(exhausts, "exhaust"); }
void CustomTruck::LoadTankData() { LoadFamily(tanks, "tank"); }
void CustomTruck::LoadSteeringWheelData() { LoadFamily(steers, "steering"); }

void CustomTruck::SetExhaust(Exhaust& chosen) { PreviewIn(exhausts, chosen); }
void CustomTruck::SetTank(Tanks& chosen) { PreviewIn(tanks, chosen); }
void CustomTruck::SetSteeringWheels(SteeringWheels& chosen) { PreviewIn(steers, chosen); }

void CustomTruck::BuyExhaust() { BuyFamily(exhausts, "exhaust"); }
void CustomTruck::BuyTank() { BuyFamily(tanks, "tank"); }
void CustomTruck::BuySteeringWheel() { BuyFamily(steers, "steering"); }

void CustomTruck::LoadTurbineData() {
  // No factory default is passed, so the whistle is not owned until the store says so.
  turbine.Read(Prefix(turbine.name));
  vehicleExtras->purchasedTurbine = turbine.selected = turbine.instaled;
}

void CustomTruck::SetTurbine() {
  if (turbine.purchased) {
    turbine.preview = false;
    // Changed in memory only; BuyTurbine is what stores it.
    turbine.selected = turbine.instaled = !turbine.instaled;
  } else {
    // A second press cancels the preview, and the sample plays on either press.
    turbine.preview = !turbine.preview;
    if (vehicleExtras->turbineSound) vehicleExtras->turbineSound->Play();
  }
  UpdatePreviewPrice();
}

void CustomTruck::BuyTurbine() {
  // Without a preview nothing is acquired, but the write below still stores an owned whistle that
  // was just switched on or off.
  if (turbine.preview) turbine.Acquire();
  turbine.selected = turbine.instaled;
  turbine.Write(Prefix(turbine.name));
  Store::Save();
}

void CustomTruck::ListPreviews() {
  PartFamily::ListPreviews(accessories, previewPrices);
  ListWheelPreviews();
  ListCoverPreviews();
  PartFamily::ListPreviews(tanks, previewPrices);
  PartFamily::ListPreviews(exhausts, previewPrices);
  PartFamily::ListPreviews(steers, previewPrices);
  PartFamily::ListPreviews(presets, previewPrices);
  // The whistle is not in a vector, so its price is added by hand.
  if (turbine.preview) previewPrices.push_back(turbine.price);
}

}  // namespace korvo
