/*
 * Prices drivers and their trips from the freight catalogue. Jobs() flattens the companies' lists;
 * from them Statistics() takes a level's median pay and earning rate, and Calibrar() a fuel price
 * and fuel share. Automatic salaries are those medians times what a job's pay leaves after
 * commission, fines, damage, fuel and margins, and the trip estimates subtract the resulting
 * costs. The lists and both results are cached on first use and not cleared, so jobs and tuning
 * values must be in place before the first query.
 */
#include "drivers/company/Economy.h"

#include "drivers/Wording.h"
#include "shell/language/TraducaoNomes.h"
#include "shell/trucks/Data.h"

namespace korvo {

using namespace Wording;

namespace {

constexpr float kLeastKmPerLitre = 0.1f;
/// An unlucky trip loses this many times the expected fines and damage.
constexpr float kBadLuck = 2.5f;

// An even count averages the middle two: 100, 300, 500 and 900 give 400. No values give 0, which
// FollowsCatalogue takes as no catalogue figure.
float Median(std::vector<float> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool Counts(const Frete& job) { return job.carga && job.distancia > 0; }

}  // namespace

const std::vector<Ref<JJFrete>>& DriverEconomy::Empresas() const {
  if (empresas) return *empresas;
  empresas = empresasVinculadas;
  if (!UsaVinculadas())
    for (JJFrete* company : Assets::LoadAll<JJFrete>(pastaFretes)) empresas->emplace_back(company);
  return *empresas;
}

std::vector<const Frete*> DriverEconomy::Jobs() const {
  std::vector<const Frete*> jobs;
  for (const JJFrete* company : Empresas())
    if (company)
      for (const Frete& job : company->fretes) jobs.push_back(&job);
  return jobs;
}

const std::vector<TruckMenu*>& DriverEconomy::Trucks() const {
  // An empty list is not final: each call tries again until the catalogue exists and has player
  // trucks.
  if (Data* catalogue = Data::Instance(); catalogue && trucks.empty()) {
    if (catalogue->trucks.empty()) catalogue->LoadTrucks();
    trucks = catalogue->PlayerTrucks();
  }
  return trucks;
}

const TruckMenu* DriverEconomy::TruckAt(int index) const {
  return index >= 0 && index < std::ssize(Trucks()) ? Trucks()[index] : nullptr;
}

const NivelMotoristaConfig& DriverEconomy::Cfg(NivelMotorista n) const {
  auto row = std::ranges::find(niveis, n, &NivelMotoristaConfig::nivel);
  return row == niveis.end() ? niveis.at(0) : *row;
}

NivelMotorista DriverEconomy::Nivel(const Motorista& m) const {
  NivelMotorista level = niveis.at(0).nivel;
  // The last row reached wins, so the table must run from low to high xpNecessario: with rows at
  // 0, 100 and 300, 150 xp gives the second.
  for (const NivelMotoristaConfig& row : niveis)
    if (m.xp >= row.xpNecessario) level = row.nivel;
  return level;
}

int DriverEconomy::ProximoXp(NivelMotorista n) const {
  int next = kNoNextLevel;
  for (const NivelMotoristaConfig& row : niveis)
    if (row.xpNecessario > Cfg(n).xpNecessario) next = std::min(next, row.xpNecessario);
  return next;
}

const DriverEconomy::Medians& DriverEconomy::Statistics(NivelMotorista n) const {
  if (auto known = medians.find(n); known != medians.end()) return known->second;
  const NivelMotoristaConfig& level = Cfg(n);
  std::vector<float> pays, rates;
  for (const Frete* job : Jobs()) {
    if (!Counts(*job) || job->distancia > level.maxKm) continue;
    pays.push_back(static_cast<float>(job->premio));
    // The divisor matches SegundosTrabalho, so the two must change together. Pay of 600 over 10
    // km, at 2 s of rest and 4 s of driving per km, gives 600 / 60 = 10 a second.
    rates.push_back(job->premio /
                    ((descansoSegundosPorKm + level.multTempo * segundosPorKm) * job->distancia));
  }
  return medians[n] = {Median(pays), Median(rates)};
}

const DriverEconomy::Fuel& DriverEconomy::Calibrar() const {
  if (fuel) return *fuel;
  double litres = 0, pay = 0;
  for (const Frete* job : Jobs()) {
    if (!Counts(*job)) continue;
    litres += Litros(job->distancia, job->pesoToneladas, kmPorLitroReferencia);
    pay += job->premio;
  }
  fuel = Fuel{};
  // A fixed price wins. Otherwise the price is the one at which all the catalogue's fuel costs the
  // target share of its pay: 100,000 of pay, 5,000 litres and a share of 0.3 give 6 per litre.
  if (precoLitroFixo > 0)
    fuel->precoLitro = precoLitroFixo;
  else if (litres > 0)
    fuel->precoLitro = static_cast<float>(pay * (combustivelPercentualAlvo * multiplicadorCustos) / litres);
  if (pay > 0) fuel->fracaoCombustivel = static_cast<float>(litres * fuel->precoLitro / pay);
  return *fuel;
}

float DriverEconomy::KmPorLitro(const Motorista& m) const {
  if (const TruckMenu* truck = TruckAt(m.truckIndex))
    for (const ConsumoTipo& row : consumoPorTipo)
      if (row.tipo == truck->vehicleType) return row.kmPorLitro;
  return kmPorLitroReferencia;
}

// Load raises consumption linearly: 100 shown km at 2 km per litre take 50 litres, and 10 t at
// 0.02 extra per tonne make it 60. The floor on kmPorLitro keeps a zero out of the division.
float DriverEconomy::Litros(int km, float tonnes, float kmPorLitro) const {
  return multiplicadorKmExibicao * km / std::max(kmPorLitro, kLeastKmPerLitre) *
         (consumoExtraPorTonelada * tonnes + 1);
}

int DriverEconomy::LitrosViagem(const Motorista& m, int km, float tonnes) const {
  return RoundToInt(Litros(km, tonnes, KmPorLitro(m)));
}

int DriverEconomy::CustoCombustivel(const Motorista& m, int km, float tonnes) const {
  return RoundToInt(Calibrar().precoLitro * Litros(km, tonnes, KmPorLitro(m)));
}

float DriverEconomy::MultaEsperada(NivelMotorista n) const {
  float share = 0;
  for (const MultaConfig& fine : multas)
    share += multiplicadorCustos * fine.percentualPremio * Clamp01(Cfg(n).multMultas * fine.chance);
  return share;
}

float DriverEconomy::AvariaEsperada(NivelMotorista n) const {
  return Cfg(n).chanceAvaria * (perdaAvaria.x + perdaAvaria.y) / 2;
}

float DriverEconomy::FatorVariavel(NivelMotorista n) const {
  return 1 - Cfg(n).comissao - AvariaEsperada(n) - MultaEsperada(n);
}

// The minimum share holds even when costs leave less than the margins ask, so the profit margin
// yields before the salary does.
float DriverEconomy::FracaoSalario(NivelMotorista n) const {
  return std::max(salarioMinimoPercentual, FatorLiquido(n) - Cfg(n).margemLucro - margemExtra);
}

int DriverEconomy::SalarioBase(NivelMotorista n) const {
  if (!FollowsCatalogue(n)) return Cfg(n).salarioDia;
  return std::max(salarioMinimo, RoundToInt(BaseSalario(n) * FracaoSalario(n)));
}

// The driver's own factor comes first, then the cap, then the minimum, which therefore holds even
// above the cap. A base of 1,000 with a factor of 1.2 and a cap of 1,100 gives 1,100.
int DriverEconomy::SalarioDia(const Motorista& m) const {
  NivelMotorista n = Nivel(m);
  int salary = RoundToInt(m.fatorSalario * SalarioBase(n));
  if (FollowsCatalogue(n)) salary = std::min(salary, RoundToInt(BaseSalario(n) * SalaryCap(n)));
  return std::max(salary, salarioMinimo);
}

// Zero when salaries run per cycle, so that CustoSaida does not count them in the trip as well.
int DriverEconomy::CustoSalarioViagem(const Motorista& m, int pay, int km) const {
  if (!SalarioPorTempo()) return 0;
  if (!salarioAutomatico)
    return RoundToInt(SegundosTrabalho(m, km) * Cfg(m).salarioDia / cicloPagamentoSegundos);
  NivelMotorista n = Nivel(m);
  // A negative cap, when the other costs use up the pay, ends as 0 and not as a credit.
  return std::max(
      0, std::min(RoundToInt(FracaoSalario(n) * pay * m.fatorSalario), RoundToInt(SalaryCap(n) * pay)));
}

int DriverEconomy::CustoSaida(const Motorista& m, const Frete& f) const {
  return CustoCombustivel(m, f.distancia, f.pesoToneladas) + CustoSalarioViagem(m, f.premio, f.distancia);
}

int DriverEconomy::LucroEstimado(const Motorista& m, const Frete& f) const {
  return RoundToInt(FatorVariavel(Nivel(m)) * f.premio) - CustoSaida(m, f);
}

// The clean end bears only commission, fuel and salary. At a pay of 1,000 and an expected loss of
// 0.04, the unlucky end lies 1,000 * 0.04 * 2.5 = 100 lower.
DriverEconomy::Faixa DriverEconomy::FaixaLucro(const Motorista& m, const Frete& f) const {
  NivelMotorista n = Nivel(m);
  int clean = RoundToInt((1 - Comissao(m)) * f.premio) - CustoSaida(m, f);
  return {clean - RoundToInt((MultaEsperada(n) + AvariaEsperada(n)) * f.premio * kBadLuck), clean};
}

// With per-trip salaries BaseSalario is the median pay, so the result is then the profit of one
// median trip, not of a cycle.
int DriverEconomy::LucroEstimadoPorCiclo(const Motorista& m) const {
  return RoundToInt(BaseSalario(Nivel(m)) * FatorLiquido(Nivel(m))) - SalarioDia(m);
}

int DriverEconomy::CustoCNH(CNH cnh) const {
  auto index = static_cast<size_t>(cnh);
  return index < custoCNH.size() ? custoCNH[index] : 0;
}

std::optional<CNH> DriverEconomy::ProximaCNH(const Motorista& m) {
  if (m.cnh == CNH::B) return CNH::C;
  if (m.cnh == CNH::C) return CNH::E;
  return {};
}

std::string DriverEconomy::Km(int units) const {
  // A no-break space, so that a wrapped card never leaves the number at a line's end and its unit below.
  return Whole(RoundToInt(multiplicadorKmExibicao * units)) + "\u00A0km";
}

std::string DriverEconomy::NomeMulta(int index) const {
  if (index < 0 || index >= std::ssize(multas)) return "-";
  const MultaConfig& fine = multas[index];
  std::string name = TraducaoNomes::T(fine.pt, fine.en, fine.es);
  return name.empty() ? fine.pt : name;
}

std::string DriverEconomy::NomeNivel(NivelMotorista n) {
  switch (n) {
    case NivelMotorista::Novato:
      return Phrase("Novato", "Rookie", "Novato");
    case NivelMotorista::Junior:
      return Phrase("Júnior", "Junior", "Júnior");
    case NivelMotorista::Pleno:
      return Phrase("Pleno", "Mid-level", "Intermedio");
    case NivelMotorista::Experiente:
      return Phrase("Experiente", "Experienced", "Experto");
    default:
      return Phrase("Veterano", "Veteran", "Veterano");
  }
}

}  // namespace korvo
