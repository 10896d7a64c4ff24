// The parking spot at a delivery's end. It measures how well a vehicle stands in it.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Body;

class VagaFrete : public Component {
 public:
  // What counts as parked.
  float distanciaMaxima = 2.5f;   ///< m over the ground
  float anguloMaximo = 15;        ///< degrees of yaw
  float velocidadeMaxima = 0.5f;  ///< m/s
  float tempoNecessario = 3;      ///< s without a break

  float distanciaAtivarProgresso = 8;  ///< m
  LayerMask camadaDoChao = kAllLayers;
  float alturaDoChao = 0.05f;                          ///< m above the ground
  float alturaDoRaycast = 50, alcanceDoRaycast = 200;  ///< m above and below, where the ground is sought

  float porcentagemAtual = 0;  ///< 0..100, to one decimal

  /// `done` is called once.
  void Inicializar(Object* target, std::function<void()> done);
  bool AlvoPerto() const { return alvo && distanciaAtual <= distanciaAtivarProgresso; }
  void AtualizarPorcentagem(float distance, float angle);

 protected:
  void OnCreate() override { PosicionarNoChao(); }
  void OnFrame() override;

 private:
  void PosicionarNoChao();

  float distanciaAtual = 0;  ///< m
  Ref<Object> alvo;
  Ref<Body> alvoRigidbody;
  std::function<void()> aoConcluir;
  float tempoEstacionado = 0;  ///< s
  bool concluido = false;
};

}  // namespace korvo
