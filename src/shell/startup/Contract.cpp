/*
 * Leads a new player from panel to panel. Each confirmed step goes through Advance, which stores a
 * flag, and ChoosePanels reads flags at the next start to pick the panel to open. The handlers
 * keep the confirm buttons in line with the toggle and the name field.
 */
#include "shell/startup/Contract.h"

#include "platform/services/Device.h"
#include "platform/storage/Store.h"

namespace korvo {
namespace {

void SaveFlag(const char* key, int value) {
  Store::SetInt(key, value);
  Store::Save();
}

void Advance(const char* doneKey, Object& from, Object& to) {
  // Saved before the panels change, so a step that the player sees completed is already recorded.
  SaveFlag(doneKey, 1);
  from.SetActive(false);
  to.SetActive(true);
}

}  // namespace

void Contract::OnStart() {
  ChoosePanels();
  confirmarIdioma->onClick.Add(this, &Contract::ConfirmarIdioma);
  aceitarTermos->onChanged.Add(this, &Contract::OnToggleValueChanged);
  // Copies the toggle's present state, since the handler hears only of later changes.
  confirmarTermos->interactable = aceitarTermos->IsOn();
  confirmarTermos->onClick.Add(this, &Contract::AceitarTermos);
  confirmarNome->interactable = false;
  campoNome->onChanged.Add(this, &Contract::OnInputChanged);
}

void Contract::ChoosePanels() {
  // A missing key reads as 1, so an empty store means a first launch. The later steps then count
  // as not done, because each condition includes the one before it.
  bool firstTime = Store::GetInt(FirstTimePlayingKey, 1) == 1;
  bool hasLanguage = !firstTime && Store::GetInt(IdiomaSelecionadoKey) == 1;
  bool hasNickname = hasLanguage && Store::GetInt(AiPanelSeenKey) == 1;
  if (!hasLanguage) idioma->SetActive(true);
  painelContrato->SetActive(false);
  nome->SetActive(hasLanguage && !hasNickname);
  Menu->SetActive(hasNickname);
  if (firstTime) SaveFlag(FirstTimePlayingKey, 0);
}

void Contract::ConfirmarIdioma() { Advance(IdiomaSelecionadoKey, *idioma, *painelContrato); }

void Contract::AceitarTermos() { Advance(ContractAcceptedKey, *painelContrato, *nome); }

void Contract::AbrirMenu() { Advance(AiPanelSeenKey, *nome, *Menu); }

void Contract::AbriLink(const std::string& url) {
  if (!url.empty()) Device::OpenLink(url);
}

}  // namespace korvo
