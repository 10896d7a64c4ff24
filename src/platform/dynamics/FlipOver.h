// Puts an overturned rig back on its wheels when the driver asks.
#pragma once

#include "platform/dynamics/Vehicle.h"

namespace korvo {

class FlipOver : public VehicleModule {
 public:
  float tiltLimit = 35;  ///< degrees from upright

  /// Whether the vehicle or anything it tows has come to rest beyond the limit.
  bool Overturned() const;
  /// Does nothing unless it is overturned.
  void Recover();
};

}  // namespace korvo
