// Three buttons that choose the language; the current one is bright.
#pragma once

#include <array>

#include "platform/ui/Controls.h"

namespace korvo {

class LanguageSwitch : public Component {
 public:
  Ref<Object> painelIDIOMA;                ///< shown on the first run
  std::array<Ref<ui::Button>, 3> buttons;  ///< Portuguese, English, Spanish

  void RefreshActive();

 protected:
  void OnStart() override;
};

}  // namespace korvo
