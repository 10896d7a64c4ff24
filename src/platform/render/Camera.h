// A view of the world along its object's forward axis.
#pragma once

#include <optional>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace korvo {

class Camera : public Component {
 public:
  /// The live camera without a target that has the highest priority; it fills the window.
  static Camera* Main();

  int priority = 0;
  float fieldOfView = 60;                   ///< degrees, vertical
  float nearPlane = 0.1f, farPlane = 2500;  ///< m
  float orthographicSize = 0;               ///< m, half the height seen; 0 for perspective
  Vec2 lensShift;           ///< in picture widths and heights; positive moves the view right and up
  float sensorHeight = 24;  ///< mm
  LayerMask cullingMask = kAllLayers;
  /// Drawn behind everything in place of the sky, without haze.
  std::optional<Color> background;
  bool shadows = true;  ///< costs a shadow map of its own, so mirrors do without
  /// A live camera with a target draws into it every frame.
  TexturePtr target;

  /// The field of view as a lens on the sensor, in mm.
  float FocalLength() const;
  void SetFocalLength(float millimetres);
  /// Draws into the target once, at the end of this frame, even while disabled.
  void Render();
  /// x and y are 0..1 inside the view; z is the distance ahead in metres.
  Vec3 WorldToViewport(Vec3 point) const;
  /// From the camera's own space to clip space, for a picture `aspect` times as wide as high.
  Mat4 Projection(float aspect) const;

  /// For the renderer: the cameras that draw into their targets this frame. Forgets the Render requests.
  static std::vector<Camera*> TakeDue();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace korvo
