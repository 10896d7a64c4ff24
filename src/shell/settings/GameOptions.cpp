/*
 * Switches graphics settings and the pause. The shadow, volume and frame rate toggles derive the
 * new state from the live one, apply it and store it. LoadSettings goes the other way and applies
 * stored values without passing through the toggles. The pause is not stored; it lives in isPaused
 * and the time scale.
 */
#include "shell/settings/GameOptions.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/dynamics/Surfaces.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/services/Device.h"
#include "platform/storage/Store.h"
#include "shell/settings/LoadSettingsMenu.h"

namespace korvo {

void GameOptions::OnStart() { Log::Info("XXXX"); }

// The next scene would otherwise open frozen.
void GameOptions::OnDestroy() {
  // Pause is a toggle, so calling it while the game runs would freeze the time instead of
  // releasing it.
  if (isPaused) Pause();
}

void GameOptions::SetQuality(int level) { LoadSettingsMenu::QualityLevel(level); }

void GameOptions::SetQualitys(int level) {
  // The level is stored as given; QualityLevel clamps it whenever it is applied.
  Store::SetInt("CurrentQuality", level);
  SetQuality(level);
}

void GameOptions::Mirror(bool on) {
  Store::SetInt("MirrorState", on);
  Store::Save();
}

void GameOptions::Particles(bool on) {
  SurfacePreset::Shared().emitParticles = on;
  Store::SetInt("ParticlesState", on);
  Store::Save();
}

void GameOptions::ToggleShadows() {
  // Soft shadows count as not hard, so the first toggle turns them into hard ones and the next
  // turns them off.
  bool on = mainLight->shadows != Shadows::Hard;
  mainLight->shadows = on ? Shadows::Hard : Shadows::Off;
  Store::SetInt("ShadowsEnabled", on);
  buttonText->text = on ? "Ativada" : "Desativada";
  UpdateUI();
}

void GameOptions::ToggleGlobalVolume() {
  if (!globalVolume) return;
  bool on = !globalVolume->ActiveSelf();
  globalVolume->SetActive(on);
  Store::SetInt("GlobalVolumeState", on);
  buttonGlobalText->text = on ? "Ativado" : "Desativado";
}

void GameOptions::ToggleFPS() {
  int& cap = Graphics::Settings().frameCap;
  // A cap of 30 becomes 60, and any other cap becomes 30.
  FPS30 = cap != 30;
  cap = FPS30 ? 30 : 60;
  Store::SetInt("TargetFrameRate", cap);
  Store::SetInt("FPS30", FPS30);
  Store::Save();
  UpdateUI();
}

void GameOptions::UpdateUI() {
  txtSliderRender->text = "Escala de Renderização " + Text::Fixed(sliderRender->Value(), 2);
}

void GameOptions::LoadSettings() {
  Graphics::Settings().frameCap = Store::GetInt("TargetFrameRate");
  SetQuality(Store::GetInt("CurrentQuality", 2));
  mainLight->shadows = Store::GetInt("ShadowsEnabled") == 1 ? Shadows::Hard : Shadows::Off;
  FPS30 = Store::GetInt("FPS30") == 1;
  if (!Store::Has("GlobalVolumeState")) Store::SetInt("GlobalVolumeState", 0);
  SurfacePreset::Shared().emitParticles = Store::GetInt("ParticlesState", 1) == 1;
}

void GameOptions::Pause() {
  isPaused = !isPaused;
  // Resuming sets the scale to 1, whatever it was before the pause.
  Time::SetScale(isPaused ? 0 : 1);
}

void GameOptions::OpenLink(const std::string& address) { Device::OpenLink(address); }

}  // namespace korvo
