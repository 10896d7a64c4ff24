// The screens that are up during play, with the input that they and the keys give. Other features put their
// pieces under the objects below, in the places that HudLayout.h keeps for them.
#pragma once

#include "content/screens/HudWidgets.h"

namespace korvo {

class FixedTouchField;
class JoyStick;
class TouchDrivingInput;
class TouchSceneInput;

class Hud : public Component {
 public:
  /// Builds it in the scene being built.
  static Hud& Build();

  Ref<TouchDrivingInput> input;
  Ref<TouchSceneInput> sceneInput;

  /// Holds every canvas but the on-foot ones; free to be switched off for a photo or a film.
  Ref<Object> screens;
  /// A canvas that is up in the truck and on foot.
  Ref<Object> always;
  Ref<Object> topButtons;  ///< a row in it, for HudButtons
  /// The canvas "UI", up while the truck is being driven.
  Ref<Object> driving;
  /// Every driving control. Its alpha is the opacity setting, and its object may be switched off.
  Ref<ui::Group> controls;
  /// Inside that, what the player can choose to hide.
  Ref<Object> buttons;
  Ref<Object> painelAuto;    ///< empty, for the D-N-R selector
  Ref<Object> painelManual;  ///< the shift buttons; starts off
  Ref<Object> drawer;        ///< the grid of the equipment drawer

  // These three start switched off. The look area serves both the walker and the photo camera.
  // Whoever builds those two adds a MobileInput, which carries these controls and the keys to them.
  Ref<FixedTouchField> lookArea;
  Ref<Object> walking, flying;  ///< canvases with a joystick each
  Ref<JoyStick> walkStick, flyStick;

  /// A button in the drawer, with a caption from data/texts.
  TouchButton& AddEquipment(std::string name, const std::string& icon, const std::string& caption);
};

}  // namespace korvo
