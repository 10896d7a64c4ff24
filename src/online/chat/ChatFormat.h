// What the chat does with a line's text: colour codes become the label's colour tags, and a line that
// starts with a slash is a command for this device alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

namespace ColorFormatter {

/// By code character; there is no code 0, and letters are lower case only.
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
