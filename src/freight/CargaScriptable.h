// A cargo type, and the trucks that may carry it.
#pragma once

#include "freight/CargaEnum.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "shell/VehicleType.h"

namespace korvo {

/// The kind of truck that asks a job board for work.
enum class FreteEnum { leve, c4x2, c6x2, bau, boiadeiro, carroceria, cacamba };

FreteEnum FreteEnumOf(VehicleType category);

/// Saved games know a cargo type by its asset's name.
class CargaScriptable : public Asset {
 public:
  SpritePtr icone;
  std::string nome;  ///< in Portuguese, for TraducaoNomes::Tr
  CargaEnum modelo = CargaEnum::Nenhum;
  bool sup_4x2 = false, sup_6x2 = false, sup_bau = false, sup_boiadeiro = false, sup_cacamba = false,
       sup_carroceria = false, sup_leve = false;
  int reboque = 0;  ///< into Data::Reboque, when it needs a trailer

  /// The flag that lets this kind of truck carry it.
  static bool CargaScriptable::*FlagOf(FreteEnum truck);
  bool Suits(FreteEnum truck) const { return this->*FlagOf(truck); }
  bool Suits(VehicleType category) const { return Suits(FreteEnumOf(category)); }
  bool NeedsTrailer() const { return sup_4x2 || sup_6x2; }
};

}  // namespace korvo
