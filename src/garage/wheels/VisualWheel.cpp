/*
 * Turns a wheel's three style values into positions in the shared, sorted template list and
 * instantiates the parts found there. LoadWheelData has to fill that list first, since Fit does
 * nothing for a position past its end. Each RefreshSlot method chooses a position or empties its
 * slot, and hubcaps and third parts are then moved outwards by an offset that depends on the rim.
 * With the F250 rim, these methods leave the wheel as it is.
 */
#include "garage/wheels/VisualWheel.h"

#include "platform/core/Text.h"
#include "platform/render/MeshRenderer.h"
#include "shell/Layers.h"

namespace korvo {
namespace {

// The rim bases lie one below the first rim, as Alcoa is already 1: a front Alcoa is 10 + 1 = 11,
// a rear Speedline 14 + 4 = 18.
constexpr size_t kInflatorCaps = 8, kCover = 9, kBeforeFrontRims = 10, kBeforeRearRims = 14;

/// m outwards from the middle of the wheel.
struct Offsets {
  float front = 0, rearHubcap = 0, rearCaps = 0;
};

Offsets OffsetsOn(Slot0 rim) {
  switch (rim) {
    case Slot0::Alcoa:
    case Slot0::Speedline:
      return {0.188f, -0.02f, -0.02f};
    case Slot0::Ferro:
      return {0.171f, -0.02f, -0.02f};
    case Slot0::Raiada:
      return {0.112f, 0.028f, -0.02f};
    default:
      return {};
  }
}

}  // namespace

void VisualWheel::LoadWheelData() {
  wheelTemplates.clear();
  for (WheelTemplate* part : Assets::LoadAll<WheelTemplate>(WheelTemplate::kFolder))
    wheelTemplates.push_back(part->recipe);
  std::ranges::sort(wheelTemplates, Text::SortsBefore, &Template::name);
}

Rgba8 VisualWheel::BytesOf(Color color) {
  // A channel of 0.5 gives 127.5 and so 128; values outside 0 to 1 are clamped first.
  auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return Color::Bytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

void VisualWheel::OnStart() {
  AllWheels.insert(this);
  // The old children must go before Refresh adds the new parts under the same object.
  if (slot0 != Slot0::F250)
    for (Object* child : Owner().Children()) child->Destroy();
  Refresh();
  RVWheelColor(WheelColor.ToColor());
}

void VisualWheel::Refresh() {
  RefreshSlot0();
  RefreshSlot1();
  RefreshSlot2();
}

void VisualWheel::RefreshSlot0() {
  if (slot0 == Slot0::F250) return;
  if (slot0 >= Slot0::Alcoa && slot0 <= Slot0::Speedline)
    Fit(0, (front ? kBeforeFrontRims : kBeforeRearRims) + static_cast<size_t>(slot0));
  if (!slots[0]) return;
  wheelRender = slots[0]->Get<MeshRenderer>();
  // A new rim brings its own material, so the stored colour is put on again.
  RVWheelColor(WheelColor.ToColor());
}

void VisualWheel::RefreshSlot1() {
  if (slot0 == Slot0::F250) return;
  if (slot1 == Slot1::None) return DestroySlot(1);
  // Each hubcap has two neighbouring templates, the second for Raiada: Americana is 0, or 0 + 1 =
  // 1 on that rim.
  constexpr size_t kHubcaps[] = {6, 0, 2, 4};
  if (slot1 >= Slot1::Normal && slot1 <= Slot1::Belga)
    Fit(1, kHubcaps[static_cast<int>(slot1) - 1] + (slot0 == Slot0::Raiada));
  if (!slots[1]) return;
  Place(1, front ? OffsetsOn(slot0).front : OffsetsOn(slot0).rearHubcap);
  coverRender = slots[1]->Get<MeshRenderer>();
}

void VisualWheel::RefreshSlot2() {
  if (slot0 == Slot0::F250) return;
  bool caps = slot2 == Slot2::Rodoar, cover = slot2 == Slot2::Tampa;
  if (slot2 == Slot2::None || (caps && front) || (cover && (!front || slot0 == Slot0::Raiada)))
    return DestroySlot(2);
  if (caps || cover) Fit(2, caps ? kInflatorCaps : kCover);
  if (slots[2]) Place(2, front ? OffsetsOn(slot0).front : OffsetsOn(slot0).rearCaps);
}

void VisualWheel::RVWheelColor(Color color) {
  if (!wheelRender) return;
  // Kept as bytes and converted back, so the material shows the same rounded colour that the field
  // holds.
  WheelColor = BytesOf(color);
  wheelRender->OwnMaterial().Set(BaseColor, WheelColor.ToColor());
}

void VisualWheel::SetChild(uint8_t slot, const Template& recipe) {
  DestroySlot(slot);
  Object& part = Instantiate(recipe, Owner());
  part.SetLocalScale({right ? 1 : -1, 1, 1});
  part.layer = Layers::kVehicle;
  slots[slot] = part;
}

void VisualWheel::DestroySlot(uint8_t slot) {
  if (Object* part = std::exchange(slots.at(slot), nullptr)) part->Destroy();
}

void VisualWheel::Fit(uint8_t slot, size_t position) {
  if (position < wheelTemplates.size()) SetChild(slot, wheelTemplates[position]);
}

void VisualWheel::Place(uint8_t slot, float offset) {
  // Outwards is +x on a right wheel and -x on a left one: 0.188 becomes -0.188 there.
  slots[slot]->SetLocalPosition({right ? offset : -offset, 0, 0});
}

}  // namespace korvo
