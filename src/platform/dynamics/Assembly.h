// Makes a well-behaved truck or trailer from a few numbers. Springs, dampers, brakes, torque and gear ratios
// are derived, and the vehicle stands level at its authored height whatever it weighs or tows.
// Positions are in the root's frame, with the ground at y = 0. The caller adds colliders and looks.
#pragma once

#include <optional>

#include "platform/dynamics/Hitch.h"
#include "platform/dynamics/Trailer.h"
#include "platform/dynamics/Vehicle.h"

namespace korvo {

struct AxleLayout {
  float z = 0;  ///< m
  bool steered = false, driven = false;
  float track = 2.05f;   ///< m, between the wheels' centres; twin tyres count as one wheel
  float radius = 0.52f;  ///< m
};

struct TruckLayout {
  float mass = 8000;              ///< kg
  Vec3 centerOfMass{0, 1, 0};     ///< m; must lie between the axles
  std::vector<AxleLayout> axles;  ///< front first
  float horsepower = 440;
  float idleRpm = 600, limiterRpm = 2200;
  int gears = 12;
  float topSpeed = 130;       ///< km/h, in top gear at the limiter
  float steeringLock = 42;    ///< degrees
  float fuelCapacity = 400;   ///< litres
  float dragArea = 5;         ///< m^2, frontal area times drag coefficient
  std::optional<Vec3> hitch;  ///< m, the fifth wheel or towing jaw
};

struct TrailerLayout {
  float mass = 20000;             ///< kg
  Vec3 centerOfMass{0, 1.6f, 0};  ///< m; must lie between the coupling and the axles
  std::vector<AxleLayout> axles;  ///< front first
  Vec3 couplingPoint;             ///< m, the kingpin or drawbar eye; as high as the hitch that takes it
  Coupling coupling = Coupling::FifthWheel;
  float legsBehind = 2.4f;    ///< m from the coupling back to where it is propped while unhitched
  std::optional<Vec3> hitch;  ///< m, for a dolly or a second trailer
};

/// Adds Body, Vehicle, FuelTank, CruiseControl, FlipOver, VariableCenterOfMass and, if laid out, a Hitch
/// with its child "HitchPoint". Each axle becomes a child "Axle0", "Axle1"... at (0, 0, z) holding the mounts
/// "WheelL" and "WheelR"; each mount has a Wheel and a child "Visual" for the wheel's meshes.
Vehicle& BuildTruck(Object& root, const TruckLayout& layout);
/// Likewise with Body, Vehicle, VariableCenterOfMass and a Trailer with its child "AttachPoint1".
Vehicle& BuildTrailer(Object& root, const TrailerLayout& layout);

}  // namespace korvo
