/*
 * Shows the saved job in a panel and carries out the player's answer. Abrir fetches the job into
 * `offered`, fills the texts from it and shows the panel. Each of the three buttons goes through
 * Fechar, which hides the panel and empties `offered`; Carregar then hands the job to FreteLoop,
 * and Descartar erases it.
 */
#include "freight/saving/FreteSalvoUI.h"

#include <fmt/core.h>

#include "freight/jobs/FreteLoop.h"
#include "freight/jobs/FreteUI.h"
#include "freight/jobs/JobSummary.h"
#include "shell/language/TraducaoNomes.h"
#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

constexpr auto T = TraducaoNomes::T;

// Does nothing for a missing button or for one without a label.
void SetTextoBotao(ui::Button* button, const std::string& text) {
  if (auto* label = button ? button->Owner().GetInChildren<ui::Label>(Search::All) : nullptr)
    label->text = text;
}

std::string WhereAndWhen(const FreteSalvoData& record) {
  // Without a stored position the zone means nothing, so the whole line is dropped, the time
  // included.
  if (!record.temPosicao) return "";
  return fmt::format("\n<color=#9AA6B8>{0}:</color> {1} {2}  <color=#666666>|</color>  {3}",
                     T("Salvo em", "Saved at", "Guardado en"), T("Zona", "Zone", "Zona"), record.zona,
                     DateTime{record.salvoTicks}.ToLocal().Format("dd/MM HH:mm"));
}

}  // namespace

void FreteSalvoUI::OnStart() {
  if (btnCarregar) btnCarregar->onClick.Add(this, &FreteSalvoUI::Carregar);
  if (btnDescartar) btnDescartar->onClick.Add(this, &FreteSalvoUI::Descartar);
  if (btnFechar) btnFechar->onClick.Add(this, &FreteSalvoUI::Fechar);
  if (!painel) return;
  painel->SetActive(false);
  if (perguntarAoEntrar) Start(AskOnceSpawned());
}

Routine FreteSalvoUI::AskOnceSpawned() {
  while (!FindTruck::Truck || !FreteUI::Instance) co_await NextFrame();
  // Counted from the first frame that has both the truck and the freight UI.
  co_await RealSeconds(atrasoDepoisDoSpawn);
  Abrir();
}

bool FreteSalvoUI::Abrir() {
  // Refused while a job runs or is being resumed, so an offer cannot compete with either.
  if (!painel || JJFrete::Running() || FreteLoop::Retomando() || !FindTruck::Truck) return false;
  // Has to be filled before AtualizarTextos, which reads it without a check.
  offered = FreteSalvo::TentarCarregar();
  if (!offered) return false;
  AtualizarTextos();
  painel->SetActive(true);
  painel->BringToFront();
  return true;
}

void FreteSalvoUI::AtualizarTextos() {
  if (textoTitulo) textoTitulo->text = T("Frete salvo", "Saved delivery", "Flete guardado");
  if (textoInfo)
    textoInfo->text = T("Voce tem um frete em andamento com este caminhao. Deseja continuar?",
                        "You have an unfinished delivery with this truck. Continue?",
                        "Tienes un flete en curso con este camion. Deseas continuar?") +
                      "\n\n" + JobSummary(offered->job, multiplicadorKm) + WhereAndWhen(offered->record);
  SetTextoBotao(btnCarregar, T("Carregar", "Load", "Cargar"));
  SetTextoBotao(btnDescartar, T("Descartar", "Discard", "Descartar"));
  SetTextoBotao(btnFechar, T("Depois", "Later", "Despues"));
}

void FreteSalvoUI::Carregar() {
  // Copied first, because Fechar empties `offered`.
  auto saved = offered;
  Fechar();
  // Checked again, since a job may have started while the panel was open. The stored record is
  // left alone in that case.
  if (!saved || JJFrete::Running()) return;
  FreteUI::CloseAll();
  FreteLoop::RetomarFrete(saved->job, saved->record);
}

void FreteSalvoUI::Descartar() {
  Fechar();
  FreteSalvo::Apagar();
}

void FreteSalvoUI::Fechar() {
  painel->SetActive(false);
  offered.reset();
}

}  // namespace korvo
