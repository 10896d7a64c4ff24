// Asks the player to rate the game: not on the first launch, at most once a run and once a week, and never
// again once they have been through it.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class GerenciadorAvaliacao : public Component {
 public:
  static constexpr char KEY_SESSOES[] = "review_sessoes";
  static constexpr char KEY_ULTIMO_PEDIDO[] = "review_ultimo_pedido";
  static constexpr char KEY_CONCLUIDO[] = "review_concluido";
  static inline Ref<GerenciadorAvaliacao> Instancia;

  int sessoesMinimas = 2;
  int diasEntrePedidos = 7;
  bool pararDepoisDeConcluir = true;

  void PedirAvaliacaoDoJogo();
  bool DeveePedirAvaliacao() const;

 protected:
  void OnCreate() override;

 private:
  static void RegistrarPedido();
  static void RegistrarConclusao();
  static Routine IniciarFluxoAvaliacaoAndroid();

  bool jaPediuNestaSessao = false;
};

/// Asks a little while after the menu opens.
class GatilhoAvaliacaoMenu : public Component {
 public:
  float tempoDeEspera = 5;  ///< s of real time

 protected:
  void OnStart() override { Start(AskLater()); }

 private:
  Routine AskLater() const;
};

}  // namespace korvo
