/*
 * Serves the manager's requests for a rewarded ad through the hook set in OnCreate, and asks for a
 * new ad ten seconds after a failed load.
 */
#include "drivers/RAMotorista.h"

#include "drivers/MotoristaManager.h"
#include "shell/ads/AdManager.h"

namespace korvo {
namespace {

constexpr double kRetryDelay = 10;  ///< s

}  // namespace

RAMotorista::RAMotorista()
    : RewardedAdapter(AdManager::PremiadoID_FRETE, "Carregando Rewarded [MOTORISTA]") {}

void RAMotorista::OnCreate() {
  MotoristaManager::MostrarRewarded = {this, std::bind_front(&RAMotorista::Mostrar, this)};
}

void RAMotorista::OnLoadFailed() {
  retry.Stop();
  retry = After(kRetryDelay, [this] { RequestAD(); });
}

void RAMotorista::Mostrar(const std::function<void()>& recompensa) {
  if (HasAd()) return rewarded->Show([recompensa] { MotoristaManager::NaThreadPrincipal(recompensa); });
  MotoristaManager::Avisar(MotoristaManager::T("Anúncio carregando, tente de novo", "Ad loading, try again",
                                               "Anuncio cargando, intenta de nuevo"));
  // An ad object that exists but is not ready is left alone; without one, the pending retry is
  // dropped, so that it cannot request a second ad beside this one.
  if (rewarded) return;
  falhas = 0;
  retry.Stop();
  RequestAD();
}

}  // namespace korvo
