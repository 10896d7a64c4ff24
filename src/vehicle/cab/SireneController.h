// A roof beacon and its siren. The button steps through off, the beacon alone, and both.
#pragma once

#include "platform/core/Event.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace korvo {

class MeshRenderer;
namespace ui {
class Image;
}

class SireneController : public Component {
 public:
  Ref<Object> sirene;      ///< active while it sounds
  Ref<Object> giroflex;    ///< slot 1 of its first renderer is the lens
  SpritePtr icon1, icon2;  ///< the second offers the siren, while only the beacon is on
  int estadoSirene = 0;
  /// Raised when the player switches it, for the other players: whether the siren and the beacon are on.
  Event<bool, bool> onSwitched;

  void ToggleSiren();

 protected:
  void OnStart() override;

 private:
  void Apply();

  Ref<MeshRenderer> beacon;
  Ref<ui::Image> buttonImage;
};

}  // namespace korvo
