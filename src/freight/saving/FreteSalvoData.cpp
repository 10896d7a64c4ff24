/*
 * Converts a saved job to JSON text and back. Both directions walk one list of fields, so a field
 * added to that list is written and read alike, while one missing from it is lost on saving.
 */
#include "freight/saving/FreteSalvoData.h"

#include "platform/core/Json.h"

namespace korvo {
namespace {

/// In the stored order.
void EachField(auto& record, const auto& visit) {
  // The keys are the stored format. After renaming one, records written earlier no longer have
  // that field, and it comes back with its default.
  visit("truckId", record.truckId);
  visit("origemId", record.origemId);
  visit("destinoId", record.destinoId);
  visit("cargaId", record.cargaId);
  visit("indice", record.indice);
  visit("peso", record.peso);
  visit("premio", record.premio);
  visit("distancia", record.distancia);
  visit("salvoTicks", record.salvoTicks);
  visit("appVersion", record.appVersion);
  visit("temPosicao", record.temPosicao);
  visit("zona", record.zona);
  visit("truckPos", record.truckPos);
  visit("truckRot", record.truckRot);
  visit("temReboque", record.temReboque);
  visit("engatado", record.engatado);
  visit("reboquePos", record.reboquePos);
  visit("reboqueRot", record.reboqueRot);
  visit("temDolly", record.temDolly);
  visit("dollyPos", record.dollyPos);
  visit("dollyRot", record.dollyRot);
  visit("temRear", record.temRear);
  visit("rearPos", record.rearPos);
  visit("rearRot", record.rearRot);
}

}  // namespace

std::string FreteSalvoData::ToJson() const {
  Json json;
  EachField(*this, [&](const char* key, const auto& field) { json[key] = field; });
  return ToText(json);
}

FreteSalvoData FreteSalvoData::FromJson(const std::string& text) {
  // Malformed text throws here. Well-formed text such as `[]` or `3` parses, and is refused by the
  // check below.
  Json json = Json::parse(text);
  if (!json.is_object()) throw std::invalid_argument("expected an object");
  // Starts from the struct's defaults: a record without "zona" ends up with -1, which LoadZoneOf
  // takes as nothing to load.
  FreteSalvoData record;
  EachField(record, [&](const char* key, auto& field) { ReadField(json, key, field); });
  return record;
}

}  // namespace korvo
