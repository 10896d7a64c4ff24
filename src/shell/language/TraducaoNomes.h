// Picks texts by the current language, and translates the proper names that the data holds in Portuguese.
#pragma once

#include <optional>
#include <unordered_map>

#include "platform/scene/Assets.h"

namespace korvo {

class TraducaoNomes : public Asset {
 public:
  struct Entrada {
    std::string pt, en, es;
  };

  /// Null when the asset is missing.
  static TraducaoNomes* Atual();
  static std::string Idioma();
  /// Any language but "en" and "es" reads as Portuguese.
  static std::string T(const std::string& pt, const std::string& en, const std::string& es);
  /// Gives `pt` back when there is no translation.
  static std::string Tr(const std::string& pt);
  static std::string TrAsset(const std::string& pt) { return Tr(pt); }

  void Add(Entrada entrada);
  const std::vector<Entrada>& Entradas() const { return entradas; }
  const Entrada* Buscar(const std::string& pt) const;

 private:
  const Entrada* Lookup(const std::string& pt);

  std::vector<Entrada> entradas;
  std::optional<std::unordered_map<std::string, const Entrada*>>
      mapa;  ///< by trimmed name; built at the first lookup
};

}  // namespace korvo
