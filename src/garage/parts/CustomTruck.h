// A truck's optional parts, on its root: a trailer's, and steering wheels, exhausts, tanks and a whistle.
#pragma once

#include "garage/parts/CustomVehicle.h"

namespace korvo {

class VehicleExtras;

class CustomTruck : public CustomVehicle {
 public:
  std::string truckId;
  std::vector<SteeringWheels> steers;
  std::vector<Exhaust> exhausts;
  std::vector<Tanks> tanks;
  Turbine turbine;
  Ref<VehicleExtras> vehicleExtras;

  void LoadExhaustData();
  void LoadTankData();
  void LoadSteeringWheelData();
  void LoadTurbineData();
  /// Every family, which drops every preview.
  void LoadParts();

  void SetExhaust(Exhaust& chosen);
  void SetTank(Tanks& chosen);
  void SetSteeringWheels(SteeringWheels& chosen);
  /// Switches an owned whistle on or off; any other is previewed with a sample.
  void SetTurbine();
  /// Only the flag changes, and a suspension preset's not even that.
  template <class Part>
  void SetPreviewState(Part& item, bool isPreview) {
    if constexpr (!std::is_same_v<Part, PresetSuspension>) item.preview = isPreview;
    UpdatePreviewPrice();
  }

  void BuyExhaust();
  void BuyTank();
  void BuySteeringWheel();
  void BuyTurbine();

 protected:
  void OnStart() override;
  const std::string& Id() const override { return truckId; }
  void ListPreviews() override;

 private:
  template <class Part>
  void LoadFamily(std::vector<Part>& parts, const char* family);
  template <class Part>
  void PreviewIn(std::vector<Part>& parts, Part& chosen);
  template <class Part>
  void BuyFamily(std::vector<Part>& parts, const char* family);
};

}  // namespace korvo
