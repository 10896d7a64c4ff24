#include "content/screens/HudWidgets.h"

#include "content/modelling/Palette.h"
#include "content/screens/HudIcons.h"
#include "content/screens/Widgets.h"
#include "platform/ui/Shapes.h"

namespace korvo {

TouchButton& HudButton(Object& parent, std::string name, const std::string& icon, float size) {
  Object& object = ui::AddRect(parent, std::move(name)).Place(Vec2(0.5f), {}, Vec2(size)).Owner();
  object.Add<ui::Image>().sprite = HudIcons::Badge(icon);
  auto& hints = object.Add<ui::LayoutHints>();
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

}  // namespace korvo
