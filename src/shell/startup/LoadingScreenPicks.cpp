/*
 * Fills a loading screen: one random picture at start, and a random tip in the current language.
 */
#include "shell/startup/LoadingScreenPicks.h"

#include "platform/core/Random.h"
#include "shell/language/LanguageApplier.h"

namespace korvo {

void KorvoImages::OnStart() {
  if (!sprites.empty()) image->sprite = Random::Shared().Pick(sprites);
}

void KorvoTips::UpdateTip() {
  std::string language = languageApplier ? languageApplier->currentLanguage : "pt";
  // With "es" but an empty TipsES, the tip comes from TipsPT.
  const auto& tips = language == "en" && !TipsEN.empty()   ? TipsEN
                     : language == "es" && !TipsES.empty() ? TipsES
                                                           : TipsPT;
  if (!tips.empty()) Text->text = Random::Shared().Pick(tips);
}

}  // namespace korvo
