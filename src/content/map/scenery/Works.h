// The building site of a whole zone: it merges whatever is raised or planted into batches, and remembers
// which ground is taken.
#pragma once

#include "content/map/land/Land.h"
#include "content/map/models/Site.h"
#include "content/map/scenery/Scenery.h"

namespace korvo::mapping {

/// What needs an object of its own.
struct Fixtures {
  struct Square {
    Spot spot;
    Model detailed, light;
    Plot surroundings;
  };

  std::vector<Spot> rotors;
  std::vector<Square> squares;
  std::vector<Volume> dust;  ///< where a truck gets dirty
};

class Works {
 public:
  explicit Works(const Land& land);

  const Land& land;
  const ZoneLayout& layout;
  const ZonePlan& plan;
  Random random;
  Fixtures fixtures;

  /// Runs `build` in the spot's frame.
  void Raise(const Spot& spot, const std::function<void(Site&)>& build);
  /// On the ground at that place. A tree inside the fences is solid.
  void Plant(Species species, Vec3 place, float scale = 1);
  void PlantTuft(Vec3 place, Color colour);
  /// For fields, in world space.
  MeshBuilder& Fields(Vec3 place) { return fields.At(place); }

  /// Takes the plot, unless part of it is taken already.
  bool Claim(const Plot& plot);
  bool Claimed(Vec3 place, float margin) const;

  Scenery Finish() const;

 private:
  SignSheet signs;
  MeshBuilder solid, roofs;
  Batch body, trim, night, fields, trees, farTrees, undergrowth;
  std::vector<Plot> claims;
};

/// A tree's placement, turned and sized at random about `scale`.
Mat4 Scatter(Vec3 foot, float scale, Random& random);

}  // namespace korvo::mapping
