// Service and parking brakes, sized to the load on each wheel and kept from locking it.
#pragma once

namespace korvo {

class Brakes {
 public:
  enum class Kind { Service, Handbrake };

  float deceleration = 5.9f;  ///< m/s^2 at full pedal, given the grip
  /// Exactly 1 while applied and 0 while released. The driver's control toggles it; code may write it.
  float handbrake = 0;

  /// Brakes every wheel by `torque` (N m) more during the coming frame; call it every frame that it should
  /// act. Handbrake torque is scaled by each group's coefficient.
  void AddTorque(float torque, Kind kind) {
    (kind == Kind::Service ? asked.service : asked.parking) += torque;
  }
  /// Whether the service brake is applied.
  bool Braking() const { return pressure > 0.03f; }
  /// 0..1; it follows the pedal with the lag of an air system.
  float Pressure() const { return pressure; }

 private:
  friend class Chassis;
  struct Extra {
    float service = 0, parking = 0;  ///< N m
  };
  Extra asked, acting;
  float pressure = 0;
};

}  // namespace korvo
