/*
 * Edits one line of text in the single field that has the keyboard. `text` holds the whole string
 * encoded, while caret and anchor count decoded characters, so an edit decodes, changes and
 * encodes again. A change of `text` ends in MoveCaret without selecting, which keeps both
 * positions inside it. Arrange puts just the visible part into the label, so measurements must use
 * `text` and not the label's.
 */
#include "platform/ui/TextField.h"

#include "platform/core/Text.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RichText.h"

namespace korvo::ui {
namespace {

constexpr float kCaretWidth = 3;      ///< units
constexpr double kBlinkPeriod = 1.1;  ///< s
constexpr float kSelectionAlpha = 0.3f;
/// Of a field without a limit of its own, against a paste of something enormous.
constexpr int kLongestText = 16384;

Ref<TextField> active;

/// The distance of every gap between characters from the start of the text, in units.
std::vector<float> GapsOf(const std::string& text, const Label& label) {
  // Advances of 10 and 12 give 0, 10 and 22. Callers index this by caret position, counting one
  // glyph for each character.
  std::vector<float> gaps{0};
  for (const Glyph& glyph : Shape(text, label.fontSize, label.bold, false))
    gaps.push_back(gaps.back() + glyph.advance);
  return gaps;
}

std::u32string Printable(std::string_view text) {
  std::u32string characters = Text::Decode(text);
  // Line breaks and tabs go too, which keeps a paste on one line.
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
  return characters;
}

}  // namespace

TextField::TextField() {
  onDown.Bind(*this, [this](const PointerEvent& event) {
    size_t position = PositionAt(event.position);
    bool wasEditing = Editing();
    BeginEditing();
    // The first press only starts editing, with the caret at the end. Later ones place the caret,
    // unless the pointer is a pretend one.
    if (wasEditing && event.pointer != kPretendPointer) MoveCaret(position, Input::ShiftHeld());
  });
  onDrag.Bind(*this, [this](const PointerEvent& event) {
    if (Distance(event.position, event.pressPosition) > kCaretWidth)
      MoveCaret(PositionAt(event.position), true);
  });
}

TextField* TextField::Active() { return active; }
bool TextField::Editing() const { return active == this; }

void TextField::BeginEditing() {
  if (Editing() || !Usable()) return;
  // The old field must end first: its EndEditing does nothing once `active` has changed, and its
  // SetTyping(false) would undo the call below.
  if (active) active->EndEditing();
  active = this;
  Focus::Set(this);
  Input::SetTyping(true);
  MoveCaret(SIZE_MAX, false);
}

void TextField::EndEditing() {
  if (!Editing()) return;
  active = nullptr;
  if (Focus::Current() == this) Focus::Set(nullptr);
  Input::SetTyping(false);
}

void TextField::Set(const std::string& value) {
  std::string before = text;
  SetSilently(value);
  // Listeners get a copy, so one that calls Set again does not change the string that is being
  // passed around.
  if (text != before) onChanged.Raise(std::string(text));
}

void TextField::SetSilently(const std::string& value) {
  std::string allowed =
      Text::CutUtf16(Text::Encode(Printable(value)), characterLimit > 0 ? characterLimit : kLongestText);
  // Setting the same text again leaves caret and selection alone.
  if (std::exchange(text, allowed) != allowed) MoveCaret(SIZE_MAX, false);
  if (label) label->text = text;
}

void TextField::MoveCaret(size_t position, bool select) {
  // Callers pass SIZE_MAX for the end of the text.
  caret = std::min(position, Text::Decode(text).size());
  if (!select) anchor = caret;
  caretMovedAt = Time::RealNow();
}

void TextField::Type(std::string_view typed) {
  std::u32string characters = Text::Decode(text);
  size_t from = std::min(caret, anchor);
  characters.erase(from, std::max(caret, anchor) - from);
  size_t limit = characterLimit > 0 ? characterLimit : kLongestText;
  // The min keeps the unsigned difference from wrapping. With a limit of 5 and "ell" selected in
  // "hello", 2 units remain, so typing "abcd" adds "abc", gives "habco" and leaves the caret at 4.
  size_t room = limit - std::min(limit, Text::Utf16Length(Text::Encode(characters)));
  std::u32string added = Text::Decode(Text::CutUtf16(Text::Encode(Printable(typed)), room));
  std::string before = std::exchange(text, Text::Encode(characters.insert(from, added)));
  MoveCaret(from + added.size(), false);
  if (text != before) onChanged.Raise(std::string(text));
}

void TextField::PressKey(std::string_view key) {
  size_t left = caret - (caret > 0), right = caret + 1;
  // Without Shift, an arrow drops the selection and goes to its edge instead of moving one
  // further.
  bool select = Input::ShiftHeld(), collapse = caret != anchor && !select;
  if (Input::CtrlHeld()) PressShortcut(key);
  if (key == "LeftArrow") MoveCaret(collapse ? std::min(caret, anchor) : left, select);
  if (key == "RightArrow") MoveCaret(collapse ? std::max(caret, anchor) : right, select);
  if (key == "Home" || key == "End") MoveCaret(key == "Home" ? 0 : SIZE_MAX, select);
  if (key == "Backspace" || key == "Delete") {
    // Selects one character for Type to remove: with the caret at 3 in "abcd", Backspace removes
    // "c". Backspace at the start or Delete at the end selects nothing, so the text stays.
    if (caret == anchor) MoveCaret(key == "Backspace" ? left : right, true);
    Type("");
  }
  if (key == "Escape") EndEditing();
  if (key == "Enter" || key == "NumpadEnter") {
    const std::string submitted = text;
    EndEditing();  // first, so that a listener can carry on with BeginEditing
    onSubmit.Raise(submitted);
  }
}

void TextField::PressShortcut(std::string_view key) {
  if (key == "A") {
    MoveCaret(0, false);
    MoveCaret(SIZE_MAX, true);
  }
  if ((key == "C" || key == "X") && caret != anchor) {
    size_t from = std::min(caret, anchor);
    Input::SetClipboard(Text::Encode(Text::Decode(text).substr(from, std::max(caret, anchor) - from)));
    if (key == "X") Type("");
  }
  // Pasting through Type applies the same filter and limit as typing.
  if (key == "V") Type(Input::Clipboard());
}

size_t TextField::PositionAt(Vec2 screenPoint) const {
  const Rect* box = label ? label->Get<Rect>() : nullptr;
  if (!box) return SIZE_MAX;
  std::vector<float> gaps = GapsOf(text, *label);
  float indent = std::max(0.f, box->Size().x - gaps.back()) * AlignShares(label->align).x;
  float x = box->ToLocal(screenPoint).x + box->pivot.x * box->Size().x - indent +
            gaps[std::min(firstShown, gaps.size() - 1)];
  // Picks the nearest gap: 15 among 0, 10 and 22 gives 1.
  return std::ranges::min_element(gaps, {}, [x](float gap) { return std::abs(gap - x); }) - gaps.begin();
}

void TextField::Arrange() {
  Control::Arrange();
  if (placeholder) placeholder->Owner().SetActive(text.empty());
  if (!label || !label->Get<Rect>()) return;
  const std::vector<float> gaps = GapsOf(text, *label);
  const float width = label->Get<Rect>()->Size().x;

  // The label gets only the characters that fit, scrolled to keep the caret among them.
  firstShown = Editing() ? std::min(firstShown, caret) : 0;
  while (Editing() && firstShown < caret && gaps[caret] - gaps[firstShown] > width) ++firstShown;
  while (firstShown > 0 && gaps.back() - gaps[firstShown - 1] <= width) --firstShown;
  // With eight characters of 20 units, a width of 100 and the caret at 8, firstShown has become 3,
  // and end stays 8 because 160 - 60 just fits.
  size_t end = gaps.size() - 1;
  while (end > firstShown && gaps[end] - gaps[firstShown] > width) --end;
  label->text = Text::Encode(Text::Decode(text).substr(firstShown, end - firstShown));
  label->richText = label->wrap = false;
  label->minFontSize = 0;

  // Makes x count from the box's left edge. In that example indent is -60, so the caret's gap of
  // 160 lands on 100. The clamp cuts a selection off where the visible characters end.
  float indent = (width - gaps[end] + gaps[firstShown]) * AlignShares(label->align).x - gaps[firstShown];
  auto x = [&](size_t position) { return indent + gaps[std::clamp(position, firstShown, end)]; };
  // Lit for the first 0.55 s after each move, so the caret stays visible while it travels.
  bool lit = std::fmod(Time::RealNow() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2;
  ShowMark(caretMark, "Caret", Editing() && lit, x(caret), x(caret) + kCaretWidth, 1);
  ShowMark(selectionMark, "Selection", Editing() && caret != anchor, x(std::min(caret, anchor)),
           x(std::max(caret, anchor)), kSelectionAlpha);
}

// Makes the mark on first use as a child of the label, and hides it by alpha 0 while the object
// stays active.
void TextField::ShowMark(Ref<Image>& mark, const char* name, bool shown, float from, float to, float alpha) {
  if (!mark) {
    mark = AddRect(label->Owner(), name).Owner().Add<Image>();
    mark->pointerTarget = false;
  }
  mark->color = label->color.WithAlpha(shown ? alpha : 0);
  mark->Get<Rect>()->Place({0, 1 - AlignShares(label->align).y}, {from, 0},
                           {to - from, label->fontSize * Typeface::kLineHeight});
}

}  // namespace korvo::ui
