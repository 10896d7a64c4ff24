/*
 * Maps key names and SDL scancodes to one shared index. A single table, built on first use and
 * constant afterwards, holds the names in order, and both lookups return a position in that list
 * or nothing. A key event can thus go from scancode to index to name.
 */
#include "platform/input/Keys.h"

#include <SDL_scancode.h>

#include <unordered_map>

#include "platform/input/Input.h"

namespace korvo {
namespace {

struct KeyTable {
  std::vector<std::string> names;
  std::unordered_map<int, size_t> byScancode;
  std::unordered_map<std::string_view, size_t> byName;

  KeyTable() {
    AddRun(SDL_SCANCODE_RETURN, {"Enter", "Escape", "Backspace", "Tab", "Space", "Minus", "Equals",
                                 "LeftBracket", "RightBracket", "Backslash"});
    // A run has to follow SDL's numbering without a gap. Backslash is 49 and Semicolon is 51, so a
    // new run starts here; continuing the first would shift each later name by one.
    AddRun(SDL_SCANCODE_SEMICOLON,
           {"Semicolon", "Quote", "Backquote", "Comma", "Period", "Slash", "CapsLock"});
    for (char letter = 'A'; letter <= 'Z'; ++letter) AddRun(SDL_SCANCODE_A + letter - 'A', {{letter}});
    // SDL places 0 after 9, so i = 9 gives (9 + 1) % 10 = 0, hence Digit0.
    for (int i = 0; i < 10; ++i) AddRun(SDL_SCANCODE_1 + i, {"Digit" + std::to_string((i + 1) % 10)});
    AddRun(SDL_SCANCODE_LCTRL, {"LeftCtrl", "LeftShift", "LeftAlt", "LeftMeta", "RightCtrl", "RightShift",
                                "RightAlt", "RightMeta"});
    AddRun(SDL_SCANCODE_PRINTSCREEN,
           {"PrintScreen", "ScrollLock", "Pause", "Insert", "Home", "PageUp", "Delete", "End", "PageDown",
            "RightArrow", "LeftArrow", "DownArrow", "UpArrow", "NumLock", "NumpadDivide", "NumpadMultiply",
            "NumpadMinus", "NumpadPlus", "NumpadEnter"});
    for (int i = 0; i < 10; ++i) AddRun(SDL_SCANCODE_KP_1 + i, {"Numpad" + std::to_string((i + 1) % 10)});
    AddRun(SDL_SCANCODE_KP_PERIOD, {"NumpadPeriod", "OEM1", "ContextMenu"});
    for (int i = 0; i < 12; ++i) AddRun(SDL_SCANCODE_F1 + i, {"F" + std::to_string(i + 1)});
    // The map's keys are views into the strings of names, so this waits until the list is
    // complete: a push_back that reallocates would leave earlier views dangling.
    for (size_t i = 0; i < names.size(); ++i) byName[names[i]] = i;
  }

  /// Keys with consecutive scancodes.
  void AddRun(int scancode, std::initializer_list<std::string> run) {
    for (const std::string& name : run) {
      byScancode[scancode++] = names.size();
      names.push_back(name);
    }
  }
};

const KeyTable& Table() {
  static const KeyTable table;
  return table;
}

template <class Index, class Key>
std::optional<size_t> Look(const Index& index, Key key) {
  auto found = index.find(key);
  return found == index.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

const std::vector<std::string>& Input::KeyNames() { return Table().names; }
std::optional<size_t> Keys::Find(std::string_view name) { return Look(Table().byName, name); }
std::optional<size_t> Keys::FindByScancode(int scancode) { return Look(Table().byScancode, scancode); }

}  // namespace korvo
