// One line of text to type in, with caret, selection and paste.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo::ui {

class TextField : public Control {
 public:
  Ref<Label> label;        ///< shows what is typed
  Ref<Label> placeholder;  ///< shown while empty
  int characterLimit = 0;  ///< UTF-16 units; 0 for none
  Event<const std::string&> onChanged;
  /// Enter was pressed.
  Event<const std::string&> onSubmit;
  /// The field lost the keyboard, by Enter or otherwise.
  Event<const std::string&> onEndEdit;

  const std::string& Text() const { return text; }
  void Set(const std::string& value);
  void SetSilently(const std::string& value);
  bool Editing() const;
  void BeginEditing();

 private:
  std::string text;
};

}  // namespace korvo::ui
