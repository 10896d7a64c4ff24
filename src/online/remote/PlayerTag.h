// The name tag over another player's truck: the nickname and the avatar, turned the way the camera looks,
// and shown while the name-tag option is on.
#pragma once

#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/storage/Variable.h"
#include "platform/web/Web.h"

namespace korvo {

class Camera;
class WorldSprite;

class PlayerTag : public Component {
 public:
  static constexpr float kPixelsPerUnit = 100;
  static constexpr Vec2 desiredSize{0.64f, 0.64f};

  Ref<WorldSprite> rend;  ///< the tag's third child's
  Event<std::string> outName;
  Ref<BoolVariable> viewnametag;
  std::string nome, avatar;
  SpritePtr downloaded;
  Web::Request downloadAvatar;

  void SetupTag(const std::string& name, const std::string& code);
  void EnableTag(bool on) { Owner().SetActive(on); }
  void DownloadAvatar();
  void OnLoadedAvatar(const Web::PictureReply& reply);
  void AdjustSpriteSize();
  static Camera* Cam();

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  static inline Ref<Camera> _cam;
};

}  // namespace korvo
