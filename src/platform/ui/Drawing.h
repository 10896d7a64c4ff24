// Turns the screens into the renderer's triangles.
#pragma once

#include "platform/render/Overlay.h"
#include "platform/ui/Atlas.h"

namespace korvo::ui {

/// `sharpness` is output pixels per window pixel.
void DrawScreens(Overlay& overlay, Atlas& atlas, float sharpness);

}  // namespace korvo::ui
