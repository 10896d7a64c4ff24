// The names of the keys. They go by position, so "W" drives forward on every keyboard layout.
#pragma once

#include <optional>
#include <string_view>

namespace korvo::Keys {

/// Positions in Input::KeyNames.
std::optional<size_t> Find(std::string_view name);
std::optional<size_t> FindByScancode(int scancode);

}  // namespace korvo::Keys
