// Holds the current language, and rewrites the scene's registered labels when it changes.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class LanguageApplier : public Component {
 public:
  static constexpr char PlayerPrefKey[] = "selected_language";
  /// The one created last.
  static inline Ref<LanguageApplier> Instance;
  /// "pt" while there is no applier.
  static std::string Current() { return Instance ? Instance->currentLanguage : "pt"; }

  std::string currentLanguage = "pt";  ///< "pt", "en" or "es"
  /// After the labels were rewritten, for screens with texts that are made in code.
  Event<> onApplied;

  void ApplyLanguage(const std::string& lang, bool save);
  void SetPortuguese() { ApplyLanguage("pt", true); }
  void SetEnglish() { ApplyLanguage("en", true); }
  void SetSpanish() { ApplyLanguage("es", true); }

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  /// Before anything else that starts with it asks for the language.
  int Order() const override { return -1000; }

 private:
  static bool TextTranslationManagerInstanceExists();
};

}  // namespace korvo
