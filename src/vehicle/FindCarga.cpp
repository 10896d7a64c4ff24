/*
 * OnCreate makes the newest trailer Current and records where its dolly and rear body rest. The
 * static calls act on Current, and ResetTrailer restores the recorded places.
 */
#include "vehicle/FindCarga.h"

#include "platform/physics/Body.h"
#include "vehicle/TransformExtensions.h"

namespace korvo {

void FindCarga::OnCreate() {
  Current = this;
  // Read at creation, before driving can bend the train; a later reading would record a bent pose
  // as the rest pose.
  if (Dolly1) Dolly1Local = Dolly1->Owner().LocalPosition();
  if (Rear1) {
    Rear1Local = Rear1->Owner().LocalPosition();
    Rear1LocalRot = Rear1->Owner().LocalRotation();
  }
  AttachPoint = TransformExtensions::FindDeepChild(Owner(), "AttachPoint1");
}

void FindCarga::SetPosRot(Vec3 position, Quat rotation) {
  if (Current) Current->Main->Owner().SetPose(position, rotation);
}

void FindCarga::SetAllKinematic(bool on) {
  if (!Current) return;
  for (Body* body : Current->Owner().GetAllInChildren<Body>()) body->SetKinematic(on);
}

void FindCarga::UpdateVelocity(Vec3 velocity) {
  if (Current) Current->Main->SetVelocity(velocity);
}

void FindCarga::InvokeResetTrailer() {
  if (Current) Current->ResetTrailer();
}

void FindCarga::DestroyTrailer() {
  if (Current) Current->Main->Owner().Destroy();
}

void FindCarga::ResetTrailer() {
  // When the dolly is itself the main body, resetting it would undo the pose that SetPosRot gave
  // it.
  if (Dolly1 && Dolly1.Get() != Main.Get()) {
    Dolly1->Owner().SetLocalPosition(Dolly1Local);
    Dolly1->Owner().SetLocalRotation({});
  }
  if (Rear1) {
    Rear1->Owner().SetLocalPosition(Rear1Local);
    Rear1->Owner().SetLocalRotation(Rear1LocalRot);
  }
}

// Reaches only the three named bodies, where SetAllKinematic takes every body under the object.
void FindCarga::EnableKinematic(bool on) {
  for (Body* body : {Main.Get(), Dolly1.Get(), Rear1.Get()})
    if (body) body->SetKinematic(on);
}

}  // namespace korvo
