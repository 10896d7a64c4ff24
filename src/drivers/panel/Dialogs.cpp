// The panel's one modal window: questions, the choice of a truck or a freight, and the trip report.
#include "drivers/Wording.h"
#include "drivers/company/MotoristaCompat.h"
#include "drivers/panel/MotoristaUI.h"
#include "platform/ui/Layout.h"
#include "shell/trucks/Data.h"

namespace korvo {

using namespace Wording;

namespace {

constexpr float kModalBottom = 0.07f, kModalTop = 0.93f;  // shares of the panel's height
constexpr float kAreaTop = 115, kAreaBottom = 16;         // the list's insets in the window

}  // namespace

// Built once and left hidden. Questions, trucks, freights and reports all fill the same
// modalLista, so opening one replaces what was there before.
void MotoristaUI::ConstruirModal() {
  modal = Esticar(Novo("Modal", *root));
  modal->SetActive(false);
  // Beside the window rather than around it, so that a click on the window never reaches it.
  btnDim = Pressable(Img(Esticar(Novo("btnDim", *modal)), kBlack.WithAlpha(0.75f), false).Owner(),
                     [this] { FecharModal(); });
  btnDim->tints.reset();
  btnDim->navigable = false;

  ui::Rect& window = ui::AddRect(*modal, "Painel").Stretch();
  modalWindow = window;
  window.anchorMin = {0.08f, kModalBottom};
  window.anchorMax = {0.92f, kModalTop};
  Img(window.Owner(), corPainelModal);
  Object& header = Topo(Novo("Header", window.Owner()), 0, 110);
  HLayout(header, 16, {30, 16, 12, 12}).expandHeight = true;
  txtModalTitulo = Heading(header, {}, 42);
  btnFecharModal = CloseButton(header, "btnFecharModal", 86, [this] { FecharModal(); });
  // The list starts at 115, just 5 below the header of 110. FitModalToContent adds up the same two
  // insets, so they must stay shared constants.
  modalLista = Scroll(Esticar(Novo("Area", window.Owner()), 16, kAreaBottom, 16, kAreaTop));
}

// Readies the shared window for new content, so it must come before anything is added to
// modalLista. What the caller adds afterwards fills the emptied list.
void MotoristaUI::AbrirModal(const std::string& titulo) {
  Limpar(*modalLista);
  ScrollToTop(*modalLista);
  txtModalTitulo->text = titulo;
  // Undoes FitModalToContent, which pulls both anchors to the middle and sets a fixed height.
  // Without this a truck list opened after a short question would be squeezed into the question's
  // height.
  modalWindow->anchorMin.y = kModalBottom;
  modalWindow->anchorMax.y = kModalTop;
  modalWindow->size.y = modalWindow->position.y = 0;
  modal->SetActive(true);
  modal->BringToFront();
}

// Shrinks the window to its content and centres it. Call it once the content is complete, since
// rows added later are not counted.
void MotoristaUI::FitModalToContent() {
  // The new rows have no final size until a layout pass has run, and the heights read below depend
  // on it.
  ui::LayOut(*modal);
  const float full = modal->Get<ui::Rect>()->Size().y * (kModalTop - kModalBottom);
  const float needed = kAreaTop + modalLista->Get<ui::Rect>()->Size().y + kAreaBottom;
  // With both anchors at the same point, size.y is the window's height itself and no longer an
  // offset. In a panel 1000 high the limit is 860: content of 300 gives 115 + 300 + 16 = 431,
  // while content of 900 would need 1031 and is held to 860, leaving the rest to scrolling.
  modalWindow->anchorMin.y = modalWindow->anchorMax.y = (kModalBottom + kModalTop) / 2;
  modalWindow->size.y = std::min(needed, full);
}

// Only hides the window; its rows stay until AbrirModal clears them. The check covers a call made
// before the window is built.
void MotoristaUI::FecharModal() {
  if (modal) modal->SetActive(false);
}

// Adds one pressable row. With ativo false the row still shows, including the reason in its sub
// text, but can't be pressed. An absent icon or an empty sub takes no space.
void MotoristaUI::ItemModal(const std::string& titulo, const std::string& sub, Color cor, bool ativo,
                            SpritePtr icone, Action acao) {
  Object& item = Novo("Item", *modalLista);
  Img(item, cor);
  Pressable(item, std::move(acao)).interactable = ativo;
  HLayout(item, 22, {20, 26, 14, 14});
  if (icone) Icone(item, std::move(icone), {190, 105}, kBlack.WithAlpha(0.25f));
  Object& column = Coluna(item, 4);
  Heading(column, titulo, 32);
  if (!sub.empty()) Txt(column, sub, 26, corTextoSec);
}

// Wraps an operation as the action of a button. The window closes before the operation runs, so a
// window that the operation causes to open is not closed again. A refusal therefore appears as a
// toast, not in the window.
MotoristaUI::Action MotoristaUI::Answer(std::function<Refusal()> operation) {
  return [this, operation = std::move(operation)] {
    FecharModal();
    Resultado(operation());
  };
}

// Asks before running ok. Cancelling, the close button and a click beside the window all just hide
// it, and ok is not called.
void MotoristaUI::Confirmar(const std::string& texto, std::function<Refusal()> ok) {
  const std::string confirm = Phrase("Confirmar", "Confirm", "Confirmar");
  AbrirModal(confirm);
  Txt(*modalLista, texto, 36, corTexto, ui::Align::Center);
  Object& row = Linha(*modalLista, 16);
  Btn(
      row, Phrase("Cancelar", "Cancel", "Cancelar"), corNeutro, [this] { FecharModal(); }, 100);
  Btn(row, confirm, corVerde, Answer(std::move(ok)), 100);
  FitModalToContent();
}

// Takes an id because the click may come long after the card was built. If the driver has gone by
// then, the window is closed instead of showing a choice for nobody.
void MotoristaUI::AbrirCaminhoes(const std::string& id) {
  const Motorista* m = Mgr().Find(id);
  if (!m) return FecharModal();
  AbrirModal(Phrase("Caminhão de {}", "{}'s truck", "Camión de {}", m->nome));
  // The row for giving up the truck appears only while the driver has one, ahead of the trucks to
  // choose from.
  if (const TruckMenu* held = Mgr().TruckAt(m->truckIndex))
    ItemModal(Phrase("Desvincular caminhão atual", "Unassign current truck", "Desvincular camión actual"),
              MotoristaCompat::NomeTipo(held->vehicleType), corVermelho, true,
              Mgr().IconeCaminhao(m->truckIndex), Answer([id] { return Mgr().Desvincular(id); }));
  bool listed = false;
  for (int i = 0; i < std::ssize(Mgr().Trucks()); ++i) {
    // Hidden trucks are skipped without renumbering: i remains the index in Trucks(), which is
    // what Vincular, TruckAt and the icon expect, and is not the row's position.
    if (!Mgr().MostrarNaLista(i)) continue;
    listed = true;
    const VehicleType type = Mgr().TruckAt(i)->vehicleType;
    std::vector<std::string> notes = {fmt::format("CNH {}", LetraCNH(MotoristaCompat::CNHNecessaria(type)))};
    if (i == m->truckIndex)
      notes.push_back(Tinted(kActive, Phrase("atual", "current", "actual")));
    else if (Refusal reason = Mgr().MotivoBloqueio(*m, i); !reason.empty())
      notes.push_back(Tinted(kLoss, reason));
    // The licence note is always there, so a second note means the truck is either the driver's
    // current one or blocked for the reason given. One note: the row can be pressed; two: it
    // can't.
    const bool available = notes.size() == 1;
    ItemModal(MotoristaCompat::NomeTipo(type), Figures(notes), corCard, available, Mgr().IconeCaminhao(i),
              Answer([id, i] { return Mgr().Vincular(id, i); }));
  }
  // True both when there are no trucks at all and when the filter hid each of them.
  if (!listed)
    Remark(*modalLista,
           Phrase("Você não tem caminhões comprados.", "You don't own any trucks.",
                  "No tienes camiones comprados."),
           32);
}

// Also serves as its own refresh: the refresh buttons call it again, and AbrirModal empties the
// old offers first.
void MotoristaUI::AbrirFretes(const std::string& id) {
  const Motorista* m = Mgr().Find(id);
  if (!m) return FecharModal();
  AbrirModal(Phrase("Fretes para {}", "Freights for {}", "Fletes para {}", m->nome));
  // Added ahead of the offers so that the player can refresh even when there are none.
  AddRefreshButton(*m);
  const std::vector<Frete> offers = Mgr().FretesPara(*m);
  if (offers.empty())
    Remark(*modalLista,
           Phrase("Nenhum frete lucrativo agora. Tente atualizar.",
                  "No profitable freight right now. Try refreshing.",
                  "Ningún flete rentable ahora. Intenta actualizar."),
           32);
  for (const Frete& f : offers) {
    const std::string route = fmt::format("{} ({}) > {} ({})", Name(f.origem->nome), f.origem->cidade,
                                          Name(f.destino->nome), f.destino->cidade);
    const std::string job =
        Figures({Load("<b>" + Name(MotoristaManager::NomeCarga(f.carga)) + "</b>", f.pesoToneladas),
                 Mgr().Km(f.distancia), MotoristaManager::Tempo(Mgr().DuracaoViagem(*m, f.distancia)),
                 Reais(f.premio)});
    const std::string money = Figures(
        {Phrase("Custo na saída {}", "Upfront cost {}", "Costo inicial {}", Reais(Mgr().CustoSaida(*m, f))),
         Phrase("<b>Lucro {}</b>", "<b>Profit {}</b>", "<b>Ganancia {}</b>",
                Faixa(Mgr().FaixaLucro(*m, f)))});
    // The offer is copied into the action, because the offers vector ends with this method while
    // the row stays on screen. Pressing it replaces the list with the question about sending.
    ItemModal(route, fmt::format("{}\n{}", job, money), corCard, true, f.carga->icone,
              [this, id, f] { ConfirmarEnvio(id, f); });
  }
}

// Offers the free refresh when the driver is entitled to one, and otherwise the one paid for with
// an ad. The waiting time in the caption is fixed when the row is built and does not count down
// while the window stays open.
void MotoristaUI::AddRefreshButton(const Motorista& m) {
  Object& row = Linha(*modalLista, 12);
  if (MotoristaManager::PodeAtualizarFretes(m)) {
    auto refresh = [this, id = m.id] {
      const Refusal refusal = Mgr().AtualizarFretes(id, false);
      // On success the window is filled anew with the new offers. A refusal leaves the old list
      // open and only shows the reason.
      refusal.empty() ? AbrirFretes(id) : Resultado(refusal);
    };
    Btn(row, Phrase("Atualizar fretes", "Refresh freights", "Actualizar fletes"), corNeutro, refresh, 80);
    return;
  }
  // The manager outlives this scene, and so may the reward.
  auto reopen = [panel = Ref(this)](const std::string& id) {
    // The reference is tested when the manager calls back, which may be after this panel has gone;
    // then only the reopening is skipped.
    if (panel) panel->AbrirFretes(id);
  };
  Btn(
      row,
      Phrase("Atualizar (ADS)  |  grátis em {}", "Refresh (ADS)  |  free in {}",
             "Actualizar (ADS)  |  gratis en {}",
             MotoristaManager::Tempo(MotoristaManager::TempoAtualizarFretes(m))),
      corDestaque, [id = m.id, reopen] { Mgr().AtualizarFretesComAnuncio(id, reopen); }, 80);
}

// Colours a profit range by its worst reading. The maximum is tested first, because a range wholly
// below zero also has a negative minimum: -300 to -20 is a loss, -50 to 400 a warning, and 0 to
// 400 a gain.
std::string MotoristaUI::Faixa(DriverEconomy::Faixa range) {
  return Tinted(range.max <= 0  ? kLoss
                : range.min < 0 ? kWarning
                                : kGain,
                Phrase("{} a {}", "{} to {}", "{} a {}", Reais(range.min), Whole(range.max)));
}

// Looks the driver up again, since the list may have been open for a while. Fuel and salary are
// computed one by one so that the question can show both and their sum: 900 and 200 are asked for
// as 1100 now.
void MotoristaUI::ConfirmarEnvio(const std::string& id, const Frete& f) {
  const Motorista* m = Mgr().Find(id);
  if (!m) return FecharModal();
  const int fuel = Mgr().CustoCombustivel(*m, f.distancia, f.pesoToneladas);
  const int salary = Mgr().CustoSalarioViagem(*m, f.premio, f.distancia);
  Confirmar(
      Phrase(
          "Enviar {} para {}?\n\nPagar agora: <b>{}</b>\n<size=80%>Combustível {}  |  Salário {}</size>\n\n"
          "Na entrega: {} menos comissão, multas e avarias\nLucro estimado: {}",
          "Send {} to {}?\n\nPay now: <b>{}</b>\n<size=80%>Fuel {}  |  Salary {}</size>\n\n"
          "On delivery: {} minus commission, fines and damage\nEstimated profit: {}",
          "¿Enviar a {} a {}?\n\nPagar ahora: <b>{}</b>\n<size=80%>Combustible {}  |  Salario {}</size>\n\n"
          "En la entrega: {} menos comisión, multas y daños\nGanancia estimada: {}",
          m->nome, Name(f.destino->nome), Reais(fuel + salary), Reais(fuel), Reais(salary), Reais(f.premio),
          Faixa(Mgr().FaixaLucro(*m, f))),
      [id, f] { return Mgr().EnviarFrete(id, f); });
}

// Reached from the report button and from the manager's OnRelatorio event. The event can come
// while the panel is closed, when the window inside it could not be seen, so the net result is
// shown as a toast instead.
void MotoristaUI::AbrirRelatorio(const Motorista& m, const RelatorioViagem& r) {
  if (!IsOpen()) return Toast(m.nome + ": " + Reais(r.liquido));
  AbrirModal(Phrase("Relatório de viagem - {}", "Trip report - {}", "Informe de viaje - {}", m.nome));
  Object& trip = Linha(*modalLista, 20, {10, 10, 6, 10});
  Icone(trip, Mgr().IconeCarga(r.cargaId), {140, 105}, corNeutro);
  Object& column = Coluna(trip, 4);
  Heading(column, Route(r.origem, r.destino), 34);
  Txt(column,
      Figures({Load(Name(r.carga), r.peso), Mgr().Km(r.distancia), MotoristaManager::Tempo(r.duracaoSegundos),
               Tinted("#55DDFF", "+" + Whole(r.xp) + " XP")}),
      28, corTextoSec);

  AddReportAmounts(r);
  // Said only when both are absent; otherwise the fines and damage already have their rows above.
  if (r.multas.empty() && r.avaria == 0)
    Remark(
        *modalLista,
        Tinted(kGain, Phrase("Viagem sem multas nem avarias", "No fines or damage", "Sin multas ni daños")),
        28);
  Separador(*modalLista);
  LinhaValor(*modalLista, Phrase("Lucro líquido", "Net profit", "Ganancia neta"), r.liquido, 42,
             Weight::Bold);
  if (r.pagoNaSaida > 0)
    Remark(*modalLista,
           Phrase("Recebido na entrega: {}", "Received on delivery: {}", "Recibido en la entrega: {}",
                  Reais(r.recebidoNaEntrega)),
           28);
  Btn(
      Linha(*modalLista, 16), "OK", corVerde, [this] { FecharModal(); }, 90);
}

// The report holds costs as positive amounts, and they are negated here to read as deductions from
// the freight value. Salary and damage are left out at zero; the fuel row is always present.
void MotoristaUI::AddReportAmounts(const RelatorioViagem& r) {
  auto amount = [this](const std::string& text, int value) { LinhaValor(*modalLista, text, value, 32); };
  // A note with its own leading space, or nothing, so it can be appended to the salary and fuel
  // captions without a further test.
  const std::string pagoSaida =
      r.pagoNaSaida > 0
          ? " " + Tinted(kFaded, "<size=75%>(" + Phrase("pago na saída", "paid upfront", "pagado al salir") +
                                     ")</size>")
          : "";
  // The percentage is derived from the amounts in the report, not from the driver's present rate:
  // 120 out of 1000 gives 12. A premium of zero gives 0 instead of a division by zero, and 100.0
  // keeps the arithmetic out of integers.
  const int percent = r.premio > 0 ? RoundToInt(r.comissao * 100.0 / r.premio) : 0;
  amount(Phrase("Valor do frete", "Freight value", "Valor del flete"), r.premio);
  amount(Phrase("Comissão ({}%)", "Commission ({}%)", "Comisión ({}%)", percent), -r.comissao);
  if (r.salario > 0)
    amount(Phrase("Salário da viagem", "Trip salary", "Salario del viaje") + pagoSaida, -r.salario);
  amount(Phrase("Combustível ({} L)", "Fuel ({} L)", "Combustible ({} L)", Whole(r.litros)) + pagoSaida,
         -r.combustivel);
  for (const MultaRegistro& fine : r.multas)
    amount(Tinted(kPenalty, Phrase("Multa: {}", "Fine: {}", "Multa: {}", Mgr().NomeMulta(fine.tipo))),
           -fine.valor);
  if (r.avaria > 0)
    amount(Tinted(kPenalty, Phrase("Avaria na carga", "Cargo damage", "Daño a la carga")), -r.avaria);
}

}  // namespace korvo
