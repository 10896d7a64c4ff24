/*
 * Converts the company's records to and from JSON text. One macro generates a writer and a reader
 * for each record from its list of fields, and the JSON library finds them by argument type, so
 * nested records and vectors convert themselves. The converters are static, which is why the
 * ToJson and FromJson members are defined here beside them.
 */
#include "drivers/company/Records.h"

#include "platform/core/Json.h"

namespace korvo {

// The field's own name becomes the key, so renaming a member loses its value in existing saves.
#define WRITE_FIELD(field) json[#field] = record.field;
#define READ_FIELD(field) ReadField(json, #field, record.field);
// The object check makes a wrongly shaped value throw instead of passing as a record full of
// defaults.
#define STORED_RECORD(Record, ...)                                                \
  static void to_json(Json& json, const Record& record) {                         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WRITE_FIELD, __VA_ARGS__))           \
  }                                                                               \
  static void from_json(const Json& json, Record& record) {                       \
    if (!json.is_object()) throw std::runtime_error(#Record " is not an object"); \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_FIELD, __VA_ARGS__))            \
  }

// A member that is missing from its list here is neither saved nor loaded; it comes back with its
// default.
STORED_RECORD(FreteMotorista, origemId, destinoId, origemNome, destinoNome, carga, cargaId, peso, distancia,
              premio)
STORED_RECORD(MultaRegistro, tipo, valor)
STORED_RECORD(RelatorioViagem, ticks, origem, destino, carga, cargaId, peso, distancia, duracaoSegundos, xp,
              premio, comissao, salario, litros, combustivel, avaria, multas, totalMultas, liquido,
              pagoNaSaida, recebidoNaEntrega)
STORED_RECORD(Motorista, id, nome, idade, cnh, xp, fatorSalario, truckIndex, seedFretes,
              proximoRefreshFretesTicks, estado, inicioTicks, fimTicks, cursoCNH, frete, ultimoPagamentoTicks,
              diasAtrasados, entregas, kmRodados, lucroGerado, custoSalarioViagem, custoCombustivelViagem,
              litrosViagem, despesasPagasNaSaida, ultimoRelatorio, ultimoLiquido, ultimaAvaria)
STORED_RECORD(Lancamento, ticks, motoristaId, motorista, tipo, valor, origem, destino, extra)
STORED_RECORD(MotoristaSave, contratados, candidatos, renovarCandidatosTicks, lancamentos, totaisPorTipo,
              nomeEmpresa, logoUrl)
STORED_RECORD(TraducaoNome, pt, en, es)
STORED_RECORD(MotoristaTraducaoCache, itens)

std::string MotoristaSave::ToJson() const { return ToText(*this); }
MotoristaSave MotoristaSave::FromJson(const std::string& text) {
  // Both the parsing and the conversion can throw, so the caller has to catch.
  return Json::parse(text).get<MotoristaSave>();
}

std::string MotoristaTraducaoCache::ToJson() const { return ToText(*this); }
MotoristaTraducaoCache MotoristaTraducaoCache::FromJson(const std::string& text) {
  return Json::parse(text).get<MotoristaTraducaoCache>();
}

}  // namespace korvo
