// The customisation that trucks and trailers share: accessories, rims, hubcaps, ride height and wheel
// colours. A Set previews a part, a Buy stores what is in preview, and a Load goes back to what is stored.
// Money is the workshop's business.
#pragma once

#include "garage/parts/CustomParts.h"
#include "garage/parts/ICustomVehicle.h"
#include "platform/scene/Component.h"

namespace korvo {

class VisualWheel;

class CustomVehicle : public Component, public ICustomVehicle {
 public:
  std::vector<Accessories> accessories;
  std::vector<AxisWheels> axisWheels;  ///< by the wheels' `eixo`, as are the hubcaps
  std::vector<AxisScrewCovers> axisScrewCovers;
  std::vector<PresetSuspension> presets;
  std::vector<float> previewPrices;
  float totalPreviewPrice = 0;
  std::vector<Ref<VisualWheel>> vwheels;

  void LoadWheelData();
  void LoadCoverData();
  void LoadAccessoryData();
  void LoadSuspensionData();
  void LoadWheelColor();

  void SetWheels(WheelsModels& wheelModel, int axisIndex);
  void SetCovers(CoversModels& coverModel, int axisIndex);
  /// Puts it on, or takes it off.
  void SetAccessory(Accessories& accessory);
  /// Moves the mounts there within a second.
  void ApplySuspension(PresetSuspension* preset);

  void BuyWheels();
  void BuyCovers();
  void BuyAccessory();
  void BuySuspension();

  void UpdatePreviewPrice();
  /// The installed preset, counted from 1.
  int CurrentSuspension() const;

  std::string WheelColorKey(uint8_t axis) const;
  Color SavedWheelColor(uint8_t axis) const;
  int AxisCount() const override;
  void SetupWheelColor(int axis, Color color) override;
  void SaveWheelColor(int axis, Color color) override;
  Color GetWheelColor(int axis) const override { return SavedWheelColor(static_cast<uint8_t>(axis)); }

 protected:
  /// What every key of this vehicle starts with.
  virtual const std::string& Id() const = 0;
  /// Appends to `previewPrices`.
  virtual void ListPreviews() = 0;
  virtual void OnUnreadableColor() const {}

  std::string Prefix(const std::string& family) const { return Id() + "_" + family + "_"; }
  void GatherWheels();
  void ListWheelPreviews();
  void ListCoverPreviews();

 private:
  std::vector<VisualWheel*> WheelsOn(int axis) const;
  void SaveWheels() const;
  void SaveCovers() const;
  Routine MoveSuspension(PresetSuspension* preset);
};

}  // namespace korvo
