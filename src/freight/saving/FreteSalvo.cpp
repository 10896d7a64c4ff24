/*
 * Turns the running job and the rig's pose into a JSON record under the truck's key, and back
 * again. Companies, cargo and trucks are stored by name, so loading has to find the job in the
 * present catalogue. TentarCarregar tests in turn that the record can be read, that its version
 * and truck match, and that the job still exists.
 */
#include "freight/saving/FreteSalvo.h"

#include "platform/core/Build.h"
#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/storage/Store.h"
#include "shell/trucks/TruckManager.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"

namespace korvo::FreteSalvo {
namespace {

void NotePose(const Object& object, Vec3& position, Quat& rotation) {
  position = object.Position();
  rotation = object.Rotation();
}

void NoteTrailer(const FindCarga& trailer, FreteSalvoData& record) {
  record.temReboque = true;
  record.engatado = FindTruck::Engatado();
  NotePose(trailer.Main->Owner(), record.reboquePos, record.reboqueRot);
  // Dolly1 can be the same part as Main, whose pose is already noted; the same holds for Rear1
  // below.
  record.temDolly = trailer.Dolly1 && trailer.Dolly1 != trailer.Main;
  if (record.temDolly) NotePose(trailer.Dolly1->Owner(), record.dollyPos, record.dollyRot);
  record.temRear = trailer.Rear1 && trailer.Rear1 != trailer.Main;
  if (record.temRear) NotePose(trailer.Rear1->Owner(), record.rearPos, record.rearRot);
}

int IndexOf(const Frete& job) {
  const std::vector<Frete>& jobs = job.origem->fretes;
  auto found = std::ranges::find(jobs, job);
  // With -1 the loader skips the lookup by index and searches by content.
  return found == jobs.end() ? -1 : static_cast<int>(found - jobs.begin());
}

bool VersaoAtual(const FreteSalvoData& record) {
  // A record without a version is refused even if the build's own version is empty.
  return !record.appVersion.empty() && record.appVersion == Build::Version();
}

JJFrete* BuscarEmpresa(const std::string& name) {
  for (JJFrete* company : Assets::LoadAll<JJFrete>(JJFrete::kSavesFolder))
    if (company->name == name) return company;
  return nullptr;
}

bool Combina(const Frete& job, const FreteSalvoData& record) {
  // The pointers are tested first because their names are read next; a job without cargo or
  // destination matches no record.
  return job.carga && job.destino && job.carga->name == record.cargaId &&
         job.destino->name == record.destinoId;
}

/// The catalogue may have been reordered or rebalanced since the record was written.
const Frete* BuscarModelo(const JJFrete& origin, const FreteSalvoData& record) {
  const std::vector<Frete>& jobs = origin.fretes;
  // The saved index is only a hint. If index 4 now holds other cargo, while jobs 2 and 6 both have
  // the saved cargo and destination, job 6 wins when it alone also has the saved pay and distance.
  // If neither has them, job 2 is taken as the first match.
  if (record.indice >= 0 && record.indice < std::ssize(jobs) && Combina(jobs[record.indice], record))
    return &jobs[record.indice];
  const Frete* first = nullptr;
  for (const Frete& job : jobs) {
    if (!Combina(job, record)) continue;
    if (job.premio == record.premio && job.distancia == record.distancia) return &job;
    if (!first) first = &job;
  }
  return first;
}

// Returns nullopt so that a caller can delete the record and give up in one statement.
std::nullopt_t Discard(int truck) {
  Apagar(truck);
  return std::nullopt;
}

}  // namespace

int TruckAtual() { return TruckManager::currentTruckIndex; }

std::string Key(int truck) { return KeyPrefix + std::to_string(truck); }

std::string TruckId(int truck) {
  const Data* data = Data::Instance();
  return data && truck >= 0 && truck < std::ssize(data->trucks) ? data->trucks[truck]->name : "";
}

bool SalvarAtual(int truck) {
  const auto& job = JJFrete::atual;
  // IndexOf and the names below follow these pointers, so all of them are tested before the record
  // is built.
  if (!job || !job->carga || !job->origem || !job->destino || !FindTruck::Truck) return false;
  FreteSalvoData record{.truckId = TruckId(truck),
                        .origemId = job->origem->name,
                        .destinoId = job->destino->name,
                        .cargaId = job->carga->name,
                        .indice = IndexOf(*job),
                        .peso = job->pesoToneladas,
                        .premio = job->premio,
                        .distancia = job->distancia,
                        .salvoTicks = DateTime::UtcNow().ticks,
                        .appVersion = Build::Version(),
                        .temPosicao = true,
                        .zona = ZoneManager::CurrentZone};
  NotePose(*FindTruck::TruckObject, record.truckPos, record.truckRot);
  if (FindCarga::Current && FindCarga::Current->Main) NoteTrailer(*FindCarga::Current, record);
  Store::SetString(Key(truck), record.ToJson());
  // The result is that of the write, so false can also mean that the store was not saved.
  return Store::Save();
}

void Apagar(int truck) {
  // Spares a write when there is no record, as when TentarCarregar discards for a truck that has
  // none.
  if (!Existe(truck)) return;
  Store::Delete(Key(truck));
  Store::Save();
}

bool Existe(int truck) { return Store::Has(Key(truck)); }

std::optional<FreteSalvoData> LerDados(int truck) {
  std::string text = Store::GetString(Key(truck));
  // Empty text counts as no record and gives no warning, unlike text that fails to parse.
  if (text.empty()) return std::nullopt;
  try {
    return FreteSalvoData::FromJson(text);
  } catch (const std::exception& error) {
    Log::Warning("[FreteSalvo] Save corrompido do caminhao {0}: {1}", truck, error.what());
    return std::nullopt;
  }
}

std::optional<Saved> TentarCarregar(int truck) {
  auto record = LerDados(truck);
  if (!record) return Discard(truck);
  if (!VersaoAtual(*record)) {
    Log::Info("[FreteSalvo] Save do caminhao {0} e da versao '{1}' (atual '{2}'), descartado.", truck,
              record->appVersion, Build::Version());
    return Discard(truck);
  }
  // An index can come to mean another truck when the catalogue changes, so the names are compared
  // too. If either name is empty there is nothing to compare, and loading goes on.
  if (std::string id = TruckId(truck); !id.empty() && !record->truckId.empty() && id != record->truckId)
    return std::nullopt;
  JJFrete* origin = BuscarEmpresa(record->origemId);
  const Frete* model = origin ? BuscarModelo(*origin, *record) : nullptr;
  if (!model) return Discard(truck);
  // The model supplies only the cargo and the destination. Weight, pay and distance come from the
  // record, so a rebalanced catalogue does not alter a job already under way.
  return Saved{{model->carga, origin, model->destino, record->peso, record->premio, record->distancia},
               *record};
}

}  // namespace korvo::FreteSalvo
