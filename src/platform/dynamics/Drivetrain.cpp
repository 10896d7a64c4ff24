/*
 * Works out in each physics step what torque and inertia the driven wheels get. Step first shares
 * the torque among the loaded wheels, then settles gear, ratio and shaft speed, then decides
 * whether the clutch is still locked, and only then runs the engine, since each stage uses the one
 * before. With the clutch locked, the engine's speed simply follows the shaft; otherwise Slip
 * moves it and gives the torque that gets through.
 */
#include "platform/dynamics/Drivetrain.h"

#include "platform/dynamics/CruiseControl.h"
#include "platform/dynamics/FuelTank.h"

namespace korvo {
namespace {

constexpr float kStep = Time::kStep;
constexpr float kEfficiency = 0.92f;
constexpr float kClutchCapacity = 1.6f;      ///< times the peak torque
constexpr float kOverrunEngagement = 0.25f;  ///< gentle, since the wheels are spinning the engine up
constexpr float kBiteRate = 6;               ///< 1/s
constexpr float kPedalDownRate = 4, kPedalUpRate = 10;  ///< 1/s
constexpr float kLockAbove = 1.08f;                     ///< times idle; the automatic clutch slips below it
constexpr float kOverRev = 1.15f;                       ///< times the limiter; every clutch slips above it
constexpr float kLaunchShare = 0.45f;  ///< of the way from idle to the limiter, where the clutch is fully in
constexpr float kSpeedJump = 30;       ///< rad/s in one step, which breaks the clutch loose
constexpr float kUsableGrip = 0.9f;
constexpr float kSpinBegins = 0.1f, kSpinEnds = 0.3f;  ///< slip over which the throttle is taken away

float LaunchRpm(const EngineSettings& engine) {
  return Lerp(engine.idleRpm, engine.limiterRpm, kLaunchShare);
}

float WantedThrottle(const Vehicle& vehicle) {
  if (!vehicle.Enabled()) return 0;
  return Clamp01(std::max(vehicle.input.throttle, vehicle.cruise ? vehicle.cruise->Throttle() : 0));
}

int AutomaticGear(const Vehicle& vehicle, float shaftRpm) {
  const Transmission& box = vehicle.transmission;
  // A box of 12 forward gears starts in 2, one of 6 in 1.
  int gear = box.Gear(), startGear = 1 + box.ForwardGears() / 10;
  float throttle = WantedThrottle(vehicle);
  float revs = shaftRpm / vehicle.engine.settings.limiterRpm;
  if (gear == 0 && throttle > 0.1f) return startGear;
  // With a limiter of 2000 rpm it shifts up at 1240 rpm off the throttle, 1480 at half and 1720 at
  // full. Shifting down waits for 760, and the wide gap keeps it from hunting between two gears.
  if (gear > 0 && revs > Lerp(0.62f, 0.86f, throttle)) return gear + 1;
  return gear > startGear && revs < 0.38f ? gear - 1 : gear;
}

}  // namespace

void Drivetrain::Step(Vehicle& vehicle, bool onRoad) {
  VehicleEngine& engine = vehicle.engine;
  ShareTorque(vehicle);
  if (onRoad) AdvanceShift(vehicle);
  bool inGear =
      onRoad && ratio != 0 && !vehicle.transmission.Shifting() && !engine.Starting() && !outputs.empty();
  bite = inGear ? MoveTowards(bite, 1, kBiteRate * kStep) : 0;
  // Compared before the next line overwrites the engine's speed, so a shaft that stops or leaps
  // suddenly slips the clutch instead of dragging the engine along.
  locked = locked && inGear && MayLock(vehicle) && std::abs(shaft - engine.speed) < kSpeedJump;
  if (locked) engine.speed = std::max(shaft, 0.f);

  PressPedal(vehicle);
  float torque = engine.Step(pedal, !vehicle.fuel || vehicle.fuel->amount > 0);
  // A locked engine has no motion of its own, so the wheels carry its inertia, scaled by the ratio
  // squared; while slipping, Slip accounts for it.
  float inertia = locked ? engine.settings.inertia : 0;
  if (!locked) torque = Slip(vehicle, torque);
  for (const Output& output : outputs) {
    output.wheel->driveTorque = torque * ratio * kEfficiency * output.share;
    output.wheel->driveInertia = inertia * ratio * ratio * output.share;
  }
}

void Drivetrain::ShareTorque(const Vehicle& vehicle) {
  outputs.clear();
  float grip = 0;
  for (Wheel* wheel : vehicle.wheels) {
    if (!wheel || !vehicle.groups.at(wheel->group).driven) continue;
    // Cleared before the load test, since Step writes only to the wheels in outputs and a lifted
    // one would keep its last torque.
    wheel->driveTorque = wheel->driveInertia = 0;
    // A wheel in the air gets nothing, so that it cannot run away with the engine.
    if (wheel->Load() <= 0) continue;
    // The share holds the bare grip until the loop below divides it by the total.
    outputs.push_back({wheel, wheel->Grip()});
    grip += wheel->Grip();
  }
  // Grips of 3000 and 1000 give shares of 0.5 and 0.5 with the lock at 0, and 0.75 and 0.25 with
  // it at 1.
  for (Output& output : outputs)
    output.share = Lerp(1.f / outputs.size(), output.share / grip, vehicle.differentialLock);
}

void Drivetrain::AdvanceShift(Vehicle& vehicle) {
  Transmission& box = vehicle.transmission;
  VehicleEngine& engine = vehicle.engine;
  float wheelSpin = 0;
  for (const Output& output : outputs) wheelSpin += output.wheel->Spin() * output.share;
  if (box.shiftType == Transmission::ShiftType::Automatic && !box.Shifting() && !outputs.empty())
    box.ShiftInto(AutomaticGear(vehicle, wheelSpin * box.RatioOf(box.Gear()) * kRpmPerRadian));
  if (float engaged = box.RatioOf(box.Gear()); engaged != ratio) {
    ratio = engaged;
    locked = false;
    bite = 0;
  }
  shaft = wheelSpin * ratio;
  if (!box.Shifting()) return;
  // The engine is brought to the new gear's speed, so that the clutch closes without a jolt.
  if (engine.Running() && ratio != 0) {
    float matched =
        Clamp(shaft * kRpmPerRadian, engine.settings.idleRpm, engine.settings.limiterRpm) / kRpmPerRadian;
    // With five steps left it goes a fifth of the way, then a quarter, a third, a half and the
    // rest, so it arrives evenly as the shift ends.
    engine.speed = Lerp(engine.speed, matched, kStep / box.shiftLeft);
  }
  box.shiftLeft -= kStep;
}

void Drivetrain::PressPedal(const Vehicle& vehicle) {
  float wanted = vehicle.transmission.Shifting() ? 0 : WantedThrottle(vehicle);
  float spinning = 0;
  for (const Output& output : outputs) {
    constexpr float kLeastSpeed = 3;  ///< m/s
    const Wheel& wheel = *output.wheel;
    spinning =
        std::max(spinning, -wheel.slip.y * Sign(ratio) / std::max(std::abs(wheel.velocity.y), kLeastSpeed));
  }
  // A worst slip of 0.2 lies halfway through the range and leaves half the throttle.
  wanted *= 1 - InverseLerp(kSpinBegins, kSpinEnds, spinning);
  // Keeps the engine from racing while the automatic clutch slips. Idling at 600 rpm with a
  // limiter of 2200, LaunchRpm is 1320, so at low shaft speed the throttle fades out from 1188 to
  // 1584 rpm.
  if (bite > 0 && !locked && vehicle.clutch.control == Clutch::Control::Automatic) {
    float enough = std::max(LaunchRpm(vehicle.engine.settings), shaft * kRpmPerRadian);
    wanted *= 1 - InverseLerp(0.9f * enough, 1.2f * enough, vehicle.engine.Rpm());
  }
  pedal = MoveTowards(pedal, wanted, (wanted > pedal ? kPedalDownRate : kPedalUpRate) * kStep);
}

float Drivetrain::Engagement(const Vehicle& vehicle) const {
  const VehicleEngine& engine = vehicle.engine;
  if (vehicle.clutch.control == Clutch::Control::User)
    return bite * std::pow(Clamp01(vehicle.input.clutch), 2.f);
  if (!engine.Running()) return 0;
  // Nothing just above idle and everything at LaunchRpm, so the load comes off as the revs sink
  // towards idle.
  float byRevs = InverseLerp(engine.settings.idleRpm * kLockAbove, LaunchRpm(engine.settings), engine.Rpm());
  return bite * (shaft > engine.speed && MayLock(vehicle) ? kOverrunEngagement : byRevs);
}

bool Drivetrain::MayLock(const Vehicle& vehicle) const {
  const VehicleEngine& engine = vehicle.engine;
  float rpm = shaft * kRpmPerRadian;
  if (rpm > engine.settings.limiterRpm * kOverRev) return false;
  // A clutch input above about 0.79 is needed; below it the clutch could not carry the peak
  // torque.
  if (vehicle.clutch.control == Clutch::Control::User)
    return std::pow(vehicle.input.clutch, 2.f) * kClutchCapacity > 1;
  return engine.Running() && rpm > engine.settings.idleRpm * kLockAbove;
}

float Drivetrain::Slip(Vehicle& vehicle, float engineTorque) {
  VehicleEngine& engine = vehicle.engine;
  const EngineSettings& settings = engine.settings;
  float passed = 0;
  // A bite above 0 means a gear is in and a wheel is loaded, so the divisions by ratio and
  // outputs.front() below hold.
  if (bite > 0) {
    float capacity = settings.peakTorque * kClutchCapacity * Engagement(vehicle);
    // Step's torque formula turned round for each wheel: the one with the least grip for its share
    // sets the cap.
    for (const Output& output : outputs)
      capacity = std::min(capacity, kUsableGrip * output.wheel->Grip() * output.wheel->settings.radius /
                                        (std::abs(ratio) * kEfficiency * output.share));
    // The torque that would make both sides meet within this step.
    float load = vehicle.body->mass * std::pow(outputs.front().wheel->settings.radius / ratio, 2.f);
    float gap = engine.speed - std::min(shaft, settings.limiterRpm * kOverRev / kRpmPerRadian);
    // Solves gap + kStep * ((engineTorque - T) / inertia - T / load) = 0 for T, with load as the
    // vehicle's mass felt at the clutch.
    float closing = (gap * settings.inertia / kStep + engineTorque) * load / (load + settings.inertia);
    passed = Clamp(closing, -capacity, capacity);
    constexpr float kCloseEnough = 3;  ///< rad/s
    // An unclamped torque closes the whole gap in this step.
    locked = MayLock(vehicle) && (passed == closing || std::abs(gap) < kCloseEnough);
  }
  engine.speed = std::max(0.f, engine.speed + (engineTorque - passed) / settings.inertia * kStep);
  return passed;
}

}  // namespace korvo
