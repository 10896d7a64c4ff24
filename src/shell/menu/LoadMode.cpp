/*
 * Keeps the choice of the two mode buttons in onlineMode, and acts on it only when the start
 * button calls Init.
 */
#include "shell/menu/LoadMode.h"

#include "platform/scene/Scenes.h"
#include "shell/language/TraducaoNomes.h"

namespace korvo {

void LoadMode::OnCreate() {
  online->onClick.Add(this, &LoadMode::OnlineMode);
  offline->onClick.Add(this, &LoadMode::OfflineMode);
  iniciar->onClick.Add(this, &LoadMode::Init);
}

void LoadMode::OnlineMode() {
  onlineMode = true;
  UpdateText();
}

void LoadMode::OfflineMode() {
  onlineMode = false;
  UpdateText();
}

// Nothing calls this at creation, so the label keeps the scene's text until a mode is pressed.
void LoadMode::UpdateText() {
  _modoTM->text = onlineMode ? TraducaoNomes::T("Modo: Online", "Mode: Online", "Modo: En línea")
                             : TraducaoNomes::T("Modo: Offline", "Mode: Offline", "Modo: Sin conexión");
}

void LoadMode::Init() {
  // Going online swaps the two panels and loads no scene.
  if (onlineMode) {
    _onlineUI->SetActive(true);
    _offlineUI->SetActive(false);
  } else {
    OnStartOffline.Raise();
    Scenes::Load("Loading");
  }
}

}  // namespace korvo
