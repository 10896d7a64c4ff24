/*
 * Keeps three things in step for a vehicle's parts: their flags, the objects in the scene and the
 * store. Loading reads the flags and dresses the vehicle, a Set changes the scene and marks a
 * preview, and a Buy installs what is in preview and writes it. GatherWheels has to fill `vwheels`
 * before rims, hubcaps or wheel colours can reach a wheel. UpdatePreviewPrice rebuilds the total
 * from the prices that the derived class lists.
 */
#include "garage/parts/CustomVehicle.h"

#include <fmt/core.h>

#include "garage/parts/PartFamily.h"
#include "garage/wheels/VisualWheel.h"
#include "platform/core/Text.h"
#include "platform/scene/Showing.h"
#include "platform/storage/Store.h"

namespace korvo {
namespace {

constexpr float kTransitionTime = 1;  // s

void SwitchObjects(const PresetSuspension& preset) {
  ShowAll(preset.objActive, true);
  ShowAll(preset.objDesactive, false);
}

struct MountMove {
  Ref<Object> mount;
  Vec3 from, to;
};

// Only the height changes: a mount at (1, 5, 2) with a `valueYaxis` of 3 goes to (1, 3, 2). An
// axle may lack either mount.
std::vector<MountMove> MovesTo(const PresetSuspension& preset) {
  std::vector<MountMove> moves;
  for (const PresetSuspension::Axis& axle : preset.axis) {
    for (Object* mount : {axle.wheel1, axle.wheel2}) {
      if (!mount) continue;
      Vec3 from = mount->LocalPosition();
      moves.push_back({mount, from, {from.x, axle.valueYaxis, from.z}});
    }
  }
  return moves;
}

void Settle(const PresetSuspension& preset) {
  for (const MountMove& move : MovesTo(preset)) move.mount->SetLocalPosition(move.to);
  SwitchObjects(preset);
}

// Takes exactly three whole numbers from 0 to 255: "10,20,30" gives a colour, "10,300,30" and
// "10,20" give none.
std::optional<Color> ParseColor(const std::string& text) {
  std::vector<int> bytes;
  for (const std::string& piece : Text::Split(text, ',')) {
    auto value = Text::ParseInt(piece);
    if (!value || *value < 0 || *value > 255) return {};
    bytes.push_back(static_cast<int>(*value));
  }
  if (bytes.size() != 3) return {};
  return Color::Bytes(bytes[0], bytes[1], bytes[2]);
}

}  // namespace

void CustomVehicle::GatherWheels() {
  auto found = Owner().GetAllInChildren<VisualWheel>();
  vwheels.assign(found.begin(), found.end());
}

std::vector<VisualWheel*> CustomVehicle::WheelsOn(int axis) const {
  std::vector<VisualWheel*> wheels;
  for (VisualWheel* wheel : vwheels)
    if (wheel && wheel->eixo == axis) wheels.push_back(wheel);
  return wheels;
}

void CustomVehicle::LoadWheelData() {
  totalPreviewPrice = 0;
  if (axisWheels.empty()) return;
  bool defaulted = false;
  for (int i = 0; i < std::ssize(axisWheels); ++i) {
    if (PartFamily::Read(axisWheels[i].wheelsModels, Prefix(axisWheels[i].axisName))) {
      defaulted = true;
      continue;
    }
    for (const WheelsModels& model : axisWheels[i].wheelsModels)
      if (model.instaled)
        for (VisualWheel* wheel : WheelsOn(i)) wheel->slot0 = model.wheelType;
  }
  if (defaulted) SaveWheels();  // only now, or the axles not yet read would lose their purchases
  for (VisualWheel* wheel : vwheels) {
    wheel->RefreshSlot0();
    wheel->RefreshSlot2();  // a spoked rim in preview takes the cover off
  }
}

void CustomVehicle::LoadCoverData() {
  totalPreviewPrice = 0;
  if (axisScrewCovers.empty()) return;
  bool defaulted = false;
  // The position in the list is also the axle number that WheelsOn compares with `eixo`, so the
  // order of the list matters.
  for (int i = 0; i < std::ssize(axisScrewCovers); ++i) {
    if (PartFamily::Read(axisScrewCovers[i].coversModels, Prefix(axisScrewCovers[i].axisName))) {
      defaulted = true;
      continue;
    }
    for (const CoversModels& model : axisScrewCovers[i].coversModels)
      if (model.instaled)
        for (VisualWheel* wheel : WheelsOn(i)) wheel->slot1 = model.coverType;
  }
  if (defaulted) SaveCovers();
  for (VisualWheel* wheel : vwheels) wheel->RefreshSlot1();
}

// `wheelModel` must be an element of that axle's own list: PartFamily::Preview clears the flags in
// the list, then sets the one on the reference. A copy would leave nothing in preview for
// BuyWheels to find.
void CustomVehicle::SetWheels(WheelsModels& wheelModel, int axisIndex) {
  for (VisualWheel* wheel : WheelsOn(axisIndex)) {
    wheel->slot0 = wheelModel.wheelType;
    wheel->Refresh();
  }
  if (axisIndex < 0 || axisIndex >= std::ssize(axisWheels)) return;
  PartFamily::Preview(axisWheels[axisIndex].wheelsModels, wheelModel);
  UpdatePreviewPrice();
}

void CustomVehicle::SetCovers(CoversModels& coverModel, int axisIndex) {
  for (VisualWheel* wheel : WheelsOn(axisIndex)) {
    wheel->slot1 = coverModel.coverType;
    wheel->Refresh();
  }
  if (axisIndex < 0 || axisIndex >= std::ssize(axisScrewCovers)) return;
  PartFamily::Preview(axisScrewCovers[axisIndex].coversModels, coverModel);
  UpdatePreviewPrice();
}

void CustomVehicle::BuyWheels() {
  for (AxisWheels& axle : axisWheels) PartFamily::Buy(axle.wheelsModels);
  SaveWheels();
  UpdatePreviewPrice();
}

void CustomVehicle::BuyCovers() {
  for (AxisScrewCovers& axle : axisScrewCovers) PartFamily::Buy(axle.coversModels);
  SaveCovers();
  UpdatePreviewPrice();
}

// Writes each axle, so each must have been read before. The keys join Id, axle name and part name,
// just as LoadWheelData reads them.
void CustomVehicle::SaveWheels() const {
  for (const AxisWheels& axle : axisWheels) PartFamily::Write(axle.wheelsModels, Prefix(axle.axisName));
  Store::Save();
}

void CustomVehicle::SaveCovers() const {
  for (const AxisScrewCovers& axle : axisScrewCovers)
    PartFamily::Write(axle.coversModels, Prefix(axle.axisName));
  Store::Save();
}

void CustomVehicle::LoadAccessoryData() {
  for (Accessories& accessory : accessories) {
    accessory.Read(Id() + "_" + accessory.accName, accessory.isFactoryAccessory);
    ShowAll(accessory.active, accessory.instaled);
  }
}

void CustomVehicle::SetAccessory(Accessories& accessory) {
  auto show = [](Accessories& part, bool shown) {
    ShowAll(part.active, shown);
    part.preview = shown;
  };
  for (Accessories& other : accessories)
    if (&other != &accessory && other.id == accessory.id) show(other, false);
  // An entry without objects acts as the empty choice: it only hides the others with its `id`.
  if (!accessory.active.empty()) {
    bool wasVisible = accessory.Visible();
    show(accessory, !wasVisible);
    // Taking this one off brings back the first factory accessory with the same `id`. If that is
    // this very accessory, it is shown again and so stays on.
    if (wasVisible && accessory.forceFactoryIfNoneActive) {
      auto factory = std::ranges::find_if(accessories, [&](const Accessories& other) {
        return other.id == accessory.id && other.isFactoryAccessory && !other.active.empty();
      });
      if (factory != accessories.end()) show(*factory, true);
    }
  }
  UpdatePreviewPrice();
}

void CustomVehicle::BuyAccessory() {
  for (Accessories& accessory : accessories) {
    // What is not in preview counts as installed only while it is visible, so taking an accessory
    // off and then buying stores it as not installed.
    if (accessory.preview)
      accessory.Acquire();
    else
      accessory.instaled = accessory.Visible();
  }
  UpdatePreviewPrice();
  PartFamily::Write(accessories, Id() + "_");
  Store::Save();
}

void CustomVehicle::LoadSuspensionData() {
  PartFamily::Read(presets, Prefix("suspension"));
  for (PresetSuspension& preset : presets) {
    if (!preset.instaled) continue;
    // The objects switch at once here, while the mounts still glide. For a preset chosen later
    // they switch only at the end, in Settle.
    SwitchObjects(preset);
    ApplySuspension(&preset);
  }
}

void CustomVehicle::ApplySuspension(PresetSuspension* preset) {
  if (!preset) return;
  Start(MoveSuspension(preset));
  UpdatePreviewPrice();
}

Routine CustomVehicle::MoveSuspension(PresetSuspension* preset) {
  // At most one preset is marked: `selected` if it is already owned, `preview` if it has still to
  // be bought. BuySuspension relies on this difference.
  for (PresetSuspension& other : presets) other.selected = other.preview = false;
  (preset->purchased ? preset->selected : preset->preview) = true;
  const std::vector<MountMove> moves = MovesTo(*preset);
  // With frames of 0.25 s the mounts stand at 0.25, 0.5 and 0.75 of the way, then the loop ends
  // and Settle sets the exact height. A frame of a second or more goes straight to Settle.
  for (float elapsed = Time::Delta(); elapsed < kTransitionTime; elapsed += Time::Delta()) {
    for (const MountMove& move : moves)
      if (move.mount) move.mount->SetLocalPosition(Lerp(move.from, move.to, elapsed / kTransitionTime));
    co_await NextFrame();
  }
  Settle(*preset);
}

void CustomVehicle::BuySuspension() {
  if (PresetSuspension* bought = PartFamily::Buy(presets)) {
    bought->selected = true;
    Settle(*bought);
  } else {
    // With nothing in preview no preset is bought, and the owned one that was selected becomes the
    // installed one.
    for (PresetSuspension& preset : presets) preset.instaled = preset.selected;
  }
  PartFamily::Write(presets, Prefix("suspension"));
  Store::Save();
  UpdatePreviewPrice();
}

int CustomVehicle::CurrentSuspension() const {
  auto installed = std::ranges::find_if(presets, &CustomPart::instaled);
  return installed == presets.end() ? 1 : static_cast<int>(installed - presets.begin()) + 1;
}

// ListPreviews only appends, so the list is emptied first, or old prices would count again. Prices
// of 100 and 50 give 150.
void CustomVehicle::UpdatePreviewPrice() {
  previewPrices.clear();
  ListPreviews();
  totalPreviewPrice = 0;
  for (float price : previewPrices) totalPreviewPrice += price;
}

void CustomVehicle::ListWheelPreviews() {
  for (const AxisWheels& axle : axisWheels) PartFamily::ListPreviews(axle.wheelsModels, previewPrices);
}

void CustomVehicle::ListCoverPreviews() {
  for (const AxisScrewCovers& axle : axisScrewCovers)
    PartFamily::ListPreviews(axle.coversModels, previewPrices);
}

// Counts distinct `eixo` values: wheels on 0, 0, 1 and 1 give 2. SkinUI takes the count minus one
// as the last axle, so the numbers must run from 0 without gaps.
int CustomVehicle::AxisCount() const {
  std::set<int> axles;
  for (VisualWheel* wheel : vwheels) axles.insert(wheel->eixo);
  return static_cast<int>(axles.size());
}

std::string CustomVehicle::WheelColorKey(uint8_t axis) const {
  return fmt::format("{}WheelColorAxis{}", Id(), axis);
}

// A colour never stored reads as white. Text that ParseColor refuses also gives white, but calls
// OnUnreadableColor first.
Color CustomVehicle::SavedWheelColor(uint8_t axis) const {
  auto color = ParseColor(Store::GetString(WheelColorKey(axis), "255,255,255"));
  if (!color) OnUnreadableColor();
  return color.value_or(kWhite);
}

void CustomVehicle::SetupWheelColor(int axis, Color color) {
  for (VisualWheel* wheel : WheelsOn(axis)) wheel->RVWheelColor(color);
}

void CustomVehicle::SaveWheelColor(int axis, Color color) {
  Rgba8 bytes = VisualWheel::BytesOf(color);
  Store::SetString(WheelColorKey(static_cast<uint8_t>(axis)),
                   fmt::format("{},{},{}", bytes.r, bytes.g, bytes.b));
}

void CustomVehicle::LoadWheelColor() {
  for (VisualWheel* wheel : vwheels) wheel->RVWheelColor(SavedWheelColor(wheel->eixo));
}

}  // namespace korvo
