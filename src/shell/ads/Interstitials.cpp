/*
 * Loads full-screen ads when a scene starts and shows each a second after it arrives, if enough
 * time has passed since the last. Both kinds read and write AdManager::InterLastTime, which is how
 * one delays the other. InterLoadGame makes one attempt and reports its outcome through onSettled;
 * InterTrocaCena loads a new card whenever one closes or fails to show.
 */
#include "shell/ads/Interstitials.h"

#include "platform/core/Log.h"
#include "shell/ads/AdManager.h"

namespace korvo {
namespace {

double SecondsSinceLast() { return DateTime::LocalNow().SecondsSince(AdManager::InterLastTime); }

void Show(FullScreenAd& ad) {
  ad.Show();
  AdManager::InterLastTime = DateTime::LocalNow();
}

}  // namespace

void InterLoadGame::OnStart() {
  AdManager::WhenReady(this, [this] { Request(); });
}

void InterLoadGame::Request() {
  // The gap is tested before loading: 25 s after the last ad this settles at once and requests
  // nothing, while at exactly 40 s it goes on.
  if (!AdManager::HasNetwork() || !AdManager::DeviceSupportAD() || SecondsSinceLast() < 40) return Settle();
  FullScreenAd::Load(AdManager::Unit(AdManager::InterID_LOADGAME), this,
                     [this](FullScreenAd::Ptr ad, const std::string&) {
                       if (!ad) {
                         Settle();
                         return Log::Error("[INTERLOADGAME] failed to load");
                       }
                       interstitialAd = std::move(ad);
                       After(1, [this] { ShowInter(); });
                     });
}

void InterLoadGame::ShowInter() {
  // Settles whether or not the card could be shown, so whoever waits for onSettled is not left
  // waiting.
  if (interstitialAd && interstitialAd->CanShow()) Show(*interstitialAd);
  Settle();
}

void InterLoadGame::Settle() {
  // Several paths end here; exchange returns the old value, so the event is raised the first time
  // only.
  if (!std::exchange(settled, true)) onSettled.Raise();
}

void InterTrocaCena::Load() {
  // The card is static, shared by all components of this class, so loading drops whichever card an
  // earlier one kept.
  interstitialAd.reset();
  if (!AdManager::HasNetwork()) return Log::Warning("Sem rede. Não foi possível carregar o Ad.");
  if (!AdManager::DeviceSupportAD())
    return Log::Warning("Dispositivo não suporta Ads. Não foi possível carregar.");
  Log::Info("Carregando anúncio intersticial...");
  FullScreenAd::Load(AdManager::Unit(AdManager::InterID_LOADCENA), this,
                     [this](FullScreenAd::Ptr ad, const std::string& error) {
                       if (ad)
                         Keep(std::move(ad));
                       else
                         Log::Error("Falha ao carregar InterstitialAd: {}", error);
                     });
}

void InterTrocaCena::Keep(FullScreenAd::Ptr ad) {
  Log::Info("InterstitialAd carregado com sucesso.");
  interstitialAd = std::move(ad);
  interstitialAd->onFailedToShow.Add(this, [this](const std::string&) { Load(); });
  interstitialAd->onClosed.Add(this, [this] {
    Log::Info("InterstitialAd foi dispensado.");
    // Counted from here too, or a card that stayed up for long would be followed by another at once.
    AdManager::InterLastTime = DateTime::LocalNow();
    // The replacement is not shown straight away: if it loads in 3 s, ShowInter runs about 4 s
    // after the closing, finds less than 90 and leaves the card in place for a later call.
    Load();
  });
  interstitialAd->onPaid.Add(this, [] { Log::Info("Anúncio pago"); });
  After(1, [this] { ShowInter(); });
}

void InterTrocaCena::ShowInter() {
  // Here the gap is tested when showing, not before loading, so a card may be ready and still be
  // held back.
  if (SecondsSinceLast() < 90 || !interstitialAd || !interstitialAd->CanShow()) return;
  Log::Info("Mostrando Interstitial Ad.");
  Show(*interstitialAd);
}

}  // namespace korvo
