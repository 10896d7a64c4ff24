// The material slots that one skin paints, on the player's vehicle or on anybody else's.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace korvo {

class Material;
class MeshRenderer;

class SkinParte : public Component {
 public:
  Ref<MeshRenderer> rend;  ///< its object's own when unset
  uint8_t index = 0;
  bool useColor = true, useTexture = true, useMetallic = false;

  void SetTexture(TexturePtr texture);
  void SetColor(Color color);
  void SetMetallic(float value);

 private:
  Material* Slot(bool used);
};

class SkinView : public Component {
 public:
  TexturePtr defaultTexture;
  std::vector<Ref<SkinParte>> partes;

  /// A picture is shown untinted.
  void ShowSkin(const TexturePtr& skin);
  void ShowDefault(Color color);
  void PreviewColor(Color value);
  void PreviewMetallic(float value);
};

}  // namespace korvo
