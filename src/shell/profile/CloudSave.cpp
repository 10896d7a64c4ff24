/*
 * Copies money and truck purchases between the game and the cloud, and reports the outcome in a
 * panel that hides itself.
 */
#include "shell/profile/CloudSave.h"

#include "platform/scene/Scenes.h"
#include "platform/services/Cloud.h"
#include "platform/storage/Store.h"
#include "shell/profile/UserState.h"
#include "shell/trucks/Data.h"

namespace korvo {
namespace {

constexpr float kMessageTime = 3;  ///< s
constexpr int kMenuScene = 1;

/// The backup numbers trucks by their place here, beta entries included.
const std::vector<TruckMenu*>& Trucks() { return Data::Instance()->trucks; }

}  // namespace

void CloudSave::SaveData() {
  Cloud cloud;
  cloud.SetInt(UserState::moneyKEY, UserState::Instance()->money());
  for (int i = 0; i < std::ssize(Trucks()); ++i) cloud.SetInt(TruckKeys::Buyed(i), Trucks()[i]->buyed);
  ExibirMensagem(cloud.Synchronise() ? "Dados salvos com sucesso!" : "Erro ao salvar os dados.");
}

void CloudSave::LoadData() {
  Cloud cloud;
  // Checked before anything is written, so an unavailable cloud leaves the local state as it was.
  if (!cloud.Available()) return ExibirMensagem("Erro ao carregar os dados.");
  if (auto money = cloud.GetInt(UserState::moneyKEY)) UserState::Instance()->CloudMoney(*money);
  // Cloud keys count every truck, while local keys skip beta ones: if truck 1 of three is beta,
  // cloud entry 2 goes to local entry 1. Reordering the list would change what existing backups
  // mean.
  for (int i = 0, playerIndex = 0; i < std::ssize(Trucks()); ++i) {
    if (Trucks()[i]->beta) continue;
    if (auto bought = cloud.GetInt(TruckKeys::Buyed(i)))
      Store::SetInt(TruckKeys::Buyed(playerIndex), *bought);
    ++playerIndex;
  }
  ExibirMensagem("Dados carregados com sucesso!");
  Scenes::Load(kMenuScene);
}

void CloudSave::ExibirMensagem(const std::string& text) {
  if (painelFeedback) painelFeedback->SetActive(true);
  if (textoFeedback) textoFeedback->text = text;
  // Otherwise the timer of an earlier message would hide this one too soon.
  hiding.Stop();
  hiding = After(kMessageTime, [this] { EsconderPainel(); });
}

void CloudSave::EsconderPainel() {
  if (painelFeedback) painelFeedback->SetActive(false);
}

}  // namespace korvo
