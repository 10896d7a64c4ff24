// A self-steering trailer axle: it turns towards the truck while hitched, less so at speed.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Body;

class EixoDirecional : public Component {
 public:
  Ref<Object> cavalo;  ///< the truck, while hitched
  Ref<Body> rbCavalo;
  Ref<Object> eixo;  ///< its own object when left empty
  Ref<Object> carreta;
  float maxAngulo = 25;        ///< degrees
  float velocidadeGiro = 180;  ///< degrees/s
  float suavizarRetorno = 6;   ///< hundreds of degrees/s
  float amortecimento = 2.5f;  ///< 1/s
  bool reduzirPorVelocidade = true;
  float velMaxParaReducao = 30;  ///< km/h at which the reduction begins; it is full at twice that
  float reducaoMaxGiro = 0.5f;

  void Ativar();
  void Desativar();

 protected:
  void OnCreate() override;
  void OnStep() override;

 private:
  void TurnTowards(float yaw, float degreesPerSecond);
  void Straighten() { TurnTowards(0, suavizarRetorno * 100); }
};

}  // namespace korvo
