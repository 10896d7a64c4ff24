/*
 * Takes the text of a binding apart and turns it into what the player reads. The Binding
 * constructor splits the prefix from the path, and EhEixo and Amigavel both start from it, so a
 * new kind of source begins in the prefix table. EixoIrmao works on the bare path instead.
 */
#include "controls/AcaoInput.h"

#include <map>

#include "platform/core/Text.h"

namespace korvo {
namespace {

using Source = Binding::Source;

// No text can begin with two of these, as "a-:" does not start with "a:". The constructor counts
// on that, since it does not stop at the first match.
constexpr std::pair<std::string_view, Source> kPrefixes[] = {
    {"k:", Source::Key}, {"b:", Source::Button}, {"a:", Source::Axis}, {"a-:", Source::NegativeAxis}};

// Keyed by the path without its prefix, so buttons and axes share the table.
const std::map<std::string_view, std::string_view> APELIDOS = {{"buttonSouth", "A / X"},
                                                               {"buttonEast", "B / O"},
                                                               {"buttonWest", "X / □"},
                                                               {"buttonNorth", "Y / △"},
                                                               {"leftShoulder", "LB / L1"},
                                                               {"rightShoulder", "RB / R1"},
                                                               {"leftTrigger", "LT / L2"},
                                                               {"rightTrigger", "RT / R2"},
                                                               {"leftStickPress", "L3"},
                                                               {"rightStickPress", "R3"},
                                                               {"start", "Start"},
                                                               {"select", "Select"},
                                                               {"dpad/up", "D-Pad ↑"},
                                                               {"dpad/down", "D-Pad ↓"},
                                                               {"dpad/left", "D-Pad ←"},
                                                               {"dpad/right", "D-Pad →"},
                                                               {"leftStick/x", "Analógico Esq. X"},
                                                               {"leftStick/y", "Analógico Esq. Y"},
                                                               {"rightStick/x", "Analógico Dir. X"},
                                                               {"rightStick/y", "Analógico Dir. Y"}};

}  // namespace

// "k:Space" gives Key and "Space"; text without a known prefix keeps its whole length as the path,
// with the source None. The path is a view into `text`, so the caller's string must outlive the
// Binding.
Binding::Binding(std::string_view text) : path(text) {
  for (auto [prefix, kind] : kPrefixes) {
    if (!text.starts_with(prefix)) continue;
    source = kind;
    path.remove_prefix(prefix.size());
  }
}

// Needs the prefix: a bare "leftStick/x" is no axis here.
bool EhEixo(std::string_view bind) {
  Source source = Binding(bind).source;
  return source == Source::Axis || source == Source::NegativeAxis;
}

// "leftStick/x" gives "leftStick/y" and the other way round; a path that fits neither form gives
// nothing.
std::optional<std::string> EixoIrmao(std::string_view path) {
  constexpr std::string_view kNumbered = "axis";
  if (path.ends_with("/x") || path.ends_with("/y"))
    return std::string(path.substr(0, path.size() - 1)) + (path.back() == 'x' ? 'y' : 'x');
  if (path.starts_with(kNumbered))
    if (auto number = Text::ParseInt(path.substr(kNumbered.size())))
      return std::string(kNumbered) + std::to_string(*number ^ 1);
  return {};
}

std::string Amigavel(std::string_view bind) {
  if (bind.empty()) return "None";
  const Binding binding(bind);
  auto alias = APELIDOS.find(binding.path);
  // Keys skip the aliases, so "k:select" stays "select" and is not named after the controller's
  // button. A path without an alias is shown as it is: "a:axis3" reads "axis3 (+)".
  std::string name(binding.source == Source::Key || alias == APELIDOS.end() ? binding.path : alias->second);
  return name + (binding.source == Source::Axis           ? " (+)"
                 : binding.source == Source::NegativeAxis ? " (-)"
                                                          : "");
}

}  // namespace korvo
