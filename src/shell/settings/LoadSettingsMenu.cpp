#include "shell/settings/LoadSettingsMenu.h"

#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "shell/settings/Options.h"

namespace korvo {

void LoadSettingsMenu::OnCreate() {
  _grafico->Follow(this, QualityLevel);
  _renderScale->Follow(this, AlterarResolucao);
  // The truck in the showroom is the first thing that shows what the option does.
  if (_sombras) _sombras->Follow(this, [this](int level) { ShadowLevel(level); });
}

void LoadSettingsMenu::QualityLevel(int level) {
  Graphics::Settings().quality = std::clamp(level, 0, GraphicsSettings::kQualityLevels - 1);
}

void LoadSettingsMenu::ShadowLevel(int level) {
  if (level >= 0 && level <= 2 && mainLight) mainLight->shadows = static_cast<Shadows>(level);
}

void LoadSettingsMenu::AlterarResolucao(float step) {
  Graphics::Settings().renderScale = RenderScaleOfStep(step);
}

}  // namespace korvo
