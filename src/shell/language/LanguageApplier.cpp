/*
 * Makes a language current, stores it on request, has the scene's labels rewritten and then raises
 * onApplied.
 */
#include "shell/language/LanguageApplier.h"

#include "platform/core/Log.h"
#include "platform/storage/Store.h"
#include "shell/language/TextTranslationManager.h"

namespace korvo {

// Passes false because a value just read from the Store needs no writing back.
void LanguageApplier::OnStart() { ApplyLanguage(Store::GetString(PlayerPrefKey, currentLanguage), false); }

void LanguageApplier::ApplyLanguage(const std::string& lang, bool save) {
  currentLanguage = lang;
  if (save) {
    Store::SetString(PlayerPrefKey, lang);
    Store::Save();
  }
  // Without a manager the language is still kept, but onApplied is not raised.
  if (!TextTranslationManagerInstanceExists()) return;
  TextTranslationManager::Instance->WriteLabels(lang);
  Log::Info("🌍 Idioma aplicado: {}", lang);
  onApplied.Raise();
}

bool LanguageApplier::TextTranslationManagerInstanceExists() {
  if (!TextTranslationManager::Instance) Log::Error("❌ TextTranslationManager não encontrado na cena.");
  return TextTranslationManager::Instance != nullptr;
}

}  // namespace korvo
