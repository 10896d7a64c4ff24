/*
 * Turns the vehicle's state into lamps once a step. The head of the rig runs the blink clock and
 * the vehicles behind copy it, so their blinkers keep the same rhythm. Everything ends in Show,
 * which touches materials and objects only when a group changes.
 */
#include "platform/dynamics/VehicleLights.h"

#include "platform/dynamics/Vehicle.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

constexpr float kBlinkPeriod = 0.8f;  ///< s

}  // namespace

void LightGroup::Show(bool switched, bool signal) {
  // The first call gets past this test whatever its arguments, so the lamps are brought into line
  // with the flags once.
  if (std::exchange(shown, true) && switched == switchedOn && signal == signalling) return;
  switchedOn = switched;
  signalling = signal;
  // For the brake group, switched on gives 0.35: the lenses glow dimly and the objects stay off.
  // Braking gives 1 and turns both up fully.
  float glow = signalling ? 1 : switchedOn ? switchedGlow : 0;
  for (Object* object : objects)
    if (object) object->SetActive(glow >= 1);
  for (Lens& lens : lenses) {
    if (!lens.renderer) continue;
    Material& material = lens.renderer->OwnMaterial(lens.slot);
    // Read once, before the colour is first scaled; reading it again later would take a dimmed
    // colour for the full one.
    if (!lens.fullGlow) lens.fullGlow = material.GetColor("_EmissionColor");
    material.SetKeyword("_EMISSION", Lit());
    Color full = *lens.fullGlow;
    if (Lit()) material.Set("_EmissionColor", Color{full.r * glow, full.g * glow, full.b * glow, full.a});
  }
}

void VehicleLights::ToggleLeftBlinker() {
  // If the other side was on, it goes out and this side ends up on, so pressing left during
  // hazards leaves only the left blinker.
  leftBlinkerOn = std::exchange(rightBlinkerOn, false) || !leftBlinkerOn;
}
void VehicleLights::ToggleRightBlinker() {
  rightBlinkerOn = std::exchange(leftBlinkerOn, false) || !rightBlinkerOn;
}
void VehicleLights::ToggleHazards() { leftBlinkerOn = rightBlinkerOn = !(leftBlinkerOn && rightBlinkerOn); }

void VehicleLights::Step(const Vehicle& vehicle) {
  const Vehicle& head = vehicle.Head();
  if (&head != &vehicle) {
    leftBlinkerOn = head.lights.leftBlinkerOn;
    rightBlinkerOn = head.lights.rightBlinkerOn;
    blinkTime = head.lights.blinkTime;
    brake.Show(head.lights.brake.switchedOn, head.brakes.Braking());
  } else {
    // The clock rests at 0 while nothing blinks, so a new signal starts with its lit half, the
    // first 0.4 s of 0.8.
    blinkTime = leftBlinkerOn || rightBlinkerOn ? Repeat(blinkTime + Time::kStep, kBlinkPeriod) : 0;
    brake.Signal(vehicle.brakes.Braking());
  }
  bool flash = blinkTime < kBlinkPeriod / 2;
  leftBlinkers.Signal(leftBlinkerOn && flash);
  rightBlinkers.Signal(rightBlinkerOn && flash);
  reverse.Signal(head.transmission.Gear() < 0);
  lowBeam.Signal(head.input.lowBeam);
  highBeam.Signal(head.input.highBeam);
}

void VehicleLights::Disconnect() {
  leftBlinkerOn = rightBlinkerOn = false;
  for (LightGroup* group : {&brake, &reverse, &lowBeam, &highBeam, &leftBlinkers, &rightBlinkers})
    group->Show(false, false);
}

}  // namespace korvo
