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
      {NivelMotorista::Novato, 0, 150, 0.10f, 1.25f, 0.25f, 0.12f, 1.6f, 5, 45},
      {NivelMotorista::Junior, 400, 250, 0.12f, 1.1f, 0.15f, 0.18f, 1.2f, 8, 25},
      {NivelMotorista::Pleno, 1200, 380, 0.15f, 1.0f, 0.08f, 0.24f, 1.0f, 12, 15},
      {NivelMotorista::Experiente, 3000, 550, 0.18f, 0.9f, 0.04f, 0.30f, 0.6f, 999, 10},
      {NivelMotorista::Veterano, 7000, 800, 0.20f, 0.8f, 0.01f, 0.36f, 0.3f, 999, 5}};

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
