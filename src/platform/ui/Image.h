// The visible parts of a screen. An object shows one graphic, under those of its children.
#pragma once

#include <optional>

#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"

namespace korvo::ui {

class Graphic : public Component {
 public:
  Color color;
  /// Takes the pointer, even when transparent.
  bool pointerTarget = true;
  /// Multiplies the colour; controls set it to show their state.
  Color stateTint;
};

/// Two colours blended across a graphic; they multiply its own.
struct Gradient {
  Color from, to;
  bool vertical = true;  ///< top to bottom, otherwise left to right
};

/// A sprite, nine-sliced when it has a border, or a plain colour without one.
class Image : public Graphic {
 public:
  SpritePtr sprite;
  bool keepAspect = false;
  float borderScale = 1;  ///< canvas units per pixel of the border
  float fill = 1;         ///< the share shown, from the left
  std::optional<Gradient> gradient;
};

}  // namespace korvo::ui
