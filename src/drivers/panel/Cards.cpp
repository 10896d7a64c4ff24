// The cards of the hired drivers and of the candidates.
#include "drivers/Wording.h"
#include "drivers/company/MotoristaCompat.h"
#include "drivers/panel/MotoristaUI.h"
#include "shell/trucks/Data.h"

namespace korvo {

using namespace Wording;
using enum EstadoMotorista;

namespace {

constexpr float kButtonHeight = 84, kFigureSize = 28;

// Takes a fraction of one, not a percentage: 0.25 becomes "25%", with no decimals.
std::string Percent(float share) { return Text::Fixed(share * 100, 0) + "%"; }
std::string Licence(const Motorista& m) {
  return fmt::format("CNH <b>{}</b> ({})", LetraCNH(m.cnh), MotoristaCompat::DescricaoCNH(m.cnh));
}
std::string Age(const Motorista& m) { return Phrase("{} anos", "{} y/o", "{} años", m.idade); }

// Names the span that both the salary and a candidate's estimated profit are quoted for. Both
// captions take it from here, so the two figures on a card can't end up with different units.
std::string UnidadeSalario(const DriverEconomy& economy) {
  return economy.SalarioPorTempo() ? Phrase("viagem (média)", "trip (avg)", "viaje (prom.)")
                                   : Phrase("dia", "day", "día");
}
std::string Salary(const DriverEconomy& economy, const Motorista& m) {
  return Phrase("Salário {}/{}", "Salary {}/{}", "Salario {}/{}", Reais(economy.SalarioDia(m)),
                UnidadeSalario(economy));
}
std::string Commission(const DriverEconomy& economy, const Motorista& m) {
  return Phrase("Comissão {}", "Commission {}", "Comisión {}", Percent(economy.Comissao(m)));
}
// Shows the points gained and, after a slash, the threshold of the next level, as in "XP 120/300".
// At the top level ProximoXp returns kNoNextLevel, and the slash part is left out rather than
// printing that marker as a number.
std::string Experience(const DriverEconomy& economy, const Motorista& m) {
  int next = economy.ProximoXp(economy.Nivel(m));
  return "XP " + Whole(m.xp) + (next == DriverEconomy::kNoNextLevel ? "" : "/" + Whole(next));
}

}  // namespace

void MotoristaUI::ListHired() {
  if (Mgr().Contratados().empty())
    Remark(*lista,
           Phrase("Nenhum motorista contratado. Veja a aba Candidatos.",
                  "No drivers hired. Check the Candidates tab.",
                  "Ningún conductor contratado. Mira la pestaña Candidatos."),
           34);
  for (const Motorista& m : Mgr().Contratados()) CardContratado(m);
}

void MotoristaUI::ListCandidates() {
  // The warning goes above the cards and does not replace them: candidates are listed, with their
  // hire buttons, even when no truck is free.
  if (Mgr().CaminhoesLivres() <= 0)
    Remark(*lista, Tinted(kWarning, MotoristaManager::SemCaminhaoLivre()), 30);
  for (const Motorista& m : Mgr().Candidatos()) CardCandidato(m);
}

// The colours are indexed by the level's numeric value, so their order must follow the enum's. A
// level past the table, such as index 4, gets corDestaque instead of reading beyond the array. A
// negative value turns into a huge size_t and takes the same way out.
Color MotoristaUI::CorNivel(NivelMotorista nivel) const {
  constexpr Color kColors[] = {
      {0.65f, 0.68f, 0.70f}, {0.35f, 0.80f, 0.95f}, {0.40f, 0.55f, 1}, {0.75f, 0.45f, 1}};
  auto index = static_cast<size_t>(nivel);
  return index < std::size(kColors) ? kColors[index] : corDestaque;
}

// Lays the top row shared by hired drivers and candidates, and returns the card so that the caller
// can append its own rows below.
Object& MotoristaUI::DriverCard(const Motorista& m) {
  Object& card = Card(*lista);
  Object& top = Linha(card, 12);
  Heading(top, m.nome, 40);
  NivelMotorista level = Mgr().Nivel(m);
  Txt(top, DriverEconomy::NomeNivel(level), 32, CorNivel(level), ui::Align::Right, Weight::Bold);
  return card;
}

// Everything here except the state label and the bar is fixed until the next Reconstruir. Those
// two are registered by AddTruckAndState and rewritten by RefreshLiveTexts.
void MotoristaUI::CardContratado(const Motorista& m) {
  Object& card = DriverCard(m);
  Txt(card,
      Figures({Licence(m), Experience(Mgr(), m),
               Phrase("{} entregas", "{} deliveries", "{} entregas", m.entregas), Mgr().Km(m.kmRodados),
               Age(m)}),
      kFigureSize, corTextoSec);
  // Kept in a variable, unlike the figures above, because the overdue salary joins it only for a
  // driver who is owed something.
  std::vector<std::string> pay = {
      Salary(Mgr(), m), Commission(Mgr(), m),
      Phrase("Lucro gerado {}", "Profit {}", "Ganancia {}", Reais(m.lucroGerado))};
  if (m.diasAtrasados > 0)
    pay.push_back(Tinted(kOverdue, Phrase("Salário atrasado x{}", "Salary overdue x{}",
                                          "Salario atrasado x{}", m.diasAtrasados)));
  Txt(card, Figures(pay), kFigureSize, corTextoSec);
  AddTruckAndState(card, m);
  AddDriverButtons(Linha(card, 12), m);
}

// Adds the truck row and then the progress bar beneath it, and enters both the state label and the
// bar in dinamicos.
void MotoristaUI::AddTruckAndState(Object& card, const Motorista& m) {
  Object& row = Linha(card, 20);
  if (const TruckMenu* truck = Mgr().TruckAt(m.truckIndex)) {
    Icone(row, Mgr().IconeCaminhao(m.truckIndex), {170, 90}, corNeutro);
    Txt(row, "<b>" + MotoristaCompat::NomeTipo(truck->vehicleType) + "</b>", 30, corTexto);
  } else {
    Txt(row,
        Phrase("Caminhão: ", "Truck: ", "Camión: ") + Tinted(kFaded, Phrase("Nenhum", "None", "Ninguno")), 30,
        corTexto);
  }
  // The cargo icon is decided once, while the card is built. A trip that starts or ends shows here
  // only after a rebuild, not through the periodic refresh.
  if (MotoristaManager::EmViagem(m)) Icone(row, Mgr().IconeCarga(m.frete.cargaId), {90, 90}, corNeutro);
  // Left empty on purpose: Reconstruir calls RefreshLiveTexts after the cards are made, and that
  // writes the first text.
  ui::Label& state = Txt(row, {}, 30, corTexto);
  Flex(state.Owner());
  // The driver is kept by id and looked up again at each refresh, so an entry whose driver has
  // gone is simply skipped. The label and bar belong to the card, which is why dinamicos must be
  // cleared whenever the list is.
  dinamicos.push_back({m.id, state, Barra(card)});
}

// The state picks the buttons. A free driver gets the management set, a finished delivery only the
// collect button, and the remaining states, which all wait on a timer, the skip button. Resting
// adds the last report, if there is one.
void MotoristaUI::AddDriverButtons(Object& row, const Motorista& m) {
  if (m.estado == Livre) return AddFreeButtons(row, m);
  if (m.estado == EntregaPronta) {
    // The click comes later than this build, so the lambda keeps a copy of the id and not a
    // reference to the driver. The manager finds the driver again from it.
    Btn(
        row, Phrase("Receber {}", "Collect {}", "Cobrar {}", Reais(m.frete.premio)), corDestaque,
        [id = m.id] { Mgr().Receber(id); }, kButtonHeight);
    return;
  }
  Btn(
      row, Phrase("Pular (ADS)", "Skip (ADS)", "Saltar (ADS)"), corDestaque,
      [id = m.id] { Mgr().PularComAnuncio(id); }, kButtonHeight);
  if (m.estado == Descansando) AddReportButton(row, m);
}

// Zero ticks mark a driver without a finished report, and then no button is added. The lambda
// copies the whole driver, report included, so the window shows the report as it stood when the
// card was built.
void MotoristaUI::AddReportButton(Object& row, const Motorista& m) {
  if (m.ultimoRelatorio.ticks > 0)
    Btn(
        row, Phrase("Relatório", "Report", "Informe"), corNeutro,
        [this, m] { AbrirRelatorio(m, m.ultimoRelatorio); }, kButtonHeight);
}

// Each operation that goes through ask is run only after the player confirms it; the freight and
// truck buttons open a choice instead.
void MotoristaUI::AddFreeButtons(Object& row, const Motorista& m) {
  const std::string id = m.id;
  // Turns a question and an operation into a click action. The inner lambda copies both, since the
  // references it is given end long before the click.
  auto ask = [this](const std::string& question, const std::function<Refusal()>& operation) {
    return [=, this] { Confirmar(question, operation); };
  };
  // A freight can't be sent without a truck, so this button needs an index of zero or more. The
  // truck button below is offered either way, as the means to get one.
  if (m.truckIndex >= 0)
    Btn(
        row, Phrase("Enviar frete", "Send freight", "Enviar flete"), corVerde,
        [this, id] { AbrirFretes(id); }, kButtonHeight);
  Btn(
      row, Phrase("Caminhão", "Truck", "Camión"), corNeutro, [this, id] { AbrirCaminhoes(id); },
      kButtonHeight);
  // An empty optional means there is no further licence to take, and the button is dropped. The
  // price is formatted once so that the button and its question quote the same amount.
  if (std::optional<CNH> next = DriverEconomy::ProximaCNH(m)) {
    const std::string price = Reais(Mgr().CustoCNH(*next));
    const std::string question =
        Phrase("Pagar {} pra {} tirar CNH {}?", "Pay {} for {} to get license {}?",
               "¿Pagar {} para que {} obtenga licencia {}?", price, m.nome, LetraCNH(*next));
    Btn(row, fmt::format("CNH {} {}", LetraCNH(*next), price), corNeutro,
        ask(question, [id] { return Mgr().TirarCNH(id); }), kButtonHeight);
  }
  AddReportButton(row, m);
  const std::string question = Phrase("Demitir {}? Rescisão: {}", "Fire {}? Severance: {}",
                                      "¿Despedir a {}? Indemnización: {}", m.nome, Reais(Mgr().Rescisao(m)));
  Btn(row, Phrase("Demitir", "Fire", "Despedir"), corVermelho,
      ask(question, [id] { return Mgr().Demitir(id); }), kButtonHeight);
}

// Called again at each refresh, so the remaining time is worked out anew and the label counts down
// without rebuilding the card.
std::string MotoristaUI::TextoEstado(const Motorista& m) {
  const std::string left = MotoristaManager::Tempo(MotoristaManager::Restante(m));
  const FreteMotorista& job = m.frete;
  switch (m.estado) {
    case Livre:
      if (m.truckIndex < 0)
        return Tinted(kFaded, Phrase("Livre - sem caminhão", "Free - no truck", "Libre - sin camión"));
      return Tinted(
          kGain, Phrase("Livre - pronto pra frete", "Free - ready for freight", "Libre - listo para flete"));
    case Viajando:
      return Tinted(kActive, Phrase("Viajando {}", "On the road {}", "Viajando {}", left)) + "\n" +
             Figures({Route(job.origemNome, job.destinoNome), Load(Name(job.carga), job.peso),
                      Mgr().Km(job.distancia)});
    case EntregaPronta:
      return Tinted(kActive, Phrase("Entrega concluída em {}!", "Delivered to {}!", "Entregado en {}!",
                                    Name(job.destinoNome)));
    // The braces limit the scope of resting. Without them the jump to default would pass over its
    // initialisation, which C++ rejects.
    case Descansando: {
      std::string resting = Phrase("Descansando {}", "Resting {}", "Descansando {}", left);
      if (m.ultimaAvaria <= 0) return resting;
      return Figures({resting, Tinted(kOverdue, Phrase("última avaria -{}", "last damage -{}",
                                                       "último daño -{}", Reais(m.ultimaAvaria)))});
    }
    // Driving school is what remains after the cases above. A state added to the enum would land
    // here too and be shown as a course, so it needs a case of its own.
    default:
      return Phrase("Autoescola CNH {}  {}", "Driving school {}  {}", "Autoescuela {}  {}",
                    LetraCNH(m.cursoCNH), left);
  }
}

void MotoristaUI::CardCandidato(const Motorista& m) {
  Object& card = DriverCard(m);
  const NivelMotoristaConfig& level = Mgr().Cfg(m);
  // kAnyDistance stands for no limit: a maxKm equal to it or above is worded as any distance
  // rather than printed.
  const std::string range =
      level.maxKm < NivelMotoristaConfig::kAnyDistance
          ? Phrase("Fretes até {}", "Freights up to {}", "Fletes hasta {}", Mgr().Km(level.maxKm))
          : Phrase("Fretes qualquer distância", "Freights any distance", "Fletes cualquier distancia");
  Txt(card, Figures({Licence(m), "XP " + Whole(m.xp), Age(m)}), kFigureSize, corTextoSec);
  Txt(card,
      Figures(
          {Salary(Mgr(), m), Commission(Mgr(), m),
           Phrase("Risco de avaria {}", "Damage risk {}", "Riesgo de daño {}", Percent(level.chanceAvaria)),
           range}),
      kFigureSize, corTextoSec);
  // Exactly zero counts as a loss for the colour; only a profit above zero is tinted as a gain.
  const int profit = Mgr().LucroEstimadoPorCiclo(m);
  Txt(card,
      Phrase("Lucro estimado: {}/{}", "Estimated profit: {}/{}", "Ganancia estimada: {}/{}",
             Tinted(profit > 0 ? kGain : kLoss, Reais(profit)), UnidadeSalario(Mgr())),
      30, corTexto);
  // Hiring runs at once, without the question that firing asks. Resultado shows the reason if the
  // manager refuses and stays silent on success.
  Btn(
      Linha(card, 12), Phrase("Contratar {}", "Hire {}", "Contratar {}", Reais(Mgr().TaxaContratacao(m))),
      corVerde, [this, id = m.id] { Resultado(Mgr().Contratar(id)); }, kButtonHeight);
}

}  // namespace korvo
