/*
 * Chooses among three texts by the language LanguageApplier reports, and looks Portuguese names up
 * in an asset of translations. Tr goes through Lookup, whose index is built on first use and
 * dropped by Add.
 */
#include "shell/language/TraducaoNomes.h"

#include "platform/core/Text.h"
#include "shell/language/LanguageApplier.h"

namespace korvo {

TraducaoNomes* TraducaoNomes::Atual() {
  static Ref<TraducaoNomes> atual;
  if (!atual) atual = Assets::Load<TraducaoNomes>("TraducaoNomes");
  return atual;
}

std::string TraducaoNomes::Idioma() { return LanguageApplier::Current(); }

std::string TraducaoNomes::T(const std::string& pt, const std::string& en, const std::string& es) {
  std::string language = Idioma();
  return language == "en" ? en : language == "es" ? es : pt;
}

std::string TraducaoNomes::Tr(const std::string& pt) {
  const Entrada* entry = !pt.empty() && Atual() ? Atual()->Lookup(pt) : nullptr;
  // The empty Portuguese text makes both a missing translation and a language without one end in
  // the fallback to pt.
  std::string translated = entry ? T("", entry->en, entry->es) : "";
  return translated.empty() ? pt : translated;
}

void TraducaoNomes::Add(Entrada entrada) {
  entradas.push_back(std::move(entrada));
  // The index points into entradas, and push_back may move the elements.
  mapa.reset();
}

const TraducaoNomes::Entrada* TraducaoNomes::Buscar(const std::string& pt) const {
  auto found = std::ranges::find(entradas, pt, &Entrada::pt);
  return found == entradas.end() ? nullptr : &*found;
}

const TraducaoNomes::Entrada* TraducaoNomes::Lookup(const std::string& pt) {
  if (!mapa) {
    mapa.emplace();
    // Of duplicate names try_emplace keeps the first, as Buscar does, though Buscar compares
    // without trimming.
    for (const Entrada& entry : entradas)
      if (!entry.pt.empty()) mapa->try_emplace(Text::Trim(entry.pt), &entry);
  }
  auto found = mapa->find(Text::Trim(pt));
  return found == mapa->end() ? nullptr : found->second;
}

}  // namespace korvo
