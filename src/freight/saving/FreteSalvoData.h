// A job in progress as it is stored, with the poses of the rig.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace korvo {

struct FreteSalvoData {
  std::string truckId, origemId, destinoId, cargaId;  ///< asset names
  int indice = -1;                                    ///< among the origin's jobs
  float peso = 0;                                     ///< tonnes
  int premio = 0, distancia = 0;
  int64_t salvoTicks = 0;  ///< UTC
  std::string appVersion;

  bool temPosicao = false;
  int zona = -1;
  Vec3 truckPos;
  Quat truckRot;
  bool temReboque = false, engatado = false;
  Vec3 reboquePos;
  Quat reboqueRot;
  bool temDolly = false;
  Vec3 dollyPos;
  Quat dollyRot;
  bool temRear = false;
  Vec3 rearPos;
  Quat rearRot;

  std::string ToJson() const;
  /// Absent fields keep their defaults. Throws for text that is no such record.
  static FreteSalvoData FromJson(const std::string& text);
};

}  // namespace korvo
