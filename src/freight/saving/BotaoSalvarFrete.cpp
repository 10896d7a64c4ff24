/*
 * Polls five times a second to show the button only while a job runs and is not being resumed. A
 * click saves the job and starts a routine that shows the result on the label and disables the
 * button for tempoMensagem. mostrandoMensagem keeps the poll from overwriting that message.
 */
#include "freight/saving/BotaoSalvarFrete.h"

#include <utility>

#include "freight/jobs/FreteLoop.h"
#include "freight/saving/FreteSalvo.h"
#include "shell/language/TraducaoNomes.h"

namespace korvo {

void BotaoSalvarFrete::OnStart() {
  if (!botao) return;
  if (!texto) texto = botao->Owner().GetInChildren<ui::Label>(Search::All);
  botao->onClick.Add(this, &BotaoSalvarFrete::Salvar);
  AtualizarTexto();
  Every(0, 0.2, [this] { Loop(); });
}

// Hiding the screens (the photo camera does) ends the message's routine before it gives the button back.
void BotaoSalvarFrete::OnDisable() {
  // The exchange limits the clean-up to a message that was cut short; otherwise the button is left
  // as it is.
  if (!std::exchange(mostrandoMensagem, false)) return;
  botao->interactable = true;
  AtualizarTexto();
}

void BotaoSalvarFrete::Loop() {
  botao->Owner().SetActive(JJFrete::Running() && !FreteLoop::Retomando());
  if (!mostrandoMensagem) AtualizarTexto();
}

void BotaoSalvarFrete::AtualizarTexto() {
  if (texto) texto->text = TraducaoNomes::T("Salvar frete", "Save delivery", "Guardar flete");
}

void BotaoSalvarFrete::Salvar() {
  std::string message = FreteSalvo::SalvarAtual()
                            ? TraducaoNomes::T("Frete salvo!", "Delivery saved!", "Flete guardado!")
                            : TraducaoNomes::T("Nada para salvar", "Nothing to save", "Nada para guardar");
  // An earlier message must not wake up later and end the new one too soon.
  mensagem.Stop();
  mensagem = Start(MostrarMensagem(message));
}

Routine BotaoSalvarFrete::MostrarMensagem(std::string message) {
  mostrandoMensagem = true;
  if (texto) texto->text = message;
  botao->interactable = false;
  co_await RealSeconds(tempoMensagem);
  botao->interactable = true;
  mostrandoMensagem = false;
  AtualizarTexto();
}

}  // namespace korvo
