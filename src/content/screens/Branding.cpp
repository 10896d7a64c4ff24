/*
 * Builds the logo, wallpaper, shade and spinner that screens place under a parent of their choice.
 * They are plain functions that assemble widgets; the two that must keep changing, the wallpaper
 * and the spinner, carry a small component that updates them frame by frame.
 */
#include "content/screens/Branding.h"

#include "content/art/Illustrations.h"
#include "content/modelling/Painter.h"
#include "platform/ui/Shapes.h"

namespace korvo::Widgets {
namespace {

class CoverParent : public Component {
 protected:
  // Takes the larger scale, so the picture covers the parent and the excess hangs over. A 2400 by
  // 1080 parent gives max(150, 120) = 150, hence 2400 by 1350.
  void OnLateFrame() override {
    Vec2 room = RectOf(*Owner().Parent()).Size(), shape(16, 9);
    RectOf(Owner()).size = shape * std::max(room.x / shape.x, room.y / shape.y);
  }
};

class Spin : public Component {
 protected:
  // Real time, 300 degrees a second: one turn takes 1.2 s.
  void OnFrame() override { Owner().Rotate(Euler(0, 0, -300 * Time::RealDelta())); }
};

}  // namespace

Object& Logo(Object& parent, float height) {
  Object& row = Row(parent, height * 0.2f, "Logo");
  Illustration(row, "Emblem", Illustrations::Emblem(), Vec2(height));
  ui::Label& name = Paragraph(row, "KORVO", height * 0.72f);
  name.bold = name.shadow = true;
  name.wrap = false;
  return row;
}

ui::Image& Wallpaper(Object& parent, SpritePtr picture) {
  ui::Image& image = Illustration(parent, "Wallpaper", std::move(picture), {1920, 1080});
  image.keepAspect = false;
  image.Owner().Add<CoverParent>();
  return image;
}

void Shade(Object& parent, float height, bool top) {
  auto& image = *Backdrop(parent, "Shade", Style::kBackdrop).Get<ui::Image>();
  image.pointerTarget = false;
  // White at the dark edge, fading to clear.
  image.gradient = {kWhite.WithAlpha(top ? 0.8f : 0), kWhite.WithAlpha(top ? 0 : 0.92f)};
  RectOf(image).Place({0, top ? 1 : 0}, {}, {0, height}).anchorMax.x = 1;
}

ui::Image& Spinner(Object& parent, float size) {
  // Three quarters of a ring, so that the turning shows; white, so that the tint below sets its
  // colour.
  auto paint = [](int side) {
    return Painter(side, side, kWhite.WithAlpha(0))
        .Arc(Vec2(side / 2.f), side * 0.4f, 0, 270, side * 0.12f, kWhite)
        .Finish();
  };
  ui::Image& wheel = Illustration(parent, "Spinner", ui::ScalableSprite("Spinner", 64, paint), Vec2(size));
  wheel.color = Style::kAccent;
  wheel.Owner().Add<Spin>();
  return wheel;
}

}  // namespace korvo::Widgets
