// A vehicle's lamps, in groups that light together. A towed vehicle's follow those of the one ahead.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace korvo {

class MeshRenderer;

class LightGroup {
 public:
  /// A material slot whose "_EMISSION" keyword is switched.
  struct Lens {
    Ref<MeshRenderer> renderer;
    int slot = 0;
    std::optional<Color> fullGlow;  ///< taken from the material
  };

  std::vector<Lens> lenses;
  std::vector<Ref<Object>> objects;  ///< flares and lights, active while the group is at full glow
  /// Share of the full glow that TurnOn gives.
  float switchedGlow = 1;

  /// The group stays on until TurnOff, whatever the vehicle does with it meanwhile.
  void TurnOn() { Show(true, signalling); }
  void TurnOff() { Show(false, signalling); }
  /// At this moment; a blinker's goes on and off.
  bool Lit() const { return switchedOn || signalling; }

 private:
  friend class VehicleLights;
  void Signal(bool on) { Show(switchedOn, on); }
  void Show(bool switched, bool signal);

  bool switchedOn = false, signalling = false, shown = false;
};

class VehicleLights {
 public:
  VehicleLights() { brake.switchedGlow = 0.35f; }

  /// Turned on, it glows dimly as the tail lights, and still brightens under braking.
  LightGroup brake;
  LightGroup reverse, lowBeam, highBeam, leftBlinkers, rightBlinkers;
  /// Whether each signal is switched on; both are the hazard lights.
  bool leftBlinkerOn = false, rightBlinkerOn = false;

  void ToggleLeftBlinker();
  void ToggleRightBlinker();
  void ToggleHazards();

  /// One physics step.
  void Step(const class Vehicle& vehicle);
  /// Puts everything out, as when the cable is pulled.
  void Disconnect();

 private:
  float blinkTime = 0;  ///< s
};

}  // namespace korvo
