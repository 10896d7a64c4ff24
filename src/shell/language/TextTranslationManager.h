// The labels of one scene with their three texts.
#pragma once

#include "platform/ui/Label.h"

namespace korvo {

struct TextTranslation {
  Ref<ui::Label> textObject;
  std::string pt, eng, esp;
};

/// Keeps the label on its object out of translation.
class NoTranslation : public Component {};

class TextTranslationManager : public Component {
 public:
  /// The one created last.
  static inline Ref<TextTranslationManager> Instance;
  static bool IsIgnored(const ui::Label* label);

  std::vector<TextTranslation> translations;

  /// Any code but "pt", "en" and "es" changes nothing.
  void WriteLabels(const std::string& lang);

  // For authors.
  /// Starts the list anew from the labels of the open scenes.
  void BuscarTextos();
  /// Fills English and Spanish in from the translation service; it blocks.
  void TraduzirAutomaticamente();
  /// Gives `texto` back when the service fails.
  static std::string TraduzirGoogle(const std::string& texto, const std::string& origem,
                                    const std::string& destino);
  void AplicarPt() { WriteLabels("pt"); }
  void AplicarEng() { WriteLabels("en"); }
  void AplicarEsp() { WriteLabels("es"); }

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace korvo
