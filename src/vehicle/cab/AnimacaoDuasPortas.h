// A pair of doors that swing open and shut together.
#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

namespace korvo {

class AnimacaoDuasPortas : public Component {
 public:
  enum class EixoRotacao { X, Y, Z };
  struct Porta {
    Ref<Object> transformPorta;  ///< may be missing
    EixoRotacao eixo = EixoRotacao::Y;
    float anguloAberta = 90;  ///< degrees
    Quat rotacaoFechada, rotacaoAberta;
  };

  Porta porta1, porta2;
  float duracao = 1;  ///< s
  Curve suavizacao = Curve::EaseInOut();
  bool iniciarAberta = false;

  bool EstaAberta() const { return aberta; }
  void TogglePortas() { DefinirEstado(!aberta); }
  void Abrir() { DefinirEstado(true); }
  void Fechar() { DefinirEstado(false); }
  void DefinirEstado(bool abrir);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Swing();
  /// Poses the door so far from `start` towards where it belongs.
  void Turn(const Porta& door, Quat start, float share) const;

  bool aberta = false;
  TaskHandle animacaoAtual;
};

}  // namespace korvo
