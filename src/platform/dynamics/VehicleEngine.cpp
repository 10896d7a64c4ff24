/*
 * Models the engine as a small state machine around its speed. Start only sets the crank timer;
 * Step then counts it down, lets the engine catch, stall or run dry, and returns the net torque.
 * Step does not turn that torque into speed; the one change it makes to speed is to raise it while
 * cranking.
 */
#include "platform/dynamics/VehicleEngine.h"

#include <utility>

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace korvo {
namespace {

constexpr float kStallShare = 0.45f, kCrankShare = 0.35f, kCatchShare = 0.7f;  ///< of idle
constexpr float kGovernorBand = 0.07f;  ///< of the limiter's speed, over which idle and limiter act
constexpr float kStandingDrag = 0.35f;  ///< share of the drag that does not grow with speed

}  // namespace

float EngineSettings::PeakPower() const {
  float best = 0;
  // Only the curve's keys are tried, not the points between them. With the default settings the
  // key at 0.85 wins with 0.85 * 0.86 = 0.731, which gives about 337 kW.
  for (const Curve::Key& key : torqueCurve.Keys()) best = std::max(best, key.time * key.value);
  return best * peakTorque * limiterRpm / kRpmPerRadian;
}

void VehicleEngine::Start() {
  ignition = true;
  // At least one step is cranked, so a crankTime of 0 still passes through Starting, where Step
  // makes the engine catch.
  if (!running && !Starting()) crankLeft = std::max(settings.crankTime, Time::kStep);
}

void VehicleEngine::Stop() {
  ignition = false;
  crankLeft = 0;
  Die();
}

void VehicleEngine::Die() {
  // Raises the event only if the engine was running, which lets Step call Stop on every step with
  // the ignition off.
  if (std::exchange(running, false)) onStop.Raise();
}

float VehicleEngine::FullTorque() const {
  return settings.peakTorque * settings.torqueCurve.Evaluate(Rpm() / settings.limiterRpm);
}

float VehicleEngine::Power() const { return load * FullTorque() * speed; }

float VehicleEngine::Step(float throttle, bool hasFuel) {
  float idle = settings.idleRpm / kRpmPerRadian;
  if (!ignition) Stop();
  if (!hasFuel || speed < idle * kStallShare) Die();
  if (ignition && hasFuel && throttle > 0.1f) Start();
  if (Starting()) {
    crankLeft -= Time::kStep;
    running = !Starting() && hasFuel;
    // At an idle of 600 rpm it cranks at 210 and catches at 420, clear of the 270 below which the
    // next step would stall it.
    speed = std::max(speed, idle * (running ? kCatchShare : kCrankShare));
    if (running) onStart.Raise();
  }

  float drag = settings.peakTorque * lossShare * Lerp(kStandingDrag, 1, Rpm() / settings.limiterRpm);
  if (!running) {
    load = 0;
    // Capped at the torque that stops the engine's own inertia within one step, so drag cannot
    // turn it backwards.
    return -std::min(2 * drag, speed * settings.inertia / Time::kStep);
  }
  float gross = FullTorque() + drag, band = settings.limiterRpm * kGovernorBand;
  // At idle speed this fuelling exactly cancels the drag, for a net torque of 0. With a limiter at
  // 2200 rpm the band is 154 rpm: the limiter allows full load up to 77 below, half at 2200 and
  // none from 77 above.
  float governor = drag / gross + (settings.idleRpm - Rpm()) / band;
  float limiter = 0.5f + (settings.limiterRpm - Rpm()) / band;
  load = Clamp01(std::min(std::max(throttle, governor), limiter));
  return load * gross - drag;
}

}  // namespace korvo
