// Generated white sprites, to be tinted. Screens repaint them at the size shown, so they are always sharp.
#pragma once

#include <functional>
#include <string>

#include "platform/render/Texture.h"

namespace korvo::ui {

/// Paints a square picture that is `side` pixels wide.
using SpritePainter = std::function<Picture(int side)>;

/// The shared sprite of that name, made on first use. `side` and `border` are its nominal pixels.
SpritePtr ScalableSprite(const std::string& name, int side, SpritePainter paint, float border = 0);
/// Null for an ordinary sprite.
const SpritePainter* PainterOf(const Sprite& sprite);

/// Nine-sliced, with corners of `radius` canvas units.
SpritePtr RoundedRect(int radius = 12);
/// The edge of a RoundedRect, `width` units thick.
SpritePtr RoundedFrame(int radius, int width);
SpritePtr Circle();
/// The edge of a Circle; `thickness` is a share of the radius.
SpritePtr Ring(float thickness);

}  // namespace korvo::ui
