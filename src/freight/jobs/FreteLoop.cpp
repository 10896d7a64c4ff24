/*
 * Carries a delivery from acceptance to its end. StartFrete stores the job in JJFrete::atual,
 * which the later steps read, then brings the trailer and shows the route. The repeating Loop
 * waits for the truck to stop near the receiving point, then completes the job or offers parking,
 * whose spot reports back through ConcluirFrete. Delivered and abandoned jobs both end in
 * Cancelar, so whatever is still needed from the job must be read before it.
 */
#include "freight/jobs/FreteLoop.h"

#include "freight/REALCarga.h"
#include "freight/jobs/FreteUI.h"
#include "freight/jobs/ListaFrete.h"
#include "freight/jobs/VagaFrete.h"
#include "freight/route/DesenharRota.h"
#include "freight/saving/BotaoSalvarFrete.h"
#include "freight/saving/FreteSalvo.h"
#include "freight/saving/FreteSalvoUI.h"
#include "platform/core/Log.h"
#include "platform/dynamics/Hitch.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

constexpr float kArrivalDistance = 6;  ///< m

bool InDestinationZone() {
  return JJFrete::atual && JJFrete::atual->destino->Zone() == ZoneManager::CurrentZone;
}

}  // namespace

void FreteLoop::OnStart() {
  LimparEstacionamento();
  Every(1, 0.2, [this] { Loop(); });
  if (!Object::FindFirst<FreteSalvoUI>(Search::All)) Owner().Add<FreteSalvoUI>();
  if (!Object::FindFirst<BotaoSalvarFrete>(Search::All)) Owner().Add<BotaoSalvarFrete>();
}

void FreteLoop::StartFrete(const Frete& job, const FreteSalvoData* record) {
  // A second job must not overwrite the running one, and the cargo is dereferenced at the end of
  // this function.
  if (!Instance || JJFrete::Running() || !job.carga) return;
  Instance->LimparEstacionamento();
  // Stored before the calls below: OnStartFrete and ShowTheWay both read the job from here.
  JJFrete::atual = job;
  if (FreteUI::Instance) FreteUI::Instance->OnStartFrete();
  if (record)
    Instance->RestaurarReboque(*record);
  else
    JJFrete::SummonTrailer();
  Instance->ShowTheWay();
  ListaFrete::AtivarIndicadores(false);
  SetCarga(job.carga->modelo);
}

void FreteLoop::ShowTheWay() {
  EndBoxCheck();
  desenhar->Ligar(JJFrete::atual->origem, JJFrete::atual->destino);
}

void FreteLoop::EndBoxCheck() {
  BoxView->SetActive(InDestinationZone());
  // The position comes from the job, so it is read only once the zone test has shown that there is
  // one.
  if (InDestinationZone()) BoxView->SetPosition(JJFrete::atual->destino->receivePosition);
}

void FreteLoop::OnZoneLoad() {
  if (!JJFrete::Running()) return;
  ShowTheWay();
  // A job with a trailer survives a zone change only while the trailer is hitched. Otherwise it
  // ends without pay and the broken-contract panel opens.
  if (!JJFrete::UsaReboque() || FindTruck::Engatado()) return;
  Cancelar();
  FreteUI::QuebraContrato();
}

void FreteLoop::Loop() {
  if (!JJFrete::Running()) return;
  // While a spot exists the loop only reports progress, so the arrival test below cannot offer the
  // choice again.
  if (vagaAtual)
    return FreteUI::AtualizarProgressoEstacionamento(vagaAtual->porcentagemAtual, vagaAtual->AlvoPerto());
  // The flag keeps the panel from being reopened on each pass while the truck stands there.
  // VeiculoEstaParado is also false without a truck, which is why the distance below can use
  // TruckObject.
  if (painelEscolhaAberto || !InDestinationZone() || !VeiculoEstaParado()) return;
  if (Distance(FindTruck::TruckObject->Position(), JJFrete::atual->destino->receivePosition) >=
      kArrivalDistance)
    return;
  // A destination with no jobs of its own pays at once without a bonus; any other lets the player
  // choose whether to park.
  if (!DestinoTemFretesDeSaida()) return ConcluirFrete(0);
  painelEscolhaAberto = true;
  FreteUI::AbrirEscolhaEstacionamento();
}

bool FreteLoop::VeiculoEstaParado() const {
  const Body* body = FindTruck::Truck ? FindTruck::TruckObject->GetInParents<Body>() : nullptr;
  return body && Length(body->Velocity()) <= velocidadeMaximaParaAbrir;
}

bool FreteLoop::DestinoTemFretesDeSaida() { return !JJFrete::atual->destino->fretes.empty(); }

void FreteLoop::EscolherEstacionar() {
  if (Instance && JJFrete::Running()) Instance->IniciarEstacionamento();
}

void FreteLoop::IniciarEstacionamento() {
  // Removes an earlier spot, so that there is never more than one, and clears the choice flag.
  LimparEstacionamento();
  if (!vagaTemplate) return Log::Error("O prefab VagaFrete nao foi configurado no FreteLoop.");
  BoxView->SetActive(false);
  const JJFrete& company = *JJFrete::atual->destino;
  vagaAtual = Instantiate(vagaTemplate, company.trailerPosition, company.TrailerHeading()).Get<VagaFrete>();
  // A hitched trailer is what has to be parked; without one it is the truck itself.
  bool towing = FindTruck::Engatado() && FindCarga::Current && FindCarga::Current->Main;
  vagaAtual->Inicializar(towing ? &FindCarga::Current->Main->Owner() : FindTruck::TruckObject.Get(),
                         [bonus = bonusFixoEstacionamento] { ConcluirFrete(bonus); });
}

void FreteLoop::LimparEstacionamento() {
  painelEscolhaAberto = false;
  FreteUI::MostrarProgressoEstacionamento(false);
  // The member is emptied before the spot is destroyed. This also runs from the spot's own
  // completion callback, by way of ConcluirFrete and Cancelar.
  if (VagaFrete* spot = std::exchange(vagaAtual, nullptr)) spot->Owner().Destroy();
}

void FreteLoop::ConcluirFrete(int bonus) {
  if (Instance && JJFrete::Running()) Instance->FinalizarEntrega(bonus);
}

void FreteLoop::FinalizarEntrega(int bonus) {
  // Read first, because Cancelar ends the job that the reward belongs to.
  int payBase = JJFrete::GetReward();
  Guarded(Cancelar);  // whatever goes wrong there, the load was delivered
  FreteUI::FinalizaContrato(payBase, bonus);
}

void FreteLoop::Cancelar() {
  if (!Instance) return;
  FreteSalvo::Apagar();
  Instance->LimparEstacionamento();
  if (FreteUI::Instance) FreteUI::Instance->OnFinishFrete();
  // Must come before EndBoxCheck, which hides the marker because it finds no job. The trailer is
  // then unhitched before it is destroyed.
  JJFrete::CancelarFrete();
  Detach();
  FindCarga::DestroyTrailer();
  Instance->EndBoxCheck();
  Instance->desenhar->Desligar();
  ListaFrete::AtivarIndicadores(true);
  SetCarga(CargaEnum::Nenhum);
}

void FreteLoop::SetCarga(CargaEnum model) {
  if (REALCarga::Current) REALCarga::Current->SetCarga(model);
}

void FreteLoop::Detach() {
  if (FindTruck::Engatado() && FindCarga::Current) FindTruck::Modulo()->Detach();
}

}  // namespace korvo
