// Moves the options that older versions kept as plain keys into the variables that hold them now.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class ConvertOldData : public Component {
 protected:
  void OnStart() override;
};

}  // namespace korvo
