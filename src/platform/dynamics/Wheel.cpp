#include "platform/dynamics/Wheel.h"

#include "platform/dynamics/Surfaces.h"
#include "platform/physics/Physics.h"

namespace korvo {
namespace {

constexpr float kStep = Time::kStep;

constexpr float kRayHeadroom = 0.25f;  ///< m above the mount where the ray starts
constexpr float kBuriedDepth =
    1.2f;                            ///< m; the same for a wheel that finds nothing, as it may be underground
constexpr float kSeamDrop = 0.03f;   ///< m in one step that is worth a second look
constexpr float kSeamWidth = 0.12f;  ///< m that a tyre bridges
constexpr float kSteepestFace = 0.93f;  ///< cosine; a steeper one is the side of a kerb, and taken as a step
constexpr float kLeastUpright = 0.3f;   ///< cosine; beyond it the vehicle is on its side

constexpr float kBumpRate = 4,
                kBumpDamping = 6;    ///< added by the bump stop, in the spring's and the damper's own
constexpr float kBumpOnset = 0.03f;  ///< m
constexpr float kFastestRebound = 3, kFastestBumpRebound = 0.8f;  ///< m/s
constexpr float kMostLoad = 6;                                    ///< times the rated load

constexpr float kHoldSpeed = 0.5f;  ///< m/s; slower than this a tyre is a spring, as slip has no meaning
constexpr float kFlexAtRatedLoad = 0.004f;  ///< m
constexpr float kHoldDamping = 14;          ///< s/m, times the rated load
constexpr float kSlipStiffness = 14;        ///< driving force over load, per unit of slip
constexpr float kLoadSensitivity = 0.08f;   ///< share of friction lost at twice the rated load
constexpr float kAntiLockShare = 0.85f;     ///< of the grip; the rest is kept for steering
constexpr float kSpeedJump = 1.5f;          ///< m/s in one step, which only a crash or the game can cause

}  // namespace

void Wheel::OnFrame() {
  if (!visual) return;
  float drop = extension;
  if (grounded) {
    // The body is shown between steps, so the wheel is put on the ground afresh.
    constexpr float kMostChange = 0.05f;  ///< m
    drop = Clamp(Dot(Owner().Position() - hub, normal), extension - kMostChange, extension + kMostChange);
  }
  turned = std::fmod(turned + spin * kRadToDeg * Time::Delta(), 360.f);
  visual->SetLocalPosition(kUp * -std::max(drop, -settings.bumpTravel - 2 * kBumpOnset));
  visual->SetLocalRotation(Euler(turned, steerAngle, 0));
}

void Wheel::Rest() {
  grounded = false;
  holding = true;
  firstRestraint = -1;
  brakeTorque = spin = load = 0;
  velocity = slip = flex = {};
}

void Wheel::Sense(Body& body) {
  bool wasGrounded = firstRestraint >= 0;
  load = wasGrounded ? body.RestraintForce(firstRestraint) : 0;
  if (wasGrounded && !holding)
    spin -= body.RestraintForce(firstRestraint + 2) * settings.radius * kStep / Inertia();
  FindGround();

  Vec3 moving = body.VelocityAt(hub);
  Vec2 before = std::exchange(velocity, {Dot(moving, side), Dot(moving, heading)});
  if ((holding && grounded) || std::abs(velocity.y - before.y) > kSpeedJump)
    spin = velocity.y / settings.radius;
  flex = holding && wasGrounded ? flex + velocity * kStep : Vec2();
  slip = grounded ? Vec2(velocity.x, velocity.y - spin * settings.radius) : Vec2();
  holding = grounded && std::max(std::abs(velocity.y), std::abs(spin * settings.radius)) < kHoldSpeed;
}

void Wheel::FindGround() {
  Vec3 mount = Owner().Position(), up = Owner().Up();
  Vec3 forward = Owner().Rotation() * (AngleAxis(steerAngle, kUp) * kForward);
  float droop = settings.sag * lowered;
  // The hit's distance is made the extension that it would give.
  auto cast = [&](Vec3 from, float headroom) {
    auto found = Physics::Raycast(from + up * headroom, -up, headroom + settings.radius + droop,
                                  {.sceneryOnly = true});
    if (found) found->distance -= headroom + settings.radius;
    return found;
  };
  auto hit = cast(mount, kRayHeadroom);
  if (!hit || hit->distance > extension + kSeamDrop) {
    auto beside = cast(mount + (forward + Cross(up, forward) * 0.6f) * kSeamWidth, kRayHeadroom);
    if (beside && (!hit || beside->distance < hit->distance)) hit = beside;
  }
  if (!hit && lowered > 0) hit = cast(mount, kBuriedDepth);
  grounded = hit && Dot(hit->normal, up) > kLeastUpright;
  extension = grounded ? hit->distance : droop;
  if (grounded) ground = hit->collider->ground;
  hub = mount - up * extension;
  normal = grounded && Dot(hit->normal, up) > kSteepestFace ? hit->normal : up;
  side = Normalized(Cross(normal, forward));
  heading = Cross(side, normal);
}

void Wheel::Act(Body& body) {
  float brake = std::max(std::exchange(brakeTorque, 0), 0.f) +
                SurfacePreset::Of(ground).rollingResistance * load * settings.radius;
  firstRestraint = -1;
  if (!grounded) return SpinFreely(brake);
  firstRestraint = Support(body);
  holding ? Hold(body, brake) : Roll(body, brake);
}

int Wheel::Support(Body& body) const {
  float rate = ratedLoad / settings.sag;
  float damper = 2 * settings.dampingRatio * std::sqrt(rate * ratedLoad / Physics::kGravity);
  float bump = std::max(0.f, -extension - settings.bumpTravel);
  float onBump = Clamp01(bump / kBumpOnset);
  float force = rate * (settings.sag * lowered - extension + kBumpRate * bump);
  // The spring's change over the step acts as further damping.
  float damping = damper * (1 + kBumpDamping * onBump) + rate * (1 + kBumpRate * onBump) * kStep;
  float speed = std::min(force / damping, Lerp(kFastestRebound, kFastestBumpRebound, onBump));
  return body.Restrain({hub, normal, speed, damping, 0, kMostLoad * ratedLoad});
}

void Wheel::Hold(Body& body, float brake) {
  float grip = Grip();
  float rate = ratedLoad / kFlexAtRatedLoad;
  float damping = kHoldDamping * ratedLoad + rate * kStep;
  auto restrain = [&](Vec3 direction, float& bent, float least, float most) {
    least = Clamp(least, -grip, grip);
    most = Clamp(most, -grip, grip);
    bent = Clamp(bent, std::min(-most / rate, 0.f), std::max(-least / rate, 0.f));
    body.Restrain({hub, direction, -rate * bent / damping, damping, least, most});
  };
  // Rolling lays down fresh, unbent tread.
  flex.x *= std::exp(-std::abs(velocity.y) * kStep / (settings.corneringStiffness * kFlexAtRatedLoad));
  restrain(side, flex.x, -grip, grip);
  restrain(heading, flex.y, (driveTorque - brake) / settings.radius, (driveTorque + brake) / settings.radius);
}

void Wheel::Roll(Body& body, float brake) {
  float grip = std::max(Grip(), 1e-3f);
  // Force for each m/s of slip: linear at first, levelling off at the grip, which both directions share.
  float carried = ratedLoad * std::pow(load / ratedLoad, 0.75f);
  Vec2 damping = Vec2(settings.corneringStiffness, kSlipStiffness) *
                 (carried / std::max(std::abs(velocity.y), kHoldSpeed));
  float demand = std::max(Length(slip * damping) / grip, 1e-3f);
  damping *= std::tanh(demand) / demand;

  if (std::abs(velocity.y) < kHoldSpeed) {
    SpinFreely(brake);
  } else {
    float way = Sign(velocity.y);
    brake = Clamp(kAntiLockShare * grip * settings.radius + driveTorque * way, 0, brake);
    spin += (driveTorque - brake * way) * kStep / Inertia();
  }
  // The wheel yields to the tyre's force, so its inertia is in series with the tread. Sense takes that back.
  float yielding = settings.radius * settings.radius * kStep / Inertia();
  body.Restrain({hub, side, 0, damping.x, -grip, grip});
  body.Restrain({hub, heading, spin * settings.radius, damping.y / (1 + damping.y * yielding), -grip, grip});
}

void Wheel::SpinFreely(float brake) {
  spin = MoveTowards(spin + driveTorque * kStep / Inertia(), 0, brake * kStep / Inertia());
}

float Wheel::Grip() const {
  return load * settings.friction * SurfacePreset::Of(ground).grip *
         (1 - kLoadSensitivity * Clamp(load / ratedLoad - 1, -1, 3));
}

float Wheel::Inertia() const {
  constexpr float kRimMass = 200;  ///< kg for each square metre of radius, as if all at the tread
  return kRimMass * settings.radius * settings.radius * settings.radius * settings.radius + driveInertia;
}

}  // namespace korvo
