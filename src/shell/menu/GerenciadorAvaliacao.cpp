/*
 * Counts sessions, decides whether the player may be asked for a rating, and runs the review flow.
 * GatilhoAvaliacaoMenu waits and calls PedirAvaliacaoDoJogo, which checks DeveePedirAvaliacao,
 * records the request and starts the routine. The session count, last request and completion are
 * kept in the Store, while jaPediuNestaSessao lives only in the surviving instance.
 */
#include "shell/menu/GerenciadorAvaliacao.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Review.h"
#include "platform/storage/Store.h"

namespace korvo {

void GerenciadorAvaliacao::OnCreate() {
  // A second copy leaves before it can count, so returning to the scene does not add a session.
  if (Instancia) return Owner().Destroy();
  Instancia = this;
  Owner().KeepAcrossScenes();
  Store::SetInt(KEY_SESSOES, TruncateToInt(Store::GetInt(KEY_SESSOES) + 1.0));
  Store::Save();
}

bool GerenciadorAvaliacao::DeveePedirAvaliacao() const {
  if (jaPediuNestaSessao) return false;
  if (pararDepoisDeConcluir && Store::GetInt(KEY_CONCLUIDO) == 1) {
    Log::Info("[Review] Fluxo já concluído anteriormente. Não será pedido novamente.");
    return false;
  }
  if (int sessions = Store::GetInt(KEY_SESSOES); sessions < sessoesMinimas) {
    Log::Info("[Review] Ainda cedo: sessão {0} de {1} necessárias.", sessions, sessoesMinimas);
    return false;
  }
  auto lastAsked = Text::ParseInt(Store::GetString(KEY_ULTIMO_PEDIDO));
  if (!lastAsked) return true;
  double days = DateTime::UtcNow().SecondsSince({*lastAsked}) / 86400;
  // With 7 days between requests, 6.9 days still waits and 7.0 passes.
  if (days >= diasEntrePedidos) return true;
  Log::Info("[Review] Último pedido foi há {} dia(s). Aguardando completar {} dias.", Text::Fixed(days, 1),
            diasEntrePedidos);
  return false;
}

void GerenciadorAvaliacao::PedirAvaliacaoDoJogo() {
  if (!DeveePedirAvaliacao()) return;
  jaPediuNestaSessao = true;
  // Recorded before the flow starts, so an attempt that fails uses up the interval too.
  RegistrarPedido();
  Start(IniciarFluxoAvaliacaoAndroid());
}

void GerenciadorAvaliacao::RegistrarPedido() {
  Store::SetString(KEY_ULTIMO_PEDIDO, std::to_string(DateTime::UtcNow().ticks));
  Store::Save();
}

void GerenciadorAvaliacao::RegistrarConclusao() {
  Store::SetInt(KEY_CONCLUIDO, 1);
  Store::Save();
}

Routine GerenciadorAvaliacao::IniciarFluxoAvaliacaoAndroid() {
  ReviewFlow flow;
  co_await flow.Request();
  if (!flow.Error().empty())
    co_return Log::Warning("[Google Review] Erro ao solicitar o fluxo: {0}", flow.Error());
  co_await flow.Launch();
  if (!flow.Error().empty())
    co_return Log::Warning("[Google Review] Erro ao abrir a janela: {0}", flow.Error());
  Log::Info("[Google Review] Fluxo concluído com sucesso!");
  // Reached only when neither step reported an error; whether a rating was given is not known
  // here.
  RegistrarConclusao();
}

Routine GatilhoAvaliacaoMenu::AskLater() const {
  co_await RealSeconds(tempoDeEspera);
  if (GerenciadorAvaliacao::Instancia)
    GerenciadorAvaliacao::Instancia->PedirAvaliacaoDoJogo();
  else
    Log::Warning("[Gatilho Menu] Erro: O script 'GerenciadorAvaliacao' não foi encontrado na cena.");
}

}  // namespace korvo
