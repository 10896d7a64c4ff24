/*
 * Builds the objects and components of a truck or trailer from a layout and derives engine and
 * gearbox figures from it. BuildTruck and BuildTrailer share AddVehicle, which makes the body, the
 * axles with their wheels, the chassis and the optional hitch; each then adds its own parts. All
 * of this runs inside a callback passed to Assemble, after which the Vehicle is looked up on the
 * root and returned.
 */
#include "platform/dynamics/Assembly.h"

#include "platform/dynamics/Chassis.h"
#include "platform/dynamics/CruiseControl.h"
#include "platform/dynamics/FlipOver.h"
#include "platform/dynamics/FuelTank.h"
#include "platform/dynamics/Surfaces.h"
#include "platform/dynamics/VariableCenterOfMass.h"

namespace korvo {
namespace {

constexpr float kWattsPerHorsepower = 735.5f;
constexpr float kTorquePerInertia = 650;   ///< N m for each kg m^2 of flywheel
constexpr float kSteeredStiffness = 6.5f;  ///< softer than the rear, so that the truck understeers
constexpr float kTrailerDragArea = 1.5f;   ///< m^2
constexpr float kLegRadius = 0.4f, kLegSpread = 0.9f, kLegSag = 0.04f;  ///< m

void AddAxle(Vehicle& vehicle, const AxleLayout& layout) {
  // The count before the push is the new group's index. Each wheel carries it, and Chassis uses it
  // to look up steering, drive and handbrake settings.
  int group = static_cast<int>(vehicle.groups.size());
  vehicle.groups.push_back({layout.steered, layout.driven});
  Object& axle = vehicle.Owner().AddChild("Axle" + std::to_string(group), {0, 0, layout.z});
  for (auto [name, side] : {std::pair("WheelL", -0.5f), std::pair("WheelR", 0.5f)}) {
    // Mounted one radius up, so the tyre's bottom is at y = 0; Chassis subtracts the radius again
    // to find that point.
    Object& mount = axle.AddChild(name, {side * layout.track, layout.radius, 0});
    Wheel& wheel = mount.Add<Wheel>();
    wheel.settings.radius = layout.radius;
    wheel.group = group;
    wheel.visual = mount.AddChild("Visual");
    vehicle.wheels.emplace_back(wheel);
  }
}

template <class Layout>
Vehicle& AddVehicle(Object& root, const Layout& layout) {
  Body& body = root.Add<Body>();
  body.mass = layout.mass;
  body.centerOfMass = layout.centerOfMass;
  // at(0) throws on a layout without axles before front() and back() are reached. Axles at 3 and
  // -3 give a length of 7.5 m.
  body.leastSize = {layout.axles.at(0).track, 1, layout.axles.front().z - layout.axles.back().z + 1.5f};
  Vehicle& vehicle = root.Add<Vehicle>();
  vehicle.body = body;
  for (const AxleLayout& axle : layout.axles) AddAxle(vehicle, axle);
  root.Add<Chassis>();
  root.Add<WheelDust>();
  root.Add<VariableCenterOfMass>().height = layout.centerOfMass.y;
  if (layout.hitch) {
    vehicle.hitch = root.Add<Hitch>();
    vehicle.hitch->attachmentPoint = root.AddChild("HitchPoint", *layout.hitch);
  }
  return vehicle;
}

void SizeEngine(EngineSettings& engine, const TruckLayout& layout) {
  engine.idleRpm = layout.idleRpm;
  engine.limiterRpm = layout.limiterRpm;
  // Scales torque by wanted over present peak power: 440 hp is 323,620 W, so an engine that peaks
  // at half of that gets twice the torque. Inertia follows from the result, so it comes after.
  engine.peakTorque *= layout.horsepower * kWattsPerHorsepower / engine.PeakPower();
  engine.inertia = engine.peakTorque / kTorquePerInertia;
}

/// Even steps down to a direct top gear; more gears reach further.
void SizeGears(Transmission& box, const TruckLayout& layout) {
  // 12 gears give a first ratio of 13.9 and 6 gears 6.7.
  float first = Clamp(1.2f * layout.gears - 0.5f, 4, 15);
  box.ratios = {-0.8f * first, 0};
  // The exponent falls from 1 to 0, so top gear is exactly 1; with 12 gears each ratio is about
  // 1.27 times the next. The max avoids dividing by zero for a single gear.
  for (int above = layout.gears - 1; above >= 0; --above)
    box.ratios.push_back(std::pow(first, static_cast<float>(above) / std::max(layout.gears - 1, 1)));
  // Top gear is 1, so the final drive alone links engine and wheel: 130 km/h on a 0.52 m wheel is
  // 69.4 rad/s, 2200 rpm is 230.4 rad/s, and the drive is about 3.32.
  float wheelSpin = layout.topSpeed / kKmhPerMps / layout.axles.back().radius;
  box.finalDrive = layout.limiterRpm / kRpmPerRadian / wheelSpin;
}

void AddLegs(Trailer& trailer, const TrailerLayout& layout) {
  // The legs stay at or ahead of the midpoint between coupling and centre of mass, so the weight
  // rests between them and the axles. With the coupling at 4 and the mass at 0, 1.6 becomes 2.
  float z = std::max(layout.couplingPoint.z - layout.legsBehind,
                     (layout.couplingPoint.z + layout.centerOfMass.z) / 2);
  for (float x : {-kLegSpread, kLegSpread}) {
    Wheel& leg = trailer.Owner().AddChild("Leg", {x, kLegRadius, z}).Add<Wheel>();
    leg.settings.radius = kLegRadius;
    leg.settings.sag = kLegSag;
    leg.settings.dampingRatio = 1;
    trailer.legs.emplace_back(leg);
  }
}

}  // namespace

Vehicle& BuildTruck(Object& root, const TruckLayout& layout) {
  Assemble([&] {
    Vehicle& truck = AddVehicle(root, layout);
    truck.dragArea = layout.dragArea;
    truck.steering.maxAngle = layout.steeringLock;
    SizeEngine(truck.engine.settings, layout);
    SizeGears(truck.transmission, layout);
    for (Wheel* wheel : truck.wheels) {
      WheelGroup& group = truck.groups[wheel->group];
      if (!group.steered) continue;
      // Leaves the steered wheels out of the handbrake; Chassis still holds them when the head
      // vehicle is disabled.
      group.handbrakeCoefficient = 0;
      wheel->settings.corneringStiffness = kSteeredStiffness;
    }
    truck.fuel = root.Add<FuelTank>();
    truck.fuel->capacity = layout.fuelCapacity;
    truck.fuel->amount = layout.fuelCapacity / 2;
    truck.cruise = root.Add<CruiseControl>();
    root.Add<FlipOver>();
  });
  return *root.Get<Vehicle>();
}

Vehicle& BuildTrailer(Object& root, const TrailerLayout& layout) {
  Assemble([&] {
    Vehicle& vehicle = AddVehicle(root, layout);
    // Chassis keeps working while this is disabled. When the trailer is its own head, being
    // disabled is also what makes Chassis hold its wheels as parked.
    vehicle.SetEnabled(false);
    vehicle.dragArea = kTrailerDragArea;
    vehicle.trailer = root.Add<Trailer>();
    vehicle.trailer->attachmentPoint = root.AddChild("AttachPoint1", layout.couplingPoint);
    vehicle.trailer->coupling = layout.coupling;
    AddLegs(*vehicle.trailer, layout);
  });
  return *root.Get<Vehicle>();
}

}  // namespace korvo
