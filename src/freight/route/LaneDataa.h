// The directed graph of every lane in every zone, and the search for a route over it.
#pragma once

#include "platform/core/Spline.h"
#include "platform/scene/Assets.h"

namespace korvo {

class JJFrete;

class LaneDataa : public Asset {
 public:
  static constexpr char kPath[] = "Frete/LaneData";

  struct Fork {
    float saida = 1;    ///< where it leaves this lane, 0..1
    float entrada = 0;  ///< where it joins the other
    int jumpTo = -1;    ///< into `lanes`
  };
  struct Lane {
    uint16_t scene = 0;  ///< the zone
    Ref<JJFrete> place;  ///< the company whose yard it is in, if any
    Spline path;         ///< in the world, in the direction of travel
    std::vector<Fork> forks;
  };
  /// One lane of a route, and where on it the route comes in.
  struct Leg {
    int lane;
    float entry;

    bool operator==(const Leg&) const = default;
  };

  std::vector<Lane> lanes;

  /// The shortest way from any lane of one company to the start of any lane of the other; empty when there
  /// is none.
  std::vector<Leg> Route(const JJFrete& origin, const JJFrete& destination) const;
};

}  // namespace korvo
