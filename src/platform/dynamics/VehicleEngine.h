// A diesel engine: torque curve, idle governor, limiter, starter and stalling.
#pragma once

#include "platform/core/Curve.h"
#include "platform/core/Event.h"

namespace korvo {

inline constexpr float kRpmPerRadian = 9.549296f;  ///< rpm for each rad/s

struct EngineSettings {
  float peakTorque = 2000;  ///< N m
  float idleRpm = 600, limiterRpm = 2200;
  /// Share of peakTorque by share of limiterRpm.
  Curve torqueCurve{{0, 0.3f}, {0.27f, 0.62f}, {0.45f, 1}, {0.65f, 1}, {0.85f, 0.86f}, {1, 0.68f}};
  float inertia = 3;       ///< kg m^2
  float crankTime = 0.8f;  ///< s on the starter

  /// W, at the best speed.
  float PeakPower() const;
};

class VehicleEngine {
 public:
  EngineSettings settings;
  /// Share of the peak torque that drags at the limiter with the throttle shut.
  float lossShare = 0.15f;
  /// Start and Stop switch it. While it is on, the throttle cranks an engine that is not running.
  bool ignition = false;
  /// When it catches, and when it is stopped, stalls or runs dry.
  Event<> onStart, onStop;

  /// Runs the starter.
  void Start();
  /// Harmless when it is already off.
  void Stop();
  bool Running() const { return running; }
  bool Starting() const { return crankLeft > 0; }
  float Rpm() const { return speed * kRpmPerRadian; }
  /// 0..1, the fuelling now, whether from the driver, the cruise control or the governor.
  float Load() const { return load; }
  /// W that the fuel is making.
  float Power() const;

 private:
  friend class Drivetrain;
  /// Advances the starter and the governor; gives the net torque in N m.
  float Step(float throttle, bool hasFuel);
  float FullTorque() const;
  void Die();

  bool running = false;
  float speed = 0;      ///< rad/s
  float crankLeft = 0;  ///< s
  float load = 0;
};

}  // namespace korvo
