// The game's name and pictures, as the screens show them.
#pragma once

#include "content/screens/Widgets.h"

namespace korvo::Widgets {

/// The emblem and the name in a row, `height` high.
Object& Logo(Object& parent, float height);
/// A 16 by 9 picture that fills the window whatever its shape.
ui::Image& Wallpaper(Object& parent, SpritePtr picture);
/// Darkens the bottom or the top of its parent, so that text can be read over a picture.
void Shade(Object& parent, float height, bool top = false);
/// A small turning wheel, for waits.
ui::Image& Spinner(Object& parent, float size);

}  // namespace korvo::Widgets
