// Mud flaps swing back with speed, forward under braking, and home when the vehicle stands.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Body;

/// What the truck's flap and a trailer's share.
class SwingingFlaps : public Component {
 public:
  std::string tagCaminhao = "Player";
  std::string parteDoNomeDoLameiro = "Lameiro_Nivel";
  float maxInclinaAtras = 30, maxInclinaFrente = -20;      ///< degrees
  float multipVelocidade = 2, multipFreio = 6;             ///< degrees for each m/s, and for each m/s^2
  float suavidadeAcelerando = 3, suavidadeFreando = 1.5f;  ///< 1/s

  static bool EhNumeroValido(float valor) { return std::isfinite(valor); }

 protected:
  std::vector<Object*> FlapsUnder(Object& vehicle, Search search) const;
  /// Advances the swing by one frame, unless no time has passed.
  void Swing(float returnRate);

  Ref<Body> rbCaminhao;
  float rotacaoAtual = 0, velocidadeRotacao = 0;  ///< degrees and degrees/s
  float velocidadeAnterior = 0;                   ///< m/s
};

/// Lives in the scene, and swings the first flap of each truck that spawns.
class Lameiro : public SwingingFlaps {
 public:
  float suavidadeRetorno = 2;  ///< 1/s

  void OnTruckSpawn(Object& truck);
  void ResetarReferencias();
  void ResetarRotacao();

 protected:
  void OnFrame() override;
  void OnDisable() override { ResetarRotacao(); }

 private:
  Ref<Object> lameiroTransform;
  Quat rotacaoOriginal;
};

/// Swings every flap of the tagged object.
class LameiroTrailer : public SwingingFlaps {
 public:
  void SetTruck();

 protected:
  void OnStart() override { SetTruck(); }
  void OnFrame() override;

 private:
  std::vector<Ref<Object>> lameiros;
  std::vector<Vec3> rotacoesOriginais;  ///< degrees
};

}  // namespace korvo
