/*
 * Renders both mirror cameras by hand once enough time has passed, and binds their textures only
 * while the mirrors show. The materials change only in UpdateMirror, so whoever sets internalCam
 * must call it afterwards.
 */
#include "vehicle/cab/VehicleMirrors.h"

#include "platform/render/Camera.h"

namespace korvo {

void VehicleMirrors::OnStart() {
  // Left enabled, the cameras would also draw by themselves every frame.
  leftCam->SetEnabled(false);
  rightCam->SetEnabled(false);
  UpdateMirror();
  if (mirrorEnabled) mirrorEnabled->onChanged.Add(this, &VehicleMirrors::SetEnableMirror);
}

void VehicleMirrors::UpdateMirror() {
  LeftMat->Set("_BaseMap", Showing() ? leftTexture : nullptr);
  RightMat->Set("_BaseMap", Showing() ? rightTexture : nullptr);
}

void VehicleMirrors::SwitchMirror() {
  if (mirrorEnabled) mirrorEnabled->Set(!mirrorEnabled->Value());
  UpdateMirror();
}

void VehicleMirrors::OnFrame() {
  if (Time::Scale() == 0) return;
  elapsed += Time::Delta();
  if (elapsed < 1 / renderFramerate) return;
  elapsed = 0;
  if (!Showing()) return;
  leftCam->Render();
  rightCam->Render();
}

}  // namespace korvo
