// Unlit things in the world: lines, sprites and text.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace korvo {

/// A ribbon through world points that faces the camera.
class LineRenderer : public Component {
 public:
  float width = 1;  ///< m
  Color color;

  void SetPoints(std::vector<Vec3> newPoints);
  const std::vector<Vec3>& Points() const { return points; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Vec3> points;
};

/// Centred in its object's XY plane; it reads correctly when looked at along the object's forward axis.
class WorldSprite : public Component {
 public:
  SpritePtr sprite;
  Color color;
  float pixelsPerUnit = 100;
  bool faceCamera = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// One centred line of plain text, placed as a WorldSprite is.
class WorldText : public Component {
 public:
  std::string text;
  Color color;
  float height = 0.2f;  ///< m
  bool faceCamera = false;

  /// The text as a picture, painted again when it has changed.
  Texture& Lettering();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string painted;
  TexturePtr lettering;
};

}  // namespace korvo
