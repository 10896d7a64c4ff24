// The controller of a truck, trailer or dolly. While it is disabled nobody drives it: it stands on its
// springs with the brakes on. A trailer's is enabled exactly while a truck tows it.
#pragma once

#include "platform/dynamics/Brakes.h"
#include "platform/dynamics/Steering.h"
#include "platform/dynamics/Transmission.h"
#include "platform/dynamics/VehicleEngine.h"
#include "platform/dynamics/VehicleInput.h"
#include "platform/dynamics/VehicleLights.h"
#include "platform/dynamics/Wheel.h"
#include "platform/physics/Body.h"

namespace korvo {

class CruiseControl;
class FuelTank;
class Hitch;
class Trailer;
class VehicleModule;
class VehicleSounds;

/// The wheels of one axle.
struct WheelGroup {
  bool steered = false, driven = false;
  float handbrakeCoefficient = 1;  ///< 0..1, how hard the parking brake acts here
};

class Vehicle : public Component {
 public:
  /// The truck that was enabled last; never a trailer.
  static Vehicle* Current();
  /// Trucks and trailers on active objects, enabled or not.
  static std::vector<Vehicle*> All();

  VehicleInput input;
  VehicleEngine engine;
  Clutch clutch;
  Transmission transmission;
  Brakes brakes;
  Steering steering;
  VehicleLights lights;
  std::vector<WheelGroup> groups;  ///< front first
  std::vector<Ref<Wheel>> wheels;  ///< front first, left before right
  float dragArea = 0;              ///< m^2
  /// 0 shares the torque equally like open differentials; 1 shares it by grip like locked ones.
  float differentialLock = 0.7f;

  Ref<Body> body;
  // Each is absent on a vehicle without it.
  Ref<Hitch> hitch;
  Ref<Trailer> trailer;
  Ref<FuelTank> fuel;
  Ref<CruiseControl> cruise;
  Ref<VehicleSounds> sounds;

  Event<> onEnable, onDisable;

  bool IsTrailer() const;
  /// m/s, negative when reversing.
  float ForwardVelocity() const;
  /// m/s along the vehicle, never negative.
  float Speed() const { return std::abs(ForwardVelocity()); }
  /// The vehicle that tows this one, and the one that this one tows.
  Vehicle* Towing() const;
  Vehicle* Towed() const;
  /// The first vehicle of the rig, which may be this one.
  const Vehicle& Head() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  /// After the input providers.
  int Order() const override { return 100; }

 private:
  void ReadAxes();
  void ReadButtons();

  bool handbrakeHeld = false;
};

/// Optional equipment on a vehicle's object.
class VehicleModule : public Component {
 public:
  Vehicle& Host() const;

 private:
  mutable Ref<Vehicle> host;
};

}  // namespace korvo
