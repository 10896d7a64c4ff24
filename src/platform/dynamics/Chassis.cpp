/*
 * Runs a vehicle's physics step: it lists the wheels and legs in use, rates their springs for the
 * weight they carry, steers and brakes them, and then applies the wheel forces and air drag. Each
 * stage relies on the one before, since the station list feeds the load sharing, which yields the
 * rear line for steering and the rated loads for braking. Coupled vehicles affect each other: a
 * trailer's coupling load is added to the vehicle that tows it, and its brakes follow the head's.
 */
#include "platform/dynamics/Chassis.h"

#include "platform/dynamics/Hitch.h"
#include "platform/dynamics/Trailer.h"
#include "platform/physics/Physics.h"

namespace korvo {
namespace {

constexpr float kAirDensity = 1.2f;                      ///< kg/m^3
constexpr float kLiftBegins = 0.05f, kLiftEnds = 0.12f;  ///< m above the lowest neighbour
constexpr float kDrivenShare = 1.5f;                     ///< a driven axle carries more than a tag axle
constexpr float kLeastEndShare = 0.03f;                  ///< of the weight
constexpr float kParkingHold = 0.6f;                     ///< share of a wheel's load
constexpr float kApplyRate = 3, kReleaseRate = 6;        ///< of the brake pressure, 1/s

}  // namespace

void Chassis::OnStep() {
  Vehicle& vehicle = Host();
  Body& body = *vehicle.body;
  FindStations();
  ShareLoad();
  Steer();
  Brake();
  bool simulated = body.Live() && !body.Kinematic();
  // Every wheel senses before the drivetrain steps and before any wheel acts, so all of them read
  // the body before this step's wheel forces. A body that isn't simulated has its wheels rested
  // instead.
  for (const Station& station : stations) simulated ? station.wheel->Sense(body) : station.wheel->Rest();
  if (vehicle.transmission.ForwardGears() > 0) drivetrain.Step(vehicle, simulated);
  vehicle.lights.Step(vehicle);
  if (!simulated) return;
  for (const Station& station : stations) station.wheel->Act(body);
  Vec3 velocity = body.Velocity();
  // Multiplying velocity by its own length gives the square with its direction kept. At 25 m/s a
  // drag area of 5 m^2 costs 1875 N.
  body.AddForce(velocity * (-0.5f * kAirDensity * vehicle.dragArea * Length(velocity)));
}

void Chassis::OnLateFrame() {
  Brakes& brakes = Host().brakes;
  // Torque asked for during a frame acts in every step until the next late frame, then lapses
  // unless asked for again.
  brakes.acting = std::exchange(brakes.asked, {});
}

Vec3 Chassis::Local(const Object& object) const {
  return Owner().ToLocalDirection(object.Position() - Owner().Position());
}

void Chassis::FindStations() {
  Vehicle& vehicle = Host();
  stations.clear();
  auto add = [&](Wheel* wheel, bool leg, bool inUse) {
    if (!wheel) return;
    if (!inUse || !wheel->Live()) return wheel->Rest();
    // `front` starts equal to `leg`: on a trailer the legs are the front end and all wheels the
    // rear. Once attached, its legs are left out and no front station remains.
    stations.push_back({wheel, Local(wheel->Owner()) - kUp * wheel->settings.radius, leg, leg});
  };
  for (Wheel* wheel : vehicle.wheels) add(wheel, false, true);
  if (Trailer* trailer = vehicle.trailer) {
    for (Wheel* leg : trailer->legs) add(leg, true, !trailer->Attached());
  } else if (!stations.empty()) {
    // Without a trailer the midpoint between the first and last wheel divides the ends: axles at
    // 4, 0 and -1.4 split at 1.3, so one is front and two are rear.
    float middle = (stations.front().place.z + stations.back().place.z) / 2;
    for (Station& station : stations) station.front = station.place.z > middle;
  }
}

Chassis::End Chassis::GatherEnd(bool front) {
  float lowest = INFINITY;
  for (const Station& station : stations)
    if (station.front == front) lowest = std::min(lowest, station.place.y);
  End end;
  for (Station& station : stations) {
    if (station.front != front) continue;
    Wheel& wheel = *station.wheel;
    // A wheel counts fully up to 5 cm above the lowest of its end, by half at 8.5 cm and not at
    // all from 12 cm, so a raised axle hands its load over gradually.
    wheel.lowered = 1 - InverseLerp(kLiftBegins, kLiftEnds, station.place.y - lowest);
    station.share = !station.leg && Host().groups.at(wheel.group).driven ? kDrivenShare : 1;
    end.shares += station.share * wheel.lowered;
    end.z += station.share * wheel.lowered * station.place.z;
  }
  if (end.shares > 0) end.z /= end.shares;
  return end;
}

void Chassis::ShareLoad() {
  Vehicle& vehicle = Host();
  End front = GatherEnd(true), rear = GatherEnd(false);
  rearZ = rear.z;
  float weight = vehicle.body->mass * Physics::kGravity;
  float moment = weight * (vehicle.body->centerOfMass.z - rear.z);
  if (Vehicle* towed = vehicle.Towed()) {
    weight += towed->trailer->couplingLoad;
    moment += towed->trailer->couplingLoad * (Local(*vehicle.hitch->attachmentPoint).z - rear.z);
  }
  // Balances moments about the rear line. With the ends at 3 and -2 and the mass at 0, the front
  // carries 2/5 of the weight. The lower limit on the distance avoids dividing by zero.
  auto loadAt = [&](float z) { return moment / std::max(z - rear.z, 0.1f); };
  float frontLoad = loadAt(front.z);
  if (Trailer* trailer = vehicle.trailer) {
    trailer->couplingLoad = loadAt(Local(*trailer->attachmentPoint).z);
    // The hitch now stands in for the legs, so the axles are rated for the weight less the
    // coupling load.
    if (trailer->Attached()) frontLoad = trailer->couplingLoad;
  }
  for (const Station& station : stations) {
    // The least share keeps the rating above zero even if the weight lies beyond one end. Within
    // an end, a driven and a tag axle, both lowered, split the load 60 to 40.
    float endLoad = std::max(station.front ? frontLoad : weight - frontLoad, weight * kLeastEndShare);
    station.wheel->ratedLoad = endLoad * station.share / (station.front ? front : rear).shares;
  }
}

void Chassis::Steer() {
  Vehicle& vehicle = Host();
  if (vehicle.trailer || stations.empty()) return;
  float wheelbase = std::max(stations.front().place.z - rearZ, 1.f);
  if (vehicle.Enabled()) vehicle.steering.Step(vehicle.input.steering, vehicle.Speed(), wheelbase);
  // Every steered wheel circles the same point, level with the rear axles.
  float curvature = std::tan(vehicle.steering.Angle() * kDegToRad) / wheelbase;
  // The wheel nearer the turning point turns further. At 30 degrees with a 5 m wheelbase, front
  // wheels 1.025 m either side of the centre get about 33.2 and 27.3 degrees.
  for (const Station& station : stations)
    if (vehicle.groups.at(station.wheel->group).steered)
      station.wheel->steerAngle =
          std::atan2((station.place.z - rearZ) * curvature, 1 - station.place.x * curvature) * kRadToDeg;
}

void Chassis::Brake() {
  Vehicle& vehicle = Host();
  const Vehicle& head = vehicle.Head();
  Brakes& brakes = vehicle.brakes;
  if (&head != &vehicle) {
    brakes.pressure = head.brakes.pressure;
    brakes.handbrake = head.brakes.handbrake;
  } else {
    float pedal = vehicle.Enabled() ? Clamp01(vehicle.input.brakes) : 0;
    brakes.pressure = MoveTowards(brakes.pressure, pedal,
                                  (pedal > brakes.pressure ? kApplyRate : kReleaseRate) * Time::kStep);
  }
  // If this vehicle or any ahead of it is a trailer being drawn in, no brake torque is added here.
  for (const Vehicle* ahead = &vehicle; ahead; ahead = ahead->Towing())
    if (ahead->trailer && ahead->trailer->BeingDrawnIn()) return;

  for (const Station& station : stations) {
    Wheel& wheel = *station.wheel;
    // Legs take the parked branch before any group lookup, so they need no valid group.
    bool parked = station.leg || !head.Enabled();
    float coefficient = parked ? 1 : vehicle.groups.at(wheel.group).handbrakeCoefficient;
    float service = brakes.pressure * brakes.deceleration / Physics::kGravity;
    // The larger of service and parking counts, not their sum. Full pedal is about 0.6 of the
    // load, so 20 kN on a 0.52 m wheel gives roughly 6.2 kN m. Torque asked for by code comes on
    // top, without regard to load.
    float parking = (parked ? 1 : brakes.handbrake) * coefficient * kParkingHold;
    wheel.brakeTorque += std::max(service, parking) * wheel.ratedLoad * wheel.settings.radius +
                         brakes.acting.service + brakes.acting.parking * coefficient;
  }
}

}  // namespace korvo
