// The button of one part in a workshop's list.
#pragma once

#include <array>

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class ButtonGarage : public Component {
 public:
  std::array<Ref<ui::Button>, 1> btns;
  std::array<Ref<ui::Image>, 3> imgs;  ///< the icon, the mark of the chosen part, the mark of an owned one
  std::array<Ref<ui::Label>, 2> txts;  ///< name, price

  void Mark(bool chosen) { imgs[1]->Owner().SetActive(chosen); }
};

}  // namespace korvo
