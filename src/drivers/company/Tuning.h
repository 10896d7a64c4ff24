// The numbers that balance the hired drivers. "Km" here is the catalogue's unit of distance.
#pragma once

#include "drivers/company/Records.h"
#include "freight/JJFrete.h"

namespace korvo {

enum class ModoSalario { PorTempoTrabalhado, PorCiclo };

struct NivelMotoristaConfig {
  static constexpr int kAnyDistance = 999;

  NivelMotorista nivel = NivelMotorista::Novato;
  int xpNecessario = 0;
  int salarioDia = 0;        ///< reais, when no salary can be worked out from the catalogue
  float comissao = 0;        ///< share of the pay
  float multTempo = 1;       ///< on the trip's time
  float chanceAvaria = 0;    ///< per trip
  float margemLucro = 0.2f;  ///< share of the pay that is kept out of the salary
  float multMultas = 1;      ///< on the fines' chances
  int maxKm = kAnyDistance;
  float pesoCandidato = 1;  ///< weight in the draw of candidates
};

struct ConsumoTipo {
  VehicleType tipo = VehicleType::Carroceria;
  float kmPorLitro = 3.5f;
};

struct MultaConfig {
  std::string pt, en, es;
  float chance = 0;  ///< per trip
  float percentualPremio = 0;
};

struct DriverTuning {
  // Where the jobs come from: these companies, or else those of the folder.
  std::vector<Ref<JJFrete>> empresasVinculadas;
  std::string pastaFretes = JJFrete::kFolder;

  std::vector<NivelMotoristaConfig> niveis = {
      {.nivel = NivelMotorista::Novato,
       .xpNecessario = 0,
       .salarioDia = 150,
       .comissao = 0.10f,
       .multTempo = 1.25f,
       .chanceAvaria = 0.25f,
       .margemLucro = 0.12f,
       .multMultas = 1.6f,
       .maxKm = 5,
       .pesoCandidato = 45},
      {.nivel = NivelMotorista::Junior,
       .xpNecessario = 400,
       .salarioDia = 250,
       .comissao = 0.12f,
       .multTempo = 1.1f,
       .chanceAvaria = 0.15f,
       .margemLucro = 0.18f,
       .multMultas = 1.2f,
       .maxKm = 8,
       .pesoCandidato = 25},
      {.nivel = NivelMotorista::Pleno,
       .xpNecessario = 1200,
       .salarioDia = 380,
       .comissao = 0.15f,
       .multTempo = 1.0f,
       .chanceAvaria = 0.08f,
       .margemLucro = 0.24f,
       .multMultas = 1.0f,
       .maxKm = 12,
       .pesoCandidato = 15},
      {.nivel = NivelMotorista::Experiente,
       .xpNecessario = 3000,
       .salarioDia = 550,
       .comissao = 0.18f,
       .multTempo = 0.9f,
       .chanceAvaria = 0.04f,
       .margemLucro = 0.30f,
       .multMultas = 0.6f,
       .maxKm = NivelMotoristaConfig::kAnyDistance,
       .pesoCandidato = 10},
      {.nivel = NivelMotorista::Veterano,
       .xpNecessario = 7000,
       .salarioDia = 800,
       .comissao = 0.20f,
       .multTempo = 0.8f,
       .chanceAvaria = 0.01f,
       .margemLucro = 0.36f,
       .multMultas = 0.3f,
       .maxKm = NivelMotoristaConfig::kAnyDistance,
       .pesoCandidato = 5},
  };

  // Hiring and trucks.
  int maxContratados = 10;
  bool exigirCaminhaoLivre = true;
  bool reservarUmParaJogador = true;
  bool bloquearPrimeiroCaminhao = true;
  int indicePrimeiroCaminhao = 0;
  int qtdCandidatos = 6;
  int renovarCandidatosSegundos = 900;
  float multTaxaContratacao = 2, multRescisao = 1;  ///< salaries
  std::vector<int> custoCNH = {0, 1500, 4000};      ///< reais, by class
  int duracaoCursoSegundos = 600;

  // Salaries. Margins are shares of a job's pay.
  Vec2 variacaoSalario{0.95f, 1.08f};
  ModoSalario modoSalario = ModoSalario::PorTempoTrabalhado;
  bool salarioAutomatico = true;
  int salarioMinimo = 50;  ///< reais
  float margemMinimaGarantida = 0.03f, margemExtra = 0.15f, salarioMinimoPercentual = 0.1f;
  int cicloPagamentoSegundos = 3600;
  int maxCiclosOffline = 3, ciclosAtrasoParaDemissao = 2;

  // Trips.
  float segundosPorKm = 90, descansoSegundosPorKm = 30;
  int xpPorKm = 20;
  Vec2 perdaAvaria{0.10f, 0.35f};  ///< share of the pay
  int fretesOferecidos = 8;
  bool esconderFretesComPrejuizo = true;
  int lucroMinimoFrete = 1;  ///< reais
  int cooldownAtualizarFretesSegundos = 180;
  float multiplicadorKmExibicao = kMultiplicadorKm;

  // Fuel and fines.
  float multiplicadorCustos = 0.7f;
  float combustivelPercentualAlvo = 0.18f;
  float precoLitroFixo = 0;  ///< reais; 0 calibrates it on the catalogue
  float kmPorLitroReferencia = 3.5f;
  float consumoExtraPorTonelada = 0.015f;
  std::vector<ConsumoTipo> consumoPorTipo = {{VehicleType::Carros, 9},     {VehicleType::Bau, 4},
                                             {VehicleType::Carroceria, 4}, {VehicleType::Boiadeiro, 3.5f},
                                             {VehicleType::Cacamba, 3},    {VehicleType::C4x2, 2.6f},
                                             {VehicleType::C6x2, 2.3f}};
  /// Saved games know a fine by its row.
  std::vector<MultaConfig> multas = {
      {"Excesso de velocidade", "Speeding", "Exceso de velocidad", 0.12f, 0.04f},
      {"Excesso de peso", "Overweight", "Exceso de peso", 0.06f, 0.08f},
      {"Estacionamento irregular", "Illegal parking", "Estacionamiento indebido", 0.05f, 0.03f},
      {"Tacógrafo irregular", "Tachograph violation", "Tacógrafo irregular", 0.04f, 0.06f},
      {"Documentação vencida", "Expired documents", "Documentación vencida", 0.03f, 0.10f}};

  // The company.
  int maxLancamentos = 500;
  int maxNomeEmpresa = 24;  ///< characters
  std::vector<TraducaoNome> traducoes;
  bool traduzirOnlineSeFaltar = true;
  float translationTimeout = 10, logoTimeout = 15;  ///< s
};

}  // namespace korvo
