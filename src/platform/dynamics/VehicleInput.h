// What the driver asks of a vehicle, and where it comes from.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

struct VehicleInput {
  /// Whether the providers are polled; switch it off to drive from code.
  bool fromPlayer = true;
  float throttle = 0, brakes = 0;  ///< 0..1, the driver's own, without the cruise control's
  float steering = 0;              ///< -1 left .. 1 right
  float clutch = 0;                ///< 0..1, 1 is engaged; read while the clutch is under user control
  bool horn = false;
  bool lowBeam = false, highBeam = false;  ///< switched by their buttons; code may write them too
};

/// A source of driving input. Every live provider is asked each question once a frame, after the OnFrame of
/// components of ordinary order. Axes are summed and clamped; a button counts if any provider reports it.
class VehicleInputProvider : public Component {
 public:
  VehicleInputProvider();
  ~VehicleInputProvider() override;

  virtual float Throttle() { return 0; }
  virtual float Brakes() { return 0; }
  virtual float Steering() { return 0; }
  /// 1 while the control is held. The brake latches: each new press applies or releases it.
  virtual float Handbrake() { return 0; }
  /// 1 is engaged.
  virtual float Clutch() { return 0; }
  /// While held.
  virtual bool Horn() { return false; }
  // True for the one frame of a press.
  virtual bool EngineStartStop() { return false; }
  virtual bool LowBeam() { return false; }
  virtual bool HighBeam() { return false; }
  virtual bool HazardLights() { return false; }
  virtual bool LeftBlinker() { return false; }
  virtual bool RightBlinker() { return false; }
  virtual bool TrailerAttachDetach() { return false; }
  virtual bool ShiftUp() { return false; }
  virtual bool ShiftDown() { return false; }
  virtual bool CruiseControl() { return false; }
  virtual bool FlipOver() { return false; }

  /// The live providers' combined answer, within `least`..1.
  static float Axis(float (VehicleInputProvider::*question)(), float least = 0);
  static bool Button(bool (VehicleInputProvider::*question)());
};

}  // namespace korvo
