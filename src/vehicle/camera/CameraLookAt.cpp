/*
 * Turns the camera smoothly towards the target while it stays in place, and moves it to a new post
 * once the last measured distance passes 80 m. The field of view is swapped on entry and put back
 * on exit.
 */
#include "vehicle/camera/CameraLookAt.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace korvo {

namespace {
constexpr float kFieldOfView = 40;                         // degrees
constexpr float kFarthest = 80, kAhead = 70, kHeight = 5;  // m
constexpr int kAside = 15;                                 // m
}  // namespace

void CameraLookAt::Initialize(Object& camera) { m_camera = camera.GetInChildren<Camera>(); }

void CameraLookAt::EnterMode(Object&, Object*, Vec3) {
  if (m_camera) m_fov = std::exchange(m_camera->fieldOfView, kFieldOfView);
}

void CameraLookAt::ExitMode(Object&, Object*, Vec3) {
  if (m_camera) m_camera->fieldOfView = m_fov;
}

void CameraLookAt::TickMode(Object& camera, Object* target, Vec3 targetOffset, float) {
  if (!target) return;
  Quat facing = LookRotation(target->Position() + targetOffset - camera.Position());
  camera.SetRotation(Slerp(camera.Rotation(), facing, Clamp01(damping * Time::Delta())));
  if (dist > kFarthest) {
    Vec3 post(Random::Shared().Range(-kAside, kAside), kHeight, -kAhead);
    // The half turn puts the post 70 m in front of the target. It is then at most about 72 m away,
    // so the next frame does not leap again.
    camera.SetPose(target->Position() + Euler(0, target->EulerAngles().y - 180, 0) * post, facing);
  }
  dist = Distance(camera.Position(), target->Position());
}

}  // namespace korvo
