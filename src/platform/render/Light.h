// The sun and local lamps. Suns and spots shine along their object's forward axis.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace korvo {

enum class Shadows { Off, Hard, Soft };

class Light : public Component {
 public:
  enum class Kind { Sun, Point, Spot };

  Kind kind = Kind::Point;
  Color color;
  /// A sun is about 1. Lamps fall off with the square of the distance: a street lamp is about 350,
  /// a headlight about 4000, a cab light about 2. Lamps light only the cameras that see their layer.
  float intensity = 1;
  float range = 10;                           ///< m
  float spotAngle = 60, innerSpotAngle = 30;  ///< degrees, whole cone
  Shadows shadows = Shadows::Off;             ///< suns only

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// The glare of a lamp; it fades while the lamp is hidden from the camera.
class Flare : public Component {
 public:
  TexturePtr look;  ///< a soft star when empty
  Color color;
  float intensity = 1;
  float size = 1;           ///< m across, seen from close by
  bool directional = true;  ///< seen only from in front of its object
  /// It fades out on the way there, and is gone beyond; 0 for no limit.
  float fadeDistance = 0;  ///< m
  /// At this distance it is drawn at half the size that it has close by; 0 for no shrinking.
  float shrinkDistance = 0;  ///< m

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace korvo
