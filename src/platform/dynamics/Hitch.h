// A fifth wheel or towing jaw. It draws in a trailer that is roughly in place, and keeps the rig together
// when either end is teleported or given a velocity.
#pragma once

#include "platform/dynamics/Vehicle.h"

namespace korvo {

class Joint;

class Hitch : public VehicleModule {
 public:
  Ref<Object> attachmentPoint;
  float reach = 1.5f;  ///< m over the ground within which the driver can couple
  /// A dolly or second trailer, coupled from the start.
  Ref<Trailer> permanent;
  Event<> onAttach, onDetach;

  bool Attached() const;
  Trailer* AttachedTrailer() const;
  /// The nearest free trailer that the driver could couple now.
  Trailer* TrailerInReach() const;
  /// From any distance: one out of reach is brought here. Does nothing if either is already coupled.
  void Attach(Trailer& trailer);
  void Detach();
  /// The driver's button.
  void Toggle();

 protected:
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;
  /// After the game's teleports and before the wheels.
  int Order() const override { return 90; }

 private:
  void KeepTogether();
  void Reseat();
  void MatchVelocity();
  void DrawIn();
  void ForgetReleased();

  Ref<Trailer> coupled;
  Ref<Trailer> released;  ///< passes through this vehicle until it has been left behind
  Ref<Joint> joint;
  Vec3 startOffset;   ///< m, local, from the hitch to where the trailer was picked up
  float drawnIn = 1;  ///< 0..1
  uint64_t seenTeleport = 0, seenVelocity = 0;
};

}  // namespace korvo
