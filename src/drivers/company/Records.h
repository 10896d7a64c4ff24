// What the player's trucking company is made of. The field names are the keys of the stored JSON, and the
// enumerations are stored as numbers. Ticks are UTC, money is whole reais, distances are the catalogue's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvo {

/// Licence classes; a higher one includes those below.
enum class CNH { B, C, E };
enum class NivelMotorista { Novato, Junior, Pleno, Experiente, Veterano };
enum class EstadoMotorista { Livre, Viajando, EntregaPronta, Descansando, Curso };
enum class TipoLancamento {
  Frete,
  Comissao,
  Salario,
  Combustivel,
  Multa,
  Avaria,
  Contratacao,
  Rescisao,
  Autoescola
};
inline constexpr int QtdTiposLancamento = 9;

inline char LetraCNH(CNH cnh) { return cnh == CNH::B ? 'B' : cnh == CNH::C ? 'C' : 'E'; }

/// A catalogue job as it was at dispatch.
struct FreteMotorista {
  std::string origemId, destinoId, origemNome, destinoNome, carga, cargaId;
  float peso = 0;  ///< t
  int distancia = 0, premio = 0;
};

struct MultaRegistro {
  int tipo = 0;  ///< a row of the fine table
  int valor = 0;
};

struct RelatorioViagem {
  int64_t ticks = 0;  ///< of the collection; 0 while there has been none
  std::string origem, destino, carga, cargaId;
  float peso = 0;  ///< t
  int distancia = 0;
  float duracaoSegundos = 0;
  int xp = 0, premio = 0, comissao = 0, salario = 0, litros = 0, combustivel = 0, avaria = 0;
  std::vector<MultaRegistro> multas;
  int totalMultas = 0, liquido = 0, pagoNaSaida = 0, recebidoNaEntrega = 0;
};

/// A hired driver or a candidate.
struct Motorista {
  std::string id, nome;
  int idade = 0;
  CNH cnh = CNH::B;
  int xp = 0;
  float fatorSalario = 1;
  int truckIndex = -1;  ///< a place in Data::PlayerTrucks, or -1
  int seedFretes = 0;
  int64_t proximoRefreshFretesTicks = 0;
  EstadoMotorista estado = EstadoMotorista::Livre;
  int64_t inicioTicks = 0, fimTicks = 0;  ///< of the trip, rest or course
  CNH cursoCNH = CNH::B;
  FreteMotorista frete;  ///< on the road, or the last one
  int64_t ultimoPagamentoTicks = 0;
  int diasAtrasados = 0;  ///< salary cycles in a row that went unpaid
  int entregas = 0, kmRodados = 0, lucroGerado = 0;
  int custoSalarioViagem = 0, custoCombustivelViagem = 0, litrosViagem = 0;
  bool despesasPagasNaSaida = false;
  RelatorioViagem ultimoRelatorio;
  int ultimoLiquido = 0, ultimaAvaria = 0;
};

struct Lancamento {
  int64_t ticks = 0;
  std::string motoristaId, motorista;
  TipoLancamento tipo = TipoLancamento::Frete;
  int valor = 0;  ///< costs are negative
  std::string origem, destino;
  int extra = 0;  ///< litres of fuel, or a fine's row
};

struct MotoristaSave {
  std::vector<Motorista> contratados, candidatos;
  int64_t renovarCandidatosTicks = 0;
  std::vector<Lancamento> lancamentos;  ///< oldest first
  std::vector<int64_t> totaisPorTipo;   ///< these also count the entries that were trimmed
  std::string nomeEmpresa;
  std::string logoUrl;  ///< an image code

  std::string ToJson() const;
  /// Absent keys keep their defaults; malformed text throws.
  static MotoristaSave FromJson(const std::string& text);
};

struct TraducaoNome {
  std::string pt, en, es;
};

struct MotoristaTraducaoCache {
  std::vector<TraducaoNome> itens;

  std::string ToJson() const;
  static MotoristaTraducaoCache FromJson(const std::string& text);
};

}  // namespace korvo
