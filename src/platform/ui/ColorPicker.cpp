/*
 * Shows one colour as hue, saturation and value, and lets the pointer change it on a square and a
 * strip. Both inputs meet in Pick, which stores the new triple, derives the colour from it and
 * raises onChanged if that differs; colours set from outside come in silently. Either way Show
 * then brings the square's hue and both markers into line with the triple.
 */
#include "platform/ui/ColorPicker.h"

#include "platform/ui/Shapes.h"

namespace korvo::ui {
namespace {

constexpr float kStripWidth = 56, kGap = 24, kMarkerSize = 34;  ///< units
constexpr int kHueSectors = 6;

// Hue 1/3 gives the fractions 1/3, 0 and 2/3, which the clamp turns into 0, 1 and 0: pure green.
// Saturation then mixes that with white, and value darkens it.
Color FromHsv(Vec3 hsv, float alpha = 1) {
  Vec3 pure = glm::clamp(glm::abs(glm::fract(hsv.x + Vec3(3, 2, 1) / 3.f) * 6.f - 3.f) - 1.f, 0.f, 1.f);
  Vec3 rgb = glm::mix(Vec3(1), pure, hsv.y) * hsv.z;
  return {rgb.r, rgb.g, rgb.b, alpha};
}

/// What the colour does not decide (the hue of grey, the saturation of black) is kept from `before`.
Vec3 ToHsv(Color c, Vec3 before) {
  float high = std::max({c.r, c.g, c.b}), spread = high - std::min({c.r, c.g, c.b});
  if (spread <= 0) return {before.x, high > 0 ? 0 : before.y, high};
  // Reds that lean to blue come out negative and Repeat brings them round: (1, 0, 0.5) gives -0.5
  // / 6, which becomes about 0.92.
  float sector = high == c.r   ? (c.g - c.b) / spread
                 : high == c.g ? 2 + (c.b - c.r) / spread
                               : 4 + (c.r - c.g) / spread;
  return {Repeat(sector / kHueSectors, 1), spread / high, high};
}

Image& AddLayer(Object& parent, std::string name) {
  return AddRect(parent, std::move(name)).Stretch().Owner().Add<Image>();
}

Rect& AddMarker(Object& parent, Vec2 size, const SpritePtr& shape) {
  Rect& marker = AddRect(parent, "Marker").Place(Vec2(0.5f), {}, size);
  for (auto [color, inset] : {std::pair(kBlack.WithAlpha(0.6f), -2.f), std::pair(kWhite, 0.f)}) {
    Image& edge = AddLayer(marker.Owner(), "Edge");
    edge.Get<Rect>()->Stretch(inset, inset, inset, inset);
    edge.sprite = shape;
    edge.color = color;
  }
  return marker;
}

}  // namespace

void ColorPicker::SetSilently(Color color) {
  // Converting an unchanged colour could shift the picked hue and saturation by rounding.
  if (color != value) hsv = ToHsv(color, hsv);
  value = color;
  Show();
}

void ColorPicker::OnCreate() {
  BuildSquare();
  BuildStrip();
  Show();
}

void ColorPicker::BuildSquare() {
  square = AddLayer(Owner(), "Shade");
  Rect& rect = square->Get<Rect>()->Stretch(0, 0, kStripWidth + kGap, 0);
  AddLayer(rect.Owner(), "Darkness").gradient = Gradient{kClear, kBlack};
  marker = AddMarker(rect.Owner(), Vec2(kMarkerSize), Ring(0.25f));
  auto follow = [this, &rect](const PointerEvent& event) {
    Pick({hsv.x, glm::clamp(rect.ToLocal(event.position) / glm::max(rect.Size(), 1.f) + 0.5f, 0.f, 1.f)});
  };
  auto& area = rect.Owner().Add<PointerArea>();
  area.onDown.Bind(*this, follow);
  area.onDrag.Bind(*this, follow);
}

void ColorPicker::BuildStrip() {
  Rect& strip = AddRect(Owner(), "Hue").Place({1, 0}, {}, {kStripWidth, 0});
  strip.anchorMax.y = 1;
  for (int sector = 0; sector < kHueSectors; ++sector) {
    Image& band = AddLayer(strip.Owner(), "Band");
    float from = static_cast<float>(sector) / kHueSectors, to = from + 1.f / kHueSectors;
    band.Get<Rect>()->anchorMin.y = from;
    band.Get<Rect>()->anchorMax.y = to;
    // The first colour is at the top, so the higher hue leads. Within a sixth of the hue circle
    // the channels change linearly, so two colours per band are enough.
    band.gradient = Gradient{FromHsv({to, 1, 1}), FromHsv({from, 1, 1})};
  }
  hueStrip = strip.Owner().Add<Slider>();
  hueStrip->vertical = true;
  hueStrip->handle = AddMarker(strip.Owner(), {kStripWidth + 12, 18}, RoundedFrame(8, 4));
  hueStrip->onChanged.Bind(*this, [this](float hue) { Pick({hue, hsv.y, hsv.z}); });
}

void ColorPicker::Pick(Vec3 newHsv) {
  hsv = newHsv;
  Color before = std::exchange(value, FromHsv(hsv, value.a));
  Show();
  // Turning the hue of a grey changes hsv but not the colour, so no event is due.
  if (value != before) onChanged.Raise(value);
}

void ColorPicker::Show() {
  // A colour may be set before OnCreate has built the parts.
  if (!square) return;
  square->gradient = Gradient{kWhite, FromHsv({hsv.x, 1, 1}), false};
  marker->anchorMin = marker->anchorMax = {hsv.y, hsv.z};
  // Silent, since the slider's onChanged leads back into Pick.
  hueStrip->SetSilently(hsv.x);
}

}  // namespace korvo::ui
