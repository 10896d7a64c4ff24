// The camera rig that follows the player's truck, in one of three modes. The camera is on or under its
// object.
#pragma once

#include "platform/scene/Component.h"
#include "vehicle/camera/CameraAttachTo.h"
#include "vehicle/camera/CameraLookAt.h"
#include "vehicle/camera/CameraMouseOrbit.h"

namespace korvo {

class VehicleCameraController : public Component {
 public:
  enum class Mode { AttachTo, MouseOrbit, LookAt };

  Mode mode = Mode::MouseOrbit;  ///< a change takes effect at its next frame
  Ref<Object> target;
  std::string changeCameraKey = "C";
  float z = 0;  ///< degrees of roll
  CameraAttachTo attachTo;
  CameraMouseOrbit mouseOrbit;
  CameraLookAt lookAt;

  void OnTruckSpawn(Object& truck);
  /// Orbits a trailer in the garage.
  void TrailerMenu(Object& trailer);
  /// At most one step a frame, because one press may arrive as a key, an action and a button.
  void NextCameraMode();
  /// Between the cab and the orbit.
  void ModoCameraInterna();
  void ModeCamera(int modeIndex);
  /// Follows the truck's origin.
  void SetCamera();
  void ResetCamera();
  void ResetZoom();

 protected:
  void OnStart() override { attachTo.menuCamera = mouseOrbit.cameraMenu; }
  void OnLateFrame() override;
  void OnDisable() override;
  /// Before whatever follows the camera.
  int Order() const override { return -10; }

 private:
  CameraMode& ModeOf(Mode which) { return *m_cameraModes.at(static_cast<size_t>(which)); }
  void Enter();

  std::vector<CameraMode*> m_cameraModes;  ///< empty until a truck has spawned
  Mode m_prevMode = Mode::AttachTo;
  Vec3 m_targetOffset;
  int64_t steppedAt = -1;  ///< frame
};

}  // namespace korvo
