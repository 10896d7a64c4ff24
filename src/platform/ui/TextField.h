// One line of text to type in, with caret, selection and paste.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo::ui {

class TextField : public Control {
 public:
  TextField();

  Ref<Label> label;        ///< shows what is typed
  Ref<Label> placeholder;  ///< shown while empty
  int characterLimit = 0;  ///< UTF-16 units; 0 for none
  Event<const std::string&> onChanged;
  /// Enter was pressed.
  Event<const std::string&> onSubmit;

  const std::string& Text() const { return text; }
  void Set(const std::string& value);
  void SetSilently(const std::string& value);
  bool Editing() const;
  void BeginEditing();
  void EndEditing();

  /// The field that has the keyboard, if any.
  static TextField* Active();
  /// For the screens' system, which hands the keyboard's events to the active field.
  void Type(std::string_view typed);
  void PressKey(std::string_view key);

 protected:
  void OnDisable() override { EndEditing(); }
  void Arrange() override;

 private:
  void MoveCaret(size_t position, bool select);
  void PressShortcut(std::string_view key);
  size_t PositionAt(Vec2 screenPoint) const;
  void ShowMark(Ref<Image>& mark, const char* name, bool shown, float from, float to, float alpha);

  std::string text;
  size_t caret = 0, anchor = 0;  ///< characters; the selection lies between them
  size_t firstShown = 0;         ///< characters scrolled out on the left
  double caretMovedAt = 0;       ///< s of real time
  Ref<Image> caretMark, selectionMark;
};

}  // namespace korvo::ui
