/*
 * Drives the freight screen, whose Menu list holds the frame first and the panels after it;
 * opening a panel hides everything else. The job list works on a filtered copy of one company's
 * jobs and deals them out to a fixed set of rows, page by page. Cancelling and parking are handed
 * to FreteLoop, which calls back with status, progress and the final pay. That pay waits in Reward
 * until Receber or ReceberAd collects it.
 */
#include "freight/jobs/FreteUI.h"

#include "freight/jobs/FreteLoop.h"
#include "freight/jobs/ItemFreteUI.h"
#include "freight/jobs/JobSummary.h"
#include "platform/core/Text.h"
#include "platform/scene/Showing.h"
#include "shell/profile/UserState.h"

namespace korvo {
namespace {

std::string WithAmount(const std::string& message, double amount) {
  return Text::Replace(message, "[0]", Text::Grouped(amount, 2));
}

}  // namespace

void FreteUI::OnStart() {
  MostrarProgressoEstacionamento(false);
  ShowIfPresent(onPaid, false);
  // Polled, since jobs also start and end outside this class.
  Every(1, 0.2, [this] { BtnCancelarFrete->SetActive(JJFrete::Running()); });
}

void FreteUI::OpenMenu(Panel panel) {
  if (!Instance) return;
  CloseAll();
  Instance->Menu.at(0)->SetActive(true);
  // The frame takes index 0, so each panel sits one past its enum value: kPay is 3 and its object
  // is at 4.
  Instance->Menu.at(panel + 1)->SetActive(true);
}

void FreteUI::CloseAll() {
  if (!Instance) return;
  ShowAll(Instance->Menu, false);
}

bool FreteUI::Actived() { return Instance && Instance->Menu.at(0)->ActiveSelf(); }

bool FreteUI::Shows(Panel panel) { return Actived() && Instance->Menu.at(panel + 1)->ActiveSelf(); }

void FreteUI::ListarFretes(JJFrete* company, FreteEnum truck) {
  empresa = company;
  trabalho = company ? company->fretes : std::vector<Frete>();
  // Filters the copy, not the company's own list. Dropping jobs without cargo matters to the rows
  // too, as SetItem dereferences it.
  std::erase_if(trabalho, [truck](const Frete& job) { return !job.carga || !job.carga->Suits(truck); });
  SemFrete->SetActive(trabalho.empty());
  for (Object* pager : {&previous->Owner(), &next->Owner(), &pageCount->Owner()})
    pager->SetActive(!trabalho.empty());
  OpenMenu(kJobList);
  // Rounds up: with 5 rows a page, 11 jobs give 15 / 5 = 3 pages, 10 give 14 / 5 = 2, and none
  // give 0.
  maxPage = (static_cast<int>(trabalho.size()) + fretesPorPagina - 1) / fretesPorPagina;
  TurnTo(0);
}

void FreteUI::TurnTo(int page) {
  // The inner maximum keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
  // order. Stepping back from the first page asks for -1 and stays at 0.
  Pagina(std::clamp(page, 0, std::max(maxPage - 1, 0)));
  RefreshState();
}

void FreteUI::RefreshState() {
  previous->interactable = currentPage != 0;
  next->interactable = currentPage < maxPage - 1;
  pageCount->text = std::to_string(currentPage + 1);
}

void FreteUI::Pagina(int page) {
  currentPage = page;
  for (int row = 0; row < std::ssize(itemfrete); ++row) {
    int job = page * fretesPorPagina + row;
    // With 11 jobs, page 2 shows job 10 in its first row and hides the rest. Rows beyond the page
    // size stay hidden, or they would repeat jobs of the next page.
    bool used = row < fretesPorPagina && job < std::ssize(trabalho);
    itemfrete[row]->Owner().SetActive(used);
    if (used) itemfrete[row]->SetItem(trabalho[job]);
  }
}

void FreteUI::OnStartFrete() {
  enableStatus.Raise(true);
  outFreteStatus->text = JobSummary(JJFrete::atual.value(), multiplicadorKm);
}

void FreteUI::CancelarContrato() {
  // The button outlives its job by up to a tick of the timer, and must not put the pay panel away.
  if (!JJFrete::Running()) return;
  FreteLoop::Cancelar();
  OpenMenu(kCancelled);
}

void FreteUI::EscolherEstacionar() {
  CloseAll();
  FreteLoop::EscolherEstacionar();
}

void FreteUI::PularEstacionamento() { FreteLoop::ConcluirFrete(0); }

void FreteUI::MostrarProgressoEstacionamento(bool show) {
  if (!Instance) return;
  ShowIfPresent(Instance->painelProgressoEstacionamento, show);
  ShowIfPresent(Instance->botaoPularEstacionamento, show);
}

void FreteUI::AtualizarProgressoEstacionamento(float percent, bool show) {
  MostrarProgressoEstacionamento(show);
  if (!Instance || !show) return;
  // Clamped once for both the bar and the text, so 104 shows as a full bar and "100%".
  percent = Clamp(percent, 0, 100);
  if (ui::Slider* bar = Instance->sliderEstacionamento) {
    bar->minValue = 0;
    bar->maxValue = 100;
    bar->Set(percent);
  }
  if (ui::Label* label = Instance->textoProgressoEstacionamento)
    label->text = std::to_string(RoundToInt(percent)) + "%";
}

void FreteUI::FinalizaContrato(int payBase, int bonus) {
  if (!Instance) return;
  // A negative bonus counts as zero: 1200 with 50 gives 1250, with -20 it stays 1200. The sum is
  // made in double, so it cannot overflow an int.
  Instance->Reward = static_cast<double>(payBase) + std::max(bonus, 0);
  Instance->OnFreteValue();
  OpenMenu(kPay);
}

void FreteUI::OnFreteValue() {
  onPayTexts.Raise();
  outFreteValue->text = WithAmount(valueMessage, *Reward);
  // The factor must match the one ReceberAd passes to Pay, or the panel would promise a different
  // amount.
  outFreteOnPaid->text = WithAmount(paidMessage, 2 * *Reward);
  if (outFretePaid) outFretePaid->text = WithAmount(receivedMessage, *Reward);
}

void FreteUI::Receber() {
  if (Instance) Instance->Pay(1, Instance->onPaid);
}

void FreteUI::ReceberAd() {
  if (Instance) Instance->Pay(2, Instance->onAdPaid);
}

void FreteUI::Pay(int times, Object* confirmation) {
  if (!Reward) return;
  // The exchange empties Reward as it is read, so a second press of either button finds nothing to
  // pay. For 1250 the ad passes 2500.
  UserState::Instance()->SetMoney(times * *std::exchange(Reward, std::nullopt));
  // Only the pay panel goes; the frame stays active behind the confirmation until CloseAll, so
  // Actived remains true and job boards do not open a list.
  ShowIfPresent(Menu.at(kPay + 1), false);
  ShowIfPresent(confirmation, true);
}

void FreteUI::FecharPainelRecebido() {
  ShowIfPresent(onPaid, false);
  ShowIfPresent(onAdPaid, false);
  CloseAll();
}

}  // namespace korvo
