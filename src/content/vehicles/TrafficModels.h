// The cars and lorries that share the road: cheap models, without physics.
#pragma once

#include <vector>

#include "content/vehicles/Rigs.h"

namespace korvo {

enum class TrafficKind { Hatchback, Saloon, Pickup, Minibus, BoxLorry, FarmLorry, Tractor, SemiTrailer };
inline constexpr int kTrafficColors = 8;

struct TrafficRig {
  /// Slot 0 is the paint, whose colour is its "_BaseColor".
  MeshRenderer* body = nullptr;
  /// A box's lettered sides, with one of TrafficLiveries() as the "_BaseMap" of slot 0; otherwise null.
  MeshRenderer* livery = nullptr;
  /// Children of the root, front first, left before right; they spin about X.
  std::vector<Object*> wheels;
  float wheelRadius = 0;       ///< m
  LampRig lamps;               ///< low beams (not on the trailer), brake lamps and blinkers
  Object* coupling = nullptr;  ///< the tractor's fifth wheel or the trailer's kingpin
  Bounds bounds;
};

/// The origin is on the ground, midway along it. `color` is any number; there are kTrafficColors.
TrafficRig BuildTrafficModel(Object& root, TrafficKind kind, int color);
const std::vector<TexturePtr>& TrafficLiveries();

}  // namespace korvo
