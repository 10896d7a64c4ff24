/*
 * Keeps a list of labels with one text per language, and copies the chosen text into each label.
 * BuscarTextos makes the list, TraduzirAutomaticamente then fills in the other two languages, and
 * WriteLabels reads the result.
 */
#include "shell/language/TextTranslationManager.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/storage/Config.h"
#include "platform/ui/TextBinding.h"
#include "platform/ui/TextField.h"
#include "platform/web/Web.h"

namespace korvo {

// Inside a text field just the field's own label is left out; other labels within it can still be
// translated.
bool TextTranslationManager::IsIgnored(const ui::Label* label) {
  if (!label) return true;
  const auto* field = label->Owner().GetInParents<ui::TextField>();
  return (field && field->label == label) || label->Get<NoTranslation>() || label->Get<ui::TextBinding>();
}

void TextTranslationManager::WriteLabels(const std::string& lang) {
  if (lang != "pt" && lang != "en" && lang != "es") return;
  for (const TextTranslation& entry : translations)
    if (!IsIgnored(entry.textObject))
      entry.textObject->text = lang == "pt" ? entry.pt : lang == "en" ? entry.eng : entry.esp;
}

// Run this while the labels show Portuguese, since their present text becomes pt. Earlier
// translations are dropped: eng and esp stay empty until they are filled in again.
void TextTranslationManager::BuscarTextos() {
  translations.clear();
  for (ui::Label* label : Object::FindAll<ui::Label>(Search::All))
    if (!label->text.empty() && !IsIgnored(label)) translations.push_back({label, label->text});
  std::ranges::stable_sort(translations, Text::SortsBefore, &TextTranslation::pt);
  Log::Info("✅ {} textos encontrados e adicionados à lista.", translations.size());
}

void TextTranslationManager::TraduzirAutomaticamente() {
  for (TextTranslation& entry : translations) {
    if (entry.pt.empty()) continue;
    entry.eng = TraduzirGoogle(entry.pt, "pt", "en");
    entry.esp = TraduzirGoogle(entry.pt, "pt", "es");
  }
  Log::Info("✅ Traduções automáticas preenchidas.");
}

std::string TextTranslationManager::TraduzirGoogle(const std::string& texto, const std::string& origem,
                                                   const std::string& destino) {
  Web::Reply reply =
      Web::GetNow(fmt::format("{}/translate_a/single?client=gtx&sl={}&tl={}&dt=t&q={}",
                              Config::Text("translationAddress"), origem, destino, Text::EscapeUri(texto)));
  // A body that begins [[["Hello","Olá" splits at the quotes into [[[, Hello, a comma, Olá and so
  // on, so pieces[1] is the first quoted text.
  auto pieces = Text::Split(reply.body, '"');
  if (reply.Ok() && pieces.size() > 2) return pieces[1];
  Log::Error("Erro ao traduzir: {}", reply.Ok() ? "the reply holds no text" : reply.error);
  return texto;
}

}  // namespace korvo
