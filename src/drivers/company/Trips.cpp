// A driver's offers, the dispatch, and the settlement of a delivery.
#include "drivers/MotoristaManager.h"
#include "drivers/Wording.h"
#include "drivers/company/MotoristaCompat.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/trucks/Data.h"

namespace korvo {

using namespace Wording;

namespace {

/// A fine varies by this share either way.
constexpr float kFineSpread = 0.2f;

// Shuffles from the back, taking the upper bound of Range as exclusive. The same seed and the same
// list give the same order, so a driver's offers hold until a new seed is drawn.
void ShuffleBy(int seed, std::vector<Frete>& jobs) {
  Random random(static_cast<uint32_t>(seed));
  for (int k = static_cast<int>(jobs.size()); k >= 2; --k) std::swap(jobs[random.Range(0, k)], jobs[k - 1]);
}

}  // namespace

// Filters the catalogue for this driver and truck, then picks and ranks the offers. Each rejected
// job is counted under the first reason that applies, and Diagnostico sums up the counts.
std::vector<Frete> MotoristaManager::FretesPara(const Motorista& m) {
  const TruckMenu* truck = TruckAt(m.truckIndex);
  if (!truck) {
    Diagnostico = "Motorista sem caminhão";
    return {};
  }
  const std::vector<const Frete*> jobs = Jobs();
  const int maxKm = Cfg(m).maxKm;
  std::vector<Frete> offers;
  int incomplete = 0, tooFar = 0, unsuited = 0, unprofitable = 0;
  for (const Frete* job : jobs) {
    // Must come first, since the later tests dereference the cargo.
    if (!job->carga || !job->origem || !job->destino)
      ++incomplete;
    else if (job->distancia > maxKm)
      ++tooFar;
    else if (!MotoristaCompat::Compativel(*job->carga, truck->vehicleType))
      ++unsuited;
    else if (esconderFretesComPrejuizo && LucroEstimado(m, *job) < lucroMinimoFrete)
      ++unprofitable;
    else
      offers.push_back(*job);
  }
  Diagnostico = fmt::format(
      "{}: {} empresas | {} fretes | {} sem carga/origem/destino | {} acima de {} km | {} incompatíveis com "
      "{} | {} com prejuízo | {} ok",
      UsaVinculadas() ? "Vinculadas" : "Resources/" + pastaFretes, Empresas().size(), jobs.size(), incomplete,
      tooFar, maxKm, unsuited, MotoristaCompat::MemberName(truck->vehicleType), unprofitable, offers.size());
  if (offers.empty()) Log::Warning("[Motoristas] {}", Diagnostico);

  // Shuffling and cutting come before sorting. Of 20 suitable jobs the seed picks 8, and only
  // these are ranked by profit; sorting first would offer the best 8 every time, whatever the
  // seed.
  ShuffleBy(m.seedFretes, offers);
  if (std::ssize(offers) > fretesOferecidos) offers.resize(fretesOferecidos);
  std::ranges::stable_sort(offers, std::greater(), [&](const Frete& job) { return LucroEstimado(m, job); });
  return offers;
}

// An empty refusal means success. The new offers come from a new seed; no list is stored.
Refusal MotoristaManager::AtualizarFretes(const std::string& id, bool ignorarCooldown) {
  Motorista* m = Find(id);
  if (!m) return Gone();
  if (!ignorarCooldown && !PodeAtualizarFretes(*m))
    return T("Aguarde ", "Wait ", "Espera ") + Tempo(TempoAtualizarFretes(*m));
  DrawSeed(*m);
  m->proximoRefreshFretesTicks = Agora() + Seg(cooldownAtualizarFretesSegundos);
  Mudou();
  return {};
}

// All checks come before the first payment, so a refusal costs nothing.
Refusal MotoristaManager::EnviarFrete(const std::string& id, const Frete& f) {
  Motorista* m = Find(id);
  if (Refusal refusal = RefuseUnlessFree(m); !refusal.empty()) return refusal;
  if (m->truckIndex < 0) return T("Motorista sem caminhão", "Driver has no truck", "Conductor sin camión");
  if (Refusal refusal = MotivoBloqueio(*m, m->truckIndex); !refusal.empty()) {
    // A truck that may no longer be used is taken from the driver, and that change is kept
    // although the dispatch is refused.
    m->truckIndex = -1;
    Mudou();
    return refusal;
  }
  const int need = CustoSaida(*m, f);
  if (Dinheiro() < need)
    return Phrase("Dinheiro insuficiente: precisa de {}", "Not enough money: needs {}",
                  "Dinero insuficiente: necesita {}", Reais(need));

  // Copies names and figures, so that settling the trip does not need the catalogue's job any
  // more.
  m->frete = {f.origem->name, f.destino->name, f.origem->nome, f.destino->nome, NomeCarga(f.carga),
              f.carga->name,  f.pesoToneladas, f.distancia,    f.premio};
  // The costs are fixed at departure; Settle reads these values back instead of working them out
  // again.
  m->custoCombustivelViagem = CustoCombustivel(*m, f.distancia, f.pesoToneladas);
  m->litrosViagem = LitrosViagem(*m, f.distancia, f.pesoToneladas);
  m->custoSalarioViagem = CustoSalarioViagem(*m, f.premio, f.distancia);
  // Tells Settle and BookDelivery that fuel and salary are already paid and booked.
  m->despesasPagasNaSaida = true;
  Pagar(-need);
  // Needs m->frete from above, as does BeginPhase for the notice's destination.
  BookTripCosts(*m, m->custoCombustivelViagem, m->litrosViagem, m->custoSalarioViagem);
  BeginPhase(*m, EstadoMotorista::Viajando, DuracaoViagem(*m, f.distancia));
  Avisar(m->nome + T(" saiu para ", " left for ", " salió hacia ") + Tr(f.destino->nome));
  Mudou();
  return {};
}

// Works out the result without paying or changing the driver. Damage and fines are drawn at
// random, so a second call would give another result; Receber calls it once and uses that report
// throughout.
RelatorioViagem MotoristaManager::Settle(const Motorista& m) const {
  const NivelMotoristaConfig& level = Cfg(m);
  const FreteMotorista& job = m.frete;
  const bool prepaid = m.despesasPagasNaSaida;
  RelatorioViagem r{
      .ticks = Agora(),
      .origem = job.origemNome,
      .destino = job.destinoNome,
      .carga = job.carga,
      .cargaId = job.cargaId,
      .peso = job.peso,
      .distancia = job.distancia,
      .duracaoSegundos =
          static_cast<float>(static_cast<double>(std::max<int64_t>(0, m.fimTicks - m.inicioTicks)) / Seg(1)),
      .xp = job.distancia * xpPorKm,
      .premio = job.premio,
      .comissao = RoundToInt(level.comissao * job.premio),
      .salario = SalarioPorTempo() ? m.custoSalarioViagem : 0,
      .litros = prepaid ? m.litrosViagem : LitrosViagem(m, job.distancia, job.peso),
      .combustivel = prepaid ? m.custoCombustivelViagem : CustoCombustivel(m, job.distancia, job.peso)};

  Random& random = Random::Shared();
  if (random.Chance(level.chanceAvaria))
    r.avaria = RoundToInt(random.Range(perdaAvaria.x, perdaAvaria.y) * r.premio);
  for (int i = 0; i < std::ssize(multas); ++i) {
    // The level scales the chance: 0.12 for speeding times 1.6 for a Novato gives 0.192 per trip.
    if (!random.Chance(Clamp01(multas[i].chance * level.multMultas))) continue;
    float luck = random.Range(1 - kFineSpread, 1 + kFineSpread);
    // With a pay of 1000, a share of 0.04 and a cost factor of 0.7, the fine is 28 before luck,
    // which moves it between about 22 and 34. A fine is at least 1, so that small jobs do not
    // round it away.
    int fine = std::max(1, RoundToInt(multas[i].percentualPremio * r.premio * multiplicadorCustos * luck));
    // The row number is stored with the fine, so rows of multas must keep their places.
    r.multas.push_back({i, fine});
    r.totalMultas += fine;
  }
  // The net result counts every cost, including those paid at departure, and can be negative.
  r.liquido = r.premio - r.comissao - r.salario - r.combustivel - r.avaria - r.totalMultas;
  r.pagoNaSaida = prepaid ? r.salario + r.combustivel : 0;
  // Adds the prepaid costs back so that they are not taken twice. With a pay of 1000, commission
  // 100, salary 200 and fuel 180, the net is 520; 380 was paid at departure, so 900 is paid out
  // now.
  r.recebidoNaEntrega = r.liquido + r.pagoNaSaida;
  return r;
}

// Takes positive amounts and books them as negative ones. A salary of 0 leaves no entry, because
// LancarBruto drops it.
void MotoristaManager::BookTripCosts(const Motorista& m, int fuel, int litres, int salary) {
  LancarViagem(m, TipoLancamento::Combustivel, -fuel, litres);
  LancarViagem(m, TipoLancamento::Salario, -salary);
}

void MotoristaManager::BookDelivery(const Motorista& m, const RelatorioViagem& r) {
  LancarViagem(m, TipoLancamento::Frete, r.premio);
  LancarViagem(m, TipoLancamento::Comissao, -r.comissao);
  for (const MultaRegistro& fine : r.multas) LancarViagem(m, TipoLancamento::Multa, -fine.valor, fine.tipo);
  LancarViagem(m, TipoLancamento::Avaria, -r.avaria);
  // Trips that were prepaid had these two entries booked at dispatch.
  if (!m.despesasPagasNaSaida) BookTripCosts(m, r.combustivel, r.litros, r.salario);
}

// Returns the net result, or 0 if there is nothing to collect. The driver leaves EntregaPronta
// below, so a second call cannot pay again.
int MotoristaManager::Receber(const std::string& id) {
  Motorista* m = Find(id);
  if (!m || m->estado != EstadoMotorista::EntregaPronta) return 0;
  // Read before the XP is added, to notice a promotion afterwards.
  const NivelMotorista levelBefore = Nivel(*m);
  const RelatorioViagem r = Settle(*m);
  Pagar(r.recebidoNaEntrega);
  BookDelivery(*m, r);

  // Cleared only now, because Settle and BookDelivery both depend on it.
  m->despesasPagasNaSaida = false;
  m->xp += r.xp;
  ++m->entregas;
  m->kmRodados += r.distancia;
  m->lucroGerado += r.liquido;
  m->ultimoLiquido = r.liquido;
  m->ultimoRelatorio = r;
  m->ultimaAvaria = r.avaria;
  DrawSeed(*m);
  // The rest grows with the distance: at 30 seconds per unit, a trip of 8 gives 240 seconds.
  BeginPhase(*m, EstadoMotorista::Descansando, descansoSegundosPorKm * r.distancia);
  if (Nivel(*m) > levelBefore)
    Avisar(Phrase("{} subiu para {}!", "{} is now {}!", "¡{} ahora es {}!", m->nome, NomeNivel(Nivel(*m))));

  const Motorista driver = *m;  // listeners may change the list
  Mudou();
  // The short message stands in for the report when nobody listens for it.
  if (OnRelatorio.Empty())
    Avisar(Reais(r.liquido) + T(" recebido", " received", " recibido"));
  else
    OnRelatorio.Raise(driver, r);
  return r.liquido;
}

SpritePtr MotoristaManager::IconeCarga(const std::string& cargaId) {
  // Filled from the catalogue on first use, under the same asset name that a job stores as
  // cargaId. An unknown id gives a null icon.
  if (cargoIcons.empty())
    for (const Frete* job : Jobs())
      if (job->carga) cargoIcons.try_emplace(job->carga->name, job->carga->icone);
  auto found = cargoIcons.find(cargaId);
  return found == cargoIcons.end() ? nullptr : found->second;
}

std::string MotoristaManager::NomeCarga(const CargaScriptable* cargo) {
  if (!cargo) return "-";
  // A cargo without a display name is shown by its asset name.
  return cargo->nome.empty() ? cargo->name : cargo->nome;
}

}  // namespace korvo
