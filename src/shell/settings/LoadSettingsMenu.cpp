#include "shell/settings/LoadSettingsMenu.h"

#include "platform/render/Graphics.h"
#include "shell/settings/Options.h"

namespace korvo {

void LoadSettingsMenu::OnCreate() {
  _grafico->Follow(this, QualityLevel);
  _renderScale->Follow(this, AlterarResolucao);
}

void LoadSettingsMenu::QualityLevel(int level) {
  Graphics::Settings().quality = std::clamp(level, 0, GraphicsSettings::kQualityLevels - 1);
}

void LoadSettingsMenu::AlterarResolucao(float step) {
  Graphics::Settings().renderScale = RenderScaleOfStep(step);
}

}  // namespace korvo
