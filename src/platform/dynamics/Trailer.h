// Makes a vehicle towable. Unhitched, it stands level on legs that need no colliders.
#pragma once

#include "platform/dynamics/Vehicle.h"

namespace korvo {

/// A fifth wheel passes roll from one vehicle to the other; a drawbar's eye does not.
enum class Coupling { FifthWheel, Drawbar };

class Trailer : public VehicleModule {
 public:
  Ref<Object> attachmentPoint;
  Coupling coupling = Coupling::FifthWheel;
  /// They prop the front while it is unhitched.
  std::vector<Ref<Wheel>> legs;
  /// Optional looks of the legs, shown while unhitched and while hitched.
  Ref<Object> legsDown, legsUp;
  /// onDetach is also raised when a hitched trailer is destroyed.
  Event<> onAttach, onDetach;

  bool Attached() const;
  Hitch* TowedBy() const;
  /// While the hitch pulls it into place, with its brakes off.
  bool BeingDrawnIn() const { return beingDrawnIn; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  friend class Chassis;
  friend class Hitch;
  void SetTowedBy(Hitch* hitch);
  /// Brings the legs and the controllers of this and the following trailers in line with the coupling.
  void Refresh();

  Ref<Hitch> towedBy;
  bool beingDrawnIn = false;
  float couplingLoad = 0;  ///< N that it rests on a hitch
};

}  // namespace korvo
