// Plain vehicles and a proving ground for tests and benchmarks. Everything stands at the origin, facing +Z.
#pragma once

#include "platform/dynamics/Assembly.h"

namespace korvo::Rigs {

inline Collider& Slab(Vec3 size, Vec3 topCenter = {}, Quat rotation = {}) {
  Object& object = Object::Create("Ground");
  object.SetPose(topCenter, rotation);
  return object.Add<Collider>(BoxShape{size}, Vec3(0, -size.y / 2, 0));
}

inline Collider& Plain(Quat rotation = {}) { return Slab({20000, 2, 20000}, {}, rotation); }

inline const TruckLayout kTractor{
    .mass = 9000,
    .centerOfMass = {0, 1, 0.5f},
    .axles = {{.z = 2, .steered = true}, {.z = -1.5f, .driven = true}, {.z = -2.85f}},
    .hitch = Vec3(0, 1.2f, -1.8f)};
inline const TruckLayout kPickup{
    .mass = 2400,
    .centerOfMass = {0, 0.7f, 0.3f},
    .axles = {{1.7f, true, false, 1.7f, 0.39f}, {-1.7f, false, true, 1.7f, 0.39f}},
    .horsepower = 200,
    .limiterRpm = 3000,
    .gears = 5,
    .topSpeed = 160,
    .dragArea = 1.6f};
inline const TruckLayout kTwinSteer{.mass = 24000,
                                    .centerOfMass = {0, 1.5f, -0.6f},
                                    .axles = {{.z = 3.4f, .steered = true},
                                              {.z = 1.5f, .steered = true},
                                              {.z = -2, .driven = true},
                                              {.z = -3.3f}},
                                    .horsepower = 310,
                                    .gears = 10};

/// Driven from code, with the engine starting.
inline Vehicle& Truck(const TruckLayout& layout = kTractor) {
  Vehicle& truck = BuildTruck(Object::Create("Truck"), layout);
  const AxleLayout& front = layout.axles.front();
  truck.Owner().Add<Collider>(BoxShape{{front.track + 0.4f, 5 * front.radius, 2.2f}},
                              Vec3(0, 3.5f * front.radius, front.z));
  truck.Owner().Add<Collider>(BoxShape{{front.track, 0.5f, 6}}, Vec3(0, 0.8f, -0.3f));
  truck.input.fromPlayer = false;
  truck.engine.Start();
  return truck;
}

inline Vehicle& WithBox(Vehicle& trailer, float length) {
  trailer.Owner().Add<Collider>(BoxShape{{2.5f, 2.6f, length}}, Vec3(0, 2.6f, 0));
  return trailer;
}

/// 31 t, with 8 m from the kingpin to the middle axle.
inline Vehicle& Semi() {
  return WithBox(BuildTrailer(Object::Create("Semi"), {.mass = 31000,
                                                       .centerOfMass = {0, 1.7f, 0},
                                                       .axles = {{.z = -1.7f}, {.z = -3}, {.z = -4.3f}},
                                                       .couplingPoint = {0, 1.2f, 5}}),
                 12.4f);
}

/// A dolly or second trailer as a child of `rigRoot`, coupled for good to the hitch of `towing`.
inline Vehicle& Follower(Object& rigRoot, Vehicle& towing, std::string name, const TrailerLayout& layout) {
  Vec3 hitch = rigRoot.ToLocalPoint(towing.hitch->attachmentPoint->Position());
  Vehicle& follower = BuildTrailer(rigRoot.AddChild(std::move(name), hitch - layout.couplingPoint), layout);
  // The game looks for the rig's one free coupling by its name.
  follower.trailer->attachmentPoint->name = "Coupling";
  towing.hitch->permanent = follower.trailer;
  return follower;
}

/// Semi-trailer, dolly and semi-trailer, 58 t.
inline Vehicle& RoadTrain() {
  Object& root = Object::Create("RoadTrain");
  TrailerLayout semi{.mass = 28000, .axles = {{.z = -2.7f}, {.z = -4}}, .couplingPoint = {0, 1.2f, 4}};
  TrailerLayout first = semi;
  first.hitch = Vec3(0, 0.8f, -5);
  Vehicle& lead = WithBox(BuildTrailer(root, first), 10);
  Vehicle& dolly = Follower(root, lead, "Dolly",
                            {.mass = 2000,
                             .centerOfMass = {0, 0.8f, 0.2f},
                             .axles = {{.z = 0.65f}, {.z = -0.65f}},
                             .couplingPoint = {0, 0.8f, 3},
                             .coupling = Coupling::Drawbar,
                             .hitch = Vec3(0, 1.2f, 0)});
  WithBox(Follower(root, dolly, "Rear", semi), 10);
  return lead;
}

/// Puts the trailer straight behind the truck, with its coupling `offset` from the hitch.
inline void PlaceBehind(Vehicle& truck, Vehicle& trailer, Vec3 offset = {}) {
  Object& object = trailer.Owner();
  object.SetRotation(truck.Owner().Rotation());
  object.SetPosition(object.Position() + offset + truck.hitch->attachmentPoint->Position() -
                     trailer.trailer->attachmentPoint->Position());
}

inline Vehicle& Coupled(Vehicle& truck, Vehicle& trailer) {
  PlaceBehind(truck, trailer);
  truck.hitch->Attach(*trailer.trailer);
  return trailer;
}

}  // namespace korvo::Rigs
