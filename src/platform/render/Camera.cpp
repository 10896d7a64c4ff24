/*
 * Chooses which cameras draw and does their lens arithmetic. Enabled cameras sit in a live list
 * that Main and TakeDue search, while Render queues a request that works without being in it.
 * TakeDue empties that queue, so a request counts for one call.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "platform/render/Graphics.h"
#include "platform/render/LiveList.h"

namespace korvo {
namespace {

std::vector<Ref<Camera>> requested;

}  // namespace

Camera* Camera::Main() {
  Camera* best = nullptr;
  // On equal priority the later camera in the list wins.
  for (Camera* camera : LiveList<Camera>::All())
    if (!camera->target && (!best || camera->priority >= best->priority)) best = camera;
  return best;
}

std::vector<Camera*> Camera::TakeDue() {
  std::vector<Camera*> due;
  for (Camera* camera : LiveList<Camera>::All())
    if (camera->target) due.push_back(camera);
  // Skips cameras that are gone, have lost their target or are already due.
  for (Camera* camera : std::exchange(requested, {}))
    if (camera && camera->target && std::ranges::find(due, camera) == due.end()) due.push_back(camera);
  return due;
}

// A 24 mm sensor at 60 degrees gives 12 / tan(30°), about 20.8 mm.
float Camera::FocalLength() const { return sensorHeight / 2 / std::tan(fieldOfView / 2 * kDegToRad); }

void Camera::SetFocalLength(float millimetres) {
  fieldOfView = 2 * std::atan2(sensorHeight / 2, millimetres) * kRadToDeg;
}

void Camera::Render() { requested.emplace_back(this); }

Mat4 Camera::Projection(float aspect) const {
  float half = orthographicSize;
  Mat4 centred = half > 0 ? glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearPlane, farPlane)
                          : glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearPlane, farPlane);
  // Clip space is two units wide, hence the factor of 2: a shift of 0.25 moves the picture by a
  // quarter of its width.
  return Compose(Vec3(-2.f * lensShift, 0)) * centred;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  Vec2 size = target ? Vec2(target->Width(), target->Height()) : Graphics::ScreenSize();
  Vec3 local = Owner().ToLocalDirection(point - Owner().Position());
  Vec4 clip = Projection(size.x / size.y) * Vec4(local, 1);
  // A point level with the camera has no projection in perspective and is put at the centre; z is
  // negative behind the camera.
  Vec2 flat = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
  return {flat * 0.5f + 0.5f, local.z};
}

void Camera::OnEnable() { LiveList<Camera>::Add(this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(this); }

}  // namespace korvo
