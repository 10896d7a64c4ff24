// Applies the quality level, the render scale and the shadows to the menu.
#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/Variable.h"

namespace korvo {

class Light;

class LoadSettingsMenu : public Component {
 public:
  Ref<IntVariable> _grafico;
  Ref<FloatVariable> _renderScale;
  Ref<IntVariable> _sombras;
  Ref<Light> mainLight;  ///< the showroom's sun

  static void QualityLevel(int level);
  static void AlterarResolucao(float step);
  /// 0 none, 1 hard, 2 soft; the showroom keeps its own shadow distance.
  void ShadowLevel(int level);

 protected:
  void OnCreate() override;
};

}  // namespace korvo
