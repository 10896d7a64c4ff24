/*
 * Keeps at most one rewarded fuel ad and the button that depends on it. A repeating tick updates
 * the button and, while no ad is held and the tank is low, calls RequestAd. The load ends in
 * Receive, which holds the ad until it closes or fails to show; after that a later tick can load
 * the next one.
 */
#include "freight/fuel/RAGasolina.h"

#include "freight/fuel/FuelStation.h"
#include "platform/core/Log.h"
#include "platform/dynamics/FuelTank.h"
#include "shell/ads/AdManager.h"

namespace korvo {
namespace {

constexpr float kLowFuel = 4;  ///< litres
constexpr int kMaxFail = 3;

bool FuelIsLow() {
  const Vehicle* truck = Vehicle::Current();
  // Without a truck or a tank the answer is no. The limit itself does not count as low: 3.9 litres
  // asks for an ad, 4 does not.
  return truck && truck->fuel && truck->fuel->amount < kLowFuel;
}

}  // namespace

void RAGasolina::OnStart() {
  Every(1, 0.5, [this] { Tick(); });
}

void RAGasolina::Tick() {
  button->interactable = HasAd();
  if (!rewarded && FuelIsLow()) RequestAd();
}

void RAGasolina::RequestAd() {
  // Failed loads add up over the component's life, and a successful one does not reset them.
  // Waiting for a network is not counted.
  if (isLoadingAd || failCount >= kMaxFail) return;
  if (!AdManager::DeviceSupportAD()) return Log::Warning("[RAGasolina] Dispositivo não suporta anúncios.");
  if (!AdManager::HasNetwork()) {
    Log::Info("[RAGasolina] Sem internet, tentando novamente...");
    // The tick asks too; if each of its requests kept a retry going, they would pile up without end.
    retry.Stop();
    retry = After(1, [this] { RequestAd(); });
    return;
  }
  Log::Info("[RAGasolina] Carregando anúncio...");
  // Set before Load, so that a result delivered during the call can still clear it.
  isLoadingAd = true;
  FullScreenAd::Load(AdManager::Unit(AdManager::PremiadoID_GASOLINA), this,
                     std::bind_front(&RAGasolina::Receive, this));
}

void RAGasolina::Receive(FullScreenAd::Ptr ad, const std::string& error) {
  isLoadingAd = false;
  if (!ad) {
    ++failCount;
    return Log::Error("[RAGasolina] Falha ao carregar anúncio: {0}", error);
  }
  Log::Info("[RAGasolina] Anúncio carregado com sucesso: {0}", ad->ResponseInfo());
  rewarded = std::move(ad);
  rewarded->onClosed.Add(this, [this] {
    Log::Info("[RAGasolina] Anúncio fechado. Limpando referência e recarregando...");
    DestroyAD();
  });
  rewarded->onFailedToShow.Add(this, [this](const std::string& reason) {
    Log::Error("[RAGasolina] Erro ao tentar mostrar o anúncio: {}", reason);
    DestroyAD();
  });
}

void RAGasolina::PostoShowRewardedAd() {
  if (!HasAd()) return Log::Warning("[RAGasolina] Sem anúncio disponível para mostrar.");
  rewarded->Show([] { Log::Info("[RAGasolina] Usuário assistiu ao anúncio e ganhou recompensa."); });
}

void RAGasolina::ShowRewardedAd() {
  if (HasAd() && FuelStation::Current) FuelStation::Current->RefilEmergencyAds();
  PostoShowRewardedAd();
}

}  // namespace korvo
