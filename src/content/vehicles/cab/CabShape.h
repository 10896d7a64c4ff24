// The measurements of each kind of cab, in metres from the ground under the first axle.
#pragma once

#include <optional>

#include "content/vehicles/parts/Lamps.h"
#include "content/vehicles/parts/Shell.h"

namespace korvo {

struct Grille {
  float halfWidth, bottom, top;
  float radius;  ///< of its corners
  int bars;
  bool upright = false;  ///< slats, where the others have a mesh
};

struct Bumper {
  float halfWidth, bottom, top, front;
  float wrap;  ///< how far its ends reach back
};

struct CabShape {
  Shell body;
  std::optional<Shell> bonnet;         ///< a narrow one, between separate wings
  Outline wing;                        ///< the wings' top line, (z, y) from the front
  float floor, belt, header, ceiling;  ///< heights; the windows lie between belt and header
  float wheelRadius = 0.52f;
  float wheelReach;   ///< to the front tyres' outer walls
  float cockpit = 1;  ///< the size of the driver's surroundings against a truck's
  std::vector<Grille> grilles;
  float badge;  ///< the height of the make's name
  Bumper bumper;
  LampPlan lamps;

  const Shell& Nose() const { return bonnet ? *bonnet : body; }
  Shell::Level Waist() const { return body.LevelAt(belt); }
  float Roof() const { return body.Levels().back().y; }
  float Back() const { return Waist().back; }
  bool OverEngine() const { return Waist().front > 0; }
  bool Light() const { return cockpit < 1; }
  Vec3 Eye() const;
  Shell::Arch WheelArch() const { return {0, wheelRadius, wheelRadius * 1.22f}; }
  Shell::Area Windscreen() const { return {-3.7f, 3.7f, belt, header}; }
  /// On the right.
  Shell::Area DoorWindow() const { return {4.6f, Shell::kDoorEnd, belt, header}; }
};

const CabShape& ShapeOf(CabKind kind);

}  // namespace korvo
