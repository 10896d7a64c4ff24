#include "content/screens/HudWidgets.h"

#include "content/modelling/Palette.h"
#include "content/screens/HudIcons.h"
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

ui::Image& HudGlass(Object& object, int radius) {
  auto& glass = object.Add<ui::Image>();
  glass.sprite = ui::RoundedRect(radius);
  glass.color = Color::Hex(0x0B0E12, 0.74f);
  return glass;
}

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
  return HudLabel(rect, key, size);
}

ui::Slider& HudSlider(Object& parent, std::string name) {
  Object& object = ui::AddRect(parent, std::move(name)).Owner();
  object.Add<ui::Image>().color = kClear;
  auto& hints = object.Add<ui::LayoutHints>();
  hints.min = {100, 44};
  hints.flexible.x = 1;
  Object& track = HudPicture(ui::AddRect(object, "Track").Stretch(18, 17, 18, 17), ui::RoundedRect(5),
                             kWhite.WithAlpha(0.25f))
                      .Owner();
  auto& slider = object.Add<ui::Slider>();
  slider.fill = ui::AddRect(track, "Fill").Stretch();
  HudPicture(*slider.fill, ui::RoundedRect(5), Palette::kAmber);
  slider.handle = ui::AddRect(track, "Handle").Place(Vec2(0.5f), {}, Vec2(34));
  slider.tinted = HudPicture(*slider.handle, ui::Circle());
  return slider;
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
