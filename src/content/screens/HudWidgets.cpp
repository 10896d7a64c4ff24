/*
 * Makes the parts that the HUD's builders share, so that buttons, labels and panels look and react
 * alike. Buttons are layered: a badge sprite takes the touch, a highlight child above it shows the
 * state, and a caption may hang below. Pictures laid on a control let touches through to it.
 */
#include "content/screens/HudWidgets.h"

#include "content/modelling/Palette.h"
#include "content/screens/HudIcons.h"
#include "content/screens/Widgets.h"
#include "controls/FixedTouchField.h"
#include "controls/JoyStick.h"
#include "platform/ui/Shapes.h"

namespace korvo {

TouchButton& HudButton(Object& parent, std::string name, const std::string& icon, float size) {
  Object& object = ui::AddRect(parent, std::move(name)).Place(Vec2(0.5f), {}, Vec2(size)).Owner();
  object.Add<ui::Image>().sprite = HudIcons::Badge(icon);
  auto& hints = object.Add<ui::LayoutHints>();
  // Minimum and preferred size are equal, so that a row or column neither squeezes the button nor
  // counts on another size.
  hints.min = hints.preferred = Vec2(size);
  auto& button = object.Add<TouchButton>();
  HudHighlight(button, ui::Circle());
  return button;
}

ui::Image& HudGlass(Object& object, int radius) { return Widgets::Round(object, HudIcons::kDisc, radius); }

ui::Label& HudLabel(ui::Rect& rect, std::string text, float size) {
  auto& label = rect.Owner().Add<ui::Label>();
  label.text = std::move(text);
  label.fontSize = size;
  // Text too long for its single line may shrink to 70 percent, for example from 30 to 21.
  label.minFontSize = size * 0.7f;
  label.align = ui::Align::Center;
  label.wrap = false;
  return label;
}

ui::Label& HudCaption(ui::Rect& rect, const std::string& key, float size) {
  ui::Label& label = HudLabel(rect, "", size);
  Caption(label, Say(key));
  return label;
}

ui::Image& HudPicture(ui::Rect& rect, SpritePtr sprite, Color color) {
  auto& image = rect.Owner().Add<ui::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.pointerTarget = false;
  return image;
}

void HudHighlight(ui::Control& control, SpritePtr shape) {
  // The state colours go to a separate child, which leaves the badge's own colours alone. The
  // shape itself is white, so it starts with a clear tint, the same as the normal state, to stay
  // unseen until the control is used.
  control.tinted = HudPicture(ui::AddRect(control.Owner(), "Highlight").Stretch(), std::move(shape));
  control.tinted->stateTint = kClear;
  control.tints = {.normal = kClear,
                   .hovered = kWhite.WithAlpha(0.16f),
                   .pressed = Palette::kAmber.WithAlpha(0.45f),
                   .disabled = kBlack.WithAlpha(0.5f)};
}

Object& HudCanvas(Object& parent, std::string name, int sortOrder) {
  Object& object = ui::AddRect(parent, std::move(name)).Owner();
  auto& canvas = object.Add<ui::Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.fit = true;
  canvas.navigable = false;
  return object;
}

JoyStick& HudJoystick(Object& canvas, std::string name) {
  Object& base = HudLayout::kJoystick.In(canvas, std::move(name));
  ui::Rect& rect = *base.Get<ui::Rect>();
  // The slot's pivot is its lower left corner. Moving the position by half the size, from (90, 90)
  // to (220, 220), makes up for the change of pivot, so the base stays in place but is now
  // measured from its centre.
  rect.position += rect.size / 2.f;
  rect.pivot = Vec2(0.5f);
  auto& ring = base.Add<ui::Image>();
  ring.sprite = HudIcons::Badge("");
  ring.color.a = 0.6f;
  HudPicture(ui::AddRect(base, "Handle").Place(Vec2(0.5f), {}, rect.size * 0.4f), ui::Circle(),
             kWhite.WithAlpha(0.7f));
  return base.Add<JoyStick>();
}

FixedTouchField& HudLookArea(Object& canvas) {
  auto& field = Widgets::Backdrop(canvas, "touchField", kClear).Add<FixedTouchField>();
  field.sensi = 0.08f;
  return field;
}

TouchButton& CaptionedHudButton(Object& parent, std::string name, const std::string& icon,
                                const std::string& caption) {
  TouchButton& button = HudButton(parent, std::move(name), icon);
  // Hangs from the button's lower edge, from 28 to 2 units below it, outside the button's own
  // size. Whatever lays such buttons out must leave that room, as the drawer's grid does.
  HudCaption(ui::AddRect(button.Owner(), "Caption").Place({0.5f, 0}, {0, -28}, {124, 26}), caption, 19);
  return button;
}

}  // namespace korvo
