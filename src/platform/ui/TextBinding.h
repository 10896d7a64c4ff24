// Makes the label on its object show a text variable.
#pragma once

#include "platform/storage/Variable.h"
#include "platform/ui/Label.h"

namespace korvo::ui {

class TextBinding : public Component {
 public:
  Ref<TextVariable> variable;

 protected:
  void OnCreate() override {
    Show(variable->Value());
    variable->onChanged.Add(this, &TextBinding::Show);
  }

 private:
  void Show(const std::string& text) { Get<Label>()->text = text; }
};

}  // namespace korvo::ui
