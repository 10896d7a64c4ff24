// Locates the player's trailer, and moves it about.
#pragma once

#include "platform/scene/Component.h"
#include "vehicle/ReboqueEnum.h"

namespace korvo {

class Body;

class FindCarga : public Component {
 public:
  /// The newest trailer, hitched or not.
  static inline Ref<FindCarga> Current;

  Ref<Body> Main;           ///< the one that hitches to the truck
  Ref<Body> Dolly1, Rear1;  ///< of a road train
  ReboqueEnum Tiggo = ReboqueEnum::Nenhum;
  Ref<Object> AttachPoint;

  // Each does nothing without a current trailer.
  static void SetPosRot(Vec3 position, Quat rotation);
  static void SetAllKinematic(bool on);
  static void UpdateVelocity(Vec3 velocity);
  static void InvokeResetTrailer();
  static void DestroyTrailer();

  /// Puts the dolly and the rear trailer straight behind the main body.
  void ResetTrailer();
  void EnableKinematic(bool on);

 protected:
  void OnCreate() override;

 private:
  Vec3 Dolly1Local, Rear1Local;
  Quat Rear1LocalRot;
};

}  // namespace korvo
