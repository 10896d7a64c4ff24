// The load-carrying bodies of trucks and trailers.
#pragma once

#include "content/vehicles/Rigs.h"
#include "content/vehicles/parts/Parts.h"

namespace korvo {

/// Where a body sits, in metres in its vehicle's frame.
struct Bed {
  BodyKind kind;
  float front, back;  ///< z
  float floor;        ///< y of the surface that the load stands on
  float halfWidth;
  float wall;      ///< height of the sides over the floor
  float hem;       ///< y of the lowest painted edge
  float axle = 0;  ///< z of the wheel arch of a light vehicle

  float Length() const { return front - back; }
  float Middle() const { return (front + back) / 2; }
  float Top() const { return floor + wall; }
};

/// The z of the posts along a side, front first.
inline std::vector<float> PostsOf(const Bed& bed) {
  return Spaced(bed.front - 0.04f, bed.back + 0.04f, 1.15f);
}

/// A body of the usual size for its kind, between two values of z.
Bed BedOf(BodyKind kind, float front, float back, bool onTrailer);

/// Adds the body with its paint, cargo and solids. A closed body gets cargo only if `doors` is there to
/// take the handles that open it.
void AddBody(VehicleRig& rig, const Parts& parts, const Bed& bed, const Livery& livery,
             Pair<DoorRig>* doors = nullptr);

TexturePtr BodyLivery(const Bed& bed, const Livery& livery);
/// Lays one picture over each side, the right way round. Other faces take the colours of its edge.
Model WrapBody(const Model& panels, const Bed& bed);

}  // namespace korvo
