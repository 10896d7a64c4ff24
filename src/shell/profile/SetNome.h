// Keeps the nickname, its stored form and the fields that edit it in step.
#pragma once

#include "platform/storage/Variable.h"
#include "platform/ui/TextField.h"

namespace korvo {

class SetNome : public Component {
 public:
  static constexpr size_t kLongest = 22;  ///< UTF-16 units

  // All optional.
  Ref<TextVariable> nickname;
  Ref<ui::TextField> inputField, inputFieldContract;

  void Change(const std::string& text) { ApplyNick(text); }
  /// An empty one changes nothing.
  void ApplyNick(const std::string& value);
  /// Empty until the player has chosen one.
  static std::string GetSavedNick();

 protected:
  void OnCreate() override;
  void OnStart() override { Start(Restore()); }

 private:
  Routine Restore();
};

}  // namespace korvo
