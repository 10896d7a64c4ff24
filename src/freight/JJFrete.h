// The freight companies with the jobs that start at them, and the job that the player is running.
#pragma once

#include <optional>

#include "freight/CargaScriptable.h"

namespace korvo {

class JJFrete;
class Object;

enum class ZonaEnum { Zona0, Zona1, Zona2, Zona3, Zona4, Zona5, Zona6, Zona7, Zona8 };

/// The kilometres that the screens show for one unit of a job's distance.
inline constexpr float kMultiplicadorKm = 15;

struct Frete {
  Ref<CargaScriptable> carga;
  Ref<JJFrete> origem, destino;
  float pesoToneladas = 0;
  int premio = 0;     ///< reais
  int distancia = 0;  ///< about a kilometre of the map's roads each

  int Km(float multiplicadorKm = kMultiplicadorKm) const { return RoundToInt(distancia * multiplicadorKm); }
  bool operator==(const Frete&) const = default;
};

/// A company. Saved games know it by its asset's name; the same asset is in both folders.
class JJFrete : public Asset {
 public:
  static constexpr char kFolder[] = "Fretes";
  static constexpr char kSavesFolder[] = "Frete/Empresa";

  std::string nome;    ///< in Portuguese, for TraducaoNomes::Tr
  std::string cidade;  ///< never translated
  ZonaEnum zona = ZonaEnum::Zona0;
  Vec3 receivePosition;     ///< where an arriving truck stops
  Vec3 trailerPosition;     ///< where trailers wait, and where they are parked
  int trailerRotation = 0;  ///< degrees of yaw
  std::vector<Frete> fretes;

  int Zone() const { return static_cast<int>(zona); }
  Quat TrailerHeading() const { return Euler(0, static_cast<float>(trailerRotation), 0); }

  /// The player's job. Only the freight loop sets and clears it.
  static inline std::optional<Frete> atual;
  static bool Running() { return atual.has_value(); }
  static bool UsaReboque() { return atual && atual->carga->NeedsTrailer(); }
  static int GetReward() { return atual ? atual->premio : 0; }
  static void CancelarFrete() { atual.reset(); }
  /// Puts the running job's trailer, if it needs one, at the origin's trailer point.
  static void SummonTrailer();
  /// A new trailer of the kind that the running job needs.
  static Object& CreateTrailer(Vec3 position, Quat rotation);
  static JJFrete* Find(const std::string& id);
};

}  // namespace korvo
