// The two rear-view displays. Their cameras draw only on request: a few times a second, and only for a
// driver who is in the cab.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/storage/Variable.h"

namespace korvo {

class Camera;

class VehicleMirrors : public Component {
 public:
  Ref<BoolVariable> mirrorEnabled;
  Ref<Camera> leftCam, rightCam;
  TexturePtr leftTexture, rightTexture;
  MaterialPtr LeftMat, RightMat;
  float renderFramerate = 15;  ///< 1/s
  bool internalCam = false;

  void UpdateMirror();
  void SwitchMirror();
  void SetEnableMirror(bool /*on*/) { UpdateMirror(); }

 protected:
  void OnCreate() override { mirrorEnabled = Assets::Load<BoolVariable>("Settings/espelhos"); }
  void OnStart() override;
  void OnFrame() override;

 private:
  bool Showing() const { return internalCam && mirrorEnabled && mirrorEnabled->Value(); }

  float elapsed = 0;  ///< s since they were last drawn
};

}  // namespace korvo
