/*
 * Moves the sky's object at each step to a shared Target, which SkyTarget components set as they
 * are enabled and hand on as they are disabled.
 */
#include "world/time/SkyFollow.h"

namespace korvo {

void SkyTarget::OnEnable() { SkyFollow::OnTargetEnable(*this); }
void SkyTarget::OnStart() { SkyFollow::AddTarget(*this); }
void SkyTarget::OnDisable() { SkyFollow::OnTargetDisable(*this); }
void SkyTarget::OnDestroy() { SkyFollow::RemoveTarget(*this); }

// A Vehicle target has no heir. Without a registered heir, Target stays as it was.
void SkyFollow::OnTargetDisable(const SkyTarget& target) {
  if (target.modo == TargetMode::Vehicle) return;
  TargetMode heir = target.modo == TargetMode::CameraFly ? TargetMode::Player : TargetMode::Vehicle;
  if (auto found = std::ranges::find(Targets, heir, &SkyTarget::modo); found != Targets.end())
    Target = (*found)->Owner();
}

void SkyFollow::OnStep() {
  if (Target) Owner().SetPosition(Target->Position());
}

}  // namespace korvo
