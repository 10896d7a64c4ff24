// The look of things that lie over the road: round badges and dark glass.
#pragma once

#include "content/screens/HudLayout.h"
#include "controls/TouchButton.h"
#include "platform/ui/Label.h"

namespace korvo {

class FixedTouchField;
class JoyStick;

/// A round button with one of HudIcons' icons. Its own image is the icon, so its colour can show a state.
TouchButton& HudButton(Object& parent, std::string name, const std::string& icon,
                       float size = HudLayout::kButton);
/// Gives the object a backing of dark glass.
ui::Image& HudGlass(Object& object, int radius = 18);
/// Centred, on one line, shrinking to fit.
ui::Label& HudLabel(ui::Rect& rect, std::string text, float size);
/// The same with a text from data/texts.
ui::Label& HudCaption(ui::Rect& rect, const std::string& key, float size);
/// A picture that lets the pointer through.
ui::Image& HudPicture(ui::Rect& rect, SpritePtr sprite, Color color = kWhite);
/// Makes the control glow in that shape under the pointer and while pressed.
void HudHighlight(ui::Control& control, SpritePtr shape);
/// A screen that is up during play: always whole on the window, and deaf to the arrows and the d-pad.
Object& HudCanvas(Object& parent, std::string name, int sortOrder);

/// A HudButton with a text from data/texts under it.
TouchButton& CaptionedHudButton(Object& parent, std::string name, const std::string& icon,
                                const std::string& caption);
JoyStick& HudJoystick(Object& canvas, std::string name);
/// Covers the canvas, for looking around on foot.
FixedTouchField& HudLookArea(Object& canvas);

}  // namespace korvo
