// The game's typeface and icons as pixels, for signs, liveries and buttons. Safe from any thread.
#pragma once

#include <string_view>

#include "platform/render/Texture.h"

namespace korvo::Font {

/// One line of white text on a transparent picture that is just wide enough, and `height` pixels high.
Picture RenderText(std::string_view text, int height, bool bold = true);
/// A white Material Design icon, by its name there ("truck", "gas-station"). An unknown name is logged as
/// an error and gives an empty square.
Picture RenderIcon(std::string_view name, int size);
/// The same as a shared sprite.
SpritePtr Icon(std::string_view name);

}  // namespace korvo::Font
