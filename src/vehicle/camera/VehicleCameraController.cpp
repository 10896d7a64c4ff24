/*
 * Hands each late frame to one of three camera modes. A switch is only a write to mode;
 * OnLateFrame compares it with m_prevMode, exits the old mode and enters the new one, so switches
 * happen at one point in the frame. Nothing is ticked before OnTruckSpawn has filled the list.
 */
#include "vehicle/camera/VehicleCameraController.h"

#include "platform/input/Input.h"

namespace korvo {

void VehicleCameraController::OnTruckSpawn(Object& truck) {
  target = truck.Find("CameraPos/2");
  // Must follow the order of Mode, whose values ModeOf uses as indices.
  m_cameraModes = {&attachTo, &mouseOrbit, &lookAt};
  for (CameraMode* each : m_cameraModes) each->Initialize(Owner());
  Enter();
}

void VehicleCameraController::Enter() {
  ModeOf(mode).EnterMode(Owner(), target, m_targetOffset);
  ModeOf(mode).Reset(Owner(), target, m_targetOffset);
  m_prevMode = mode;
}

void VehicleCameraController::OnLateFrame() {
  if (!target || m_cameraModes.empty()) return;
  if (Input::KeyDown(changeCameraKey)) NextCameraMode();
  if (mode != m_prevMode) {
    ModeOf(m_prevMode).ExitMode(Owner(), target, m_targetOffset);
    Enter();
  }
  ModeOf(mode).TickMode(Owner(), target, m_targetOffset, z);
}

void VehicleCameraController::OnDisable() {
  if (m_cameraModes.empty()) return;
  ResetCamera();
  ModeOf(mode).ExitMode(Owner(), target, m_targetOffset);
}

void VehicleCameraController::TrailerMenu(Object& trailer) {
  mode = Mode::MouseOrbit;
  target = trailer;
  ResetZoom();
}

void VehicleCameraController::NextCameraMode() {
  // The frame is noted even when the step is refused, and a second call in it does nothing.
  if (std::exchange(steppedAt, Time::FrameCount()) == Time::FrameCount() || !Enabled()) return;
  int next = static_cast<int>(mode) + 1;
  mode = static_cast<Mode>(next < std::ssize(m_cameraModes) ? next : 0);
}

void VehicleCameraController::ModoCameraInterna() {
  if (mode != Mode::LookAt) mode = mode == Mode::AttachTo ? Mode::MouseOrbit : Mode::AttachTo;
}

void VehicleCameraController::ModeCamera(int modeIndex) {
  // Before a truck has spawned the list is empty, so each index is refused.
  if (modeIndex >= 0 && modeIndex < std::ssize(m_cameraModes)) mode = static_cast<Mode>(modeIndex);
}

void VehicleCameraController::SetCamera() {
  Object* truck = Object::FindByTag("Player");
  if (!truck) return;
  target = truck;
  // The mode itself has not changed, so OnLateFrame would not enter it again for the new target.
  if (mode == Mode::AttachTo) attachTo.EnterMode(Owner(), truck, {});
}

void VehicleCameraController::ResetCamera() {
  if (Enabled() && !m_cameraModes.empty()) ModeOf(mode).Reset(Owner(), target, m_targetOffset);
  mode = Mode::MouseOrbit;
}

void VehicleCameraController::ResetZoom() { mouseOrbit.distance = 13; }

}  // namespace korvo
