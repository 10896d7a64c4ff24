// What the chat does with a line's text: colour codes become the label's colour tags, and a line that
// starts with a slash is a command for this device alone.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

namespace ColorFormatter {

struct ColorCode {
  char32_t code;
  const char* color;
};
/// By code character; there is no code 0, and letters are lower case only.
inline constexpr std::array<ColorCode, 15> ColorCodes = {{
    {U'1', "#0000AA"},
    {U'2', "#00AA00"},
    {U'3', "#00AAAA"},
    {U'4', "#AA0000"},
    {U'5', "#AA00AA"},
    {U'6', "#FFAA00"},
    {U'7', "#AAAAAA"},
    {U'8', "#555555"},
    {U'9', "#5555FF"},
    {U'a', "#55FF55"},
    {U'b', "#55FFFF"},
    {U'c', "#FF5555"},
    {U'd', "#FF55FF"},
    {U'e', "#FFFF55"},
    {U'f', "#FFFFFF"},
}};
/// The colour of a code character in ColorCodes, or null.
const char* ColorOf(char32_t code);
/// "§" and a code open that colour, and one "</color>" closes the line when any was opened; everything
/// else, a lone "§" included, is copied.
std::string Format(const std::string& text);

}  // namespace ColorFormatter

namespace Comandos {

using Action = std::function<void(const std::vector<std::string>& arguments)>;
struct Command {
  const char* name;
  Action action;
};
/// Names compare without regard to case.
const std::vector<Command>& _AAA();

bool IsCommand(std::string_view text);
/// Runs a line that IsCommand; a line that names no command does nothing.
void Run(std::string_view line);

}  // namespace Comandos

}  // namespace korvo
