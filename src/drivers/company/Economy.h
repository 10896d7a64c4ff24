// What drivers earn and cost. The formulas calibrate themselves on the freight catalogue, once, so that
// salaries and fuel stay in proportion to whatever the jobs pay. Amounts are reais.
#pragma once

#include <map>

#include "drivers/company/Tuning.h"

namespace korvo {

class TruckMenu;

class DriverEconomy : public DriverTuning {
 public:
  static constexpr int kNoNextLevel = INT32_MAX;
  struct Faixa {
    int min, max;
  };

  // The catalogues.
  const std::vector<Ref<JJFrete>>& Empresas() const;
  bool UsaVinculadas() const { return !empresasVinculadas.empty(); }
  /// Every job of every company, in the catalogue's order.
  std::vector<const Frete*> Jobs() const;
  const std::vector<TruckMenu*>& Trucks() const;
  /// Null outside the list.
  const TruckMenu* TruckAt(int index) const;

  // Levels.
  const NivelMotoristaConfig& Cfg(NivelMotorista n) const;
  const NivelMotoristaConfig& Cfg(const Motorista& m) const { return Cfg(Nivel(m)); }
  NivelMotorista Nivel(const Motorista& m) const;
  int ProximoXp(NivelMotorista n) const;
  float Comissao(const Motorista& m) const { return Cfg(m).comissao; }
  /// Medians over the jobs that the level may take.
  float MedianaPremio(NivelMotorista n) const { return Statistics(n).premio; }
  float PremioPorSegundo(NivelMotorista n) const { return Statistics(n).premioPorSegundo; }

  // Fuel.
  float KmPorLitro(const Motorista& m) const;
  float Litros(int km, float tonnes, float kmPorLitro) const;
  int LitrosViagem(const Motorista& m, int km, float tonnes) const;
  int CustoCombustivel(const Motorista& m, int km, float tonnes) const;

  // Shares of a job's pay.
  float MultaEsperada(NivelMotorista n) const;
  /// What commission, damage and fines leave.
  float FatorVariavel(NivelMotorista n) const;
  /// What fuel then leaves.
  float FatorLiquido(NivelMotorista n) const { return FatorVariavel(n) - Calibrar().fracaoCombustivel; }
  float FracaoSalario(NivelMotorista n) const;

  // Salaries.
  bool SalarioPorTempo() const { return modoSalario == ModoSalario::PorTempoTrabalhado; }
  float ReceitaPorCiclo(NivelMotorista n) const { return PremioPorSegundo(n) * cicloPagamentoSegundos; }
  float BaseSalario(NivelMotorista n) const {
    return SalarioPorTempo() ? MedianaPremio(n) : ReceitaPorCiclo(n);
  }
  int SalarioBase(NivelMotorista n) const;
  /// Per cycle, or per average trip when trips are paid.
  int SalarioDia(const Motorista& m) const;
  int CustoSalarioViagem(const Motorista& m, int pay, int km) const;

  // Trips.
  float DuracaoViagem(const Motorista& m, int km) const { return segundosPorKm * km * Cfg(m).multTempo; }
  float SegundosTrabalho(const Motorista& m, int km) const {
    return DuracaoViagem(m, km) + descansoSegundosPorKm * km;
  }
  int CustoSaida(const Motorista& m, const Frete& f) const;
  int LucroEstimado(const Motorista& m, const Frete& f) const;
  /// From an unlucky trip, though not the worst, to a clean one.
  Faixa FaixaLucro(const Motorista& m, const Frete& f) const;
  int LucroEstimadoPorCiclo(const Motorista& m) const;

  // Fees.
  int TaxaContratacao(const Motorista& m) const { return RoundToInt(multTaxaContratacao * SalarioDia(m)); }
  int Rescisao(const Motorista& m) const { return RoundToInt(multRescisao * SalarioDia(m)); }
  int CustoCNH(CNH cnh) const;
  static std::optional<CNH> ProximaCNH(const Motorista& m);

  // Texts, in the current language.
  std::string Km(int units) const;
  std::string NomeMulta(int index) const;
  static std::string NomeNivel(NivelMotorista n);

 private:
  struct Fuel {
    float precoLitro = 0, fracaoCombustivel = 0;
  };
  struct Medians {
    float premio, premioPorSegundo;
  };

  const Fuel& Calibrar() const;
  const Medians& Statistics(NivelMotorista n) const;
  float AvariaEsperada(NivelMotorista n) const;
  /// The largest share of the pay that a salary may take.
  float SalaryCap(NivelMotorista n) const { return FatorLiquido(n) - margemMinimaGarantida; }
  bool FollowsCatalogue(NivelMotorista n) const { return salarioAutomatico && BaseSalario(n) > 0; }

  mutable std::optional<std::vector<Ref<JJFrete>>> empresas;
  mutable std::vector<TruckMenu*> trucks;
  mutable std::optional<Fuel> fuel;
  mutable std::map<NivelMotorista, Medians> medians;
};

}  // namespace korvo
