// The button that saves the running job. It hides the button, so it lives on another object.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class BotaoSalvarFrete : public Component {
 public:
  Ref<ui::Button> botao;    ///< without it nothing happens
  Ref<ui::Label> texto;     ///< the button's first label when unset
  float tempoMensagem = 2;  ///< s

  void Salvar();

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void Loop();
  void AtualizarTexto();
  Routine MostrarMensagem(std::string message);

  TaskHandle mensagem;
  bool mostrandoMensagem = false;
};

}  // namespace korvo
