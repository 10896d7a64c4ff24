// Applies the quality level and the render scale to the menu.
#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/Variable.h"

namespace korvo {

class LoadSettingsMenu : public Component {
 public:
  Ref<IntVariable> _grafico;
  Ref<FloatVariable> _renderScale;

  static void QualityLevel(int level);
  static void AlterarResolucao(float step);

 protected:
  void OnCreate() override;
};

}  // namespace korvo
