/*
 * Turns the map's companies and two data files into the freight assets that the game looks up by
 * path. InstallFreight loads the cargo types and the companies first, because each job refers to
 * one cargo and two companies. Faulty entries are reported through the data node they came from,
 * so the message can point at the place.
 */
#include "content/freight/FreightCatalogue.h"

#include "content/freight/CargoPicture.h"
#include "content/freight/LaneGraph.h"
#include "content/map/MapPlan.h"
#include "content/vehicles/Designs.h"
#include "freight/JJFrete.h"
#include "freight/saving/FreteSalvo.h"
#include "platform/core/DataFile.h"
#include "shell/language/TraducaoNomes.h"
#include "shell/trucks/TruckManager.h"

namespace korvo {
namespace {

const std::string kCargoFolder = "Frete/Carga/";

// In the order of their enumerations.
const std::vector<std::string> kTrucks = {"leve",      "c4x2",       "c6x2",   "bau",
                                          "boiadeiro", "carroceria", "cacamba"};
// An entry's place in this list is cast straight to CargaEnum: "Batata" is 1. Insert or move a
// name only together with its enumerator, or cargoes will silently take another model. The same
// holds for kTrucks and FreteEnum.
const std::vector<std::string> kModels = {
    "Nenhum",      "Batata", "Repolho", "Areia",   "Brita",  "Terra",   "Empilhadeira",
    "Escavadeira", "Trator", "Bovino",  "Equinho", "Suino",  "Tijolo",  "Frutas",
    "Caixas",      "Saco",   "Madeira", "Marmore", "Carvao", "Bebidas", "Bobinas"};

// The result is the place of the design in TrailerDesigns, so the number changes if the designs
// are reordered.
int TrailerIndex(const DataNode& id) {
  std::vector<std::string> ids;
  for (const TrailerDesign& design : TrailerDesigns()) ids.push_back(design.id);
  return id.OneOf(ids);
}

void AddCargo(const std::string& id, const DataNode& entry) {
  auto& cargo = Assets::Create<CargaScriptable>(kCargoFolder + id);
  auto names = entry["name"].Items();
  if (names.size() != 3) entry["name"].Fail("expected Portuguese, English and Spanish");
  cargo.nome = names[0].Text();
  // The Portuguese name is what the cargo keeps; the table supplies the other two languages for
  // it.
  TraducaoNomes::Atual()->Add({cargo.nome, names[1].Text(), names[2].Text()});
  cargo.modelo = static_cast<CargaEnum>(entry["model"].OneOf(kModels));
  for (const DataNode& truck : entry["trucks"].Items())
    cargo.*CargaScriptable::FlagOf(static_cast<FreteEnum>(truck.OneOf(kTrucks))) = true;
  if (cargo.NeedsTrailer()) cargo.reboque = TrailerIndex(entry["trailer"]);
  cargo.icone = CargoPicture(cargo.modelo, entry.Bool("loose", false));
}

void AddCompany(const CompanyPlan& plan) {
  auto company = std::make_shared<JJFrete>();
  company->nome = plan.name;
  company->cidade = plan.town;
  company->zona = static_cast<ZonaEnum>(plan.zone);
  company->receivePosition = plan.delivery.position;
  company->trailerPosition = plan.trailer.position;
  company->trailerRotation = RoundToInt(plan.trailer.yaw);
  // Both folders lead to the same object, so jobs added later to the company are seen through
  // either path.
  for (const char* folder : {JJFrete::kFolder, JJFrete::kSavesFolder})
    Assets::Add(folder + ("/" + plan.id), company);
  TraducaoNomes::Atual()->Add({plan.name, plan.nameEn, plan.nameEs});
}

void AddJobs(const std::string& companyId, const DataNode& jobs) {
  JJFrete* origin = JJFrete::Find(companyId);
  if (!origin) jobs.Fail("is not a company on the map");
  for (const DataNode& entry : jobs.Items()) {
    Frete job{.carga = Assets::Load<CargaScriptable>(kCargoFolder + entry["cargo"].Text()),
              .origem = origin,
              .destino = JJFrete::Find(entry["to"].Text()),
              .pesoToneladas = entry["tonnes"].Float(),
              .premio = entry["pay"].Int(),
              .distancia = entry["distance"].Int()};
    // The lookups above give null for an unknown name. The checks come before the job is stored,
    // so a company never lists a job without a cargo or destination.
    if (!job.carga) entry["cargo"].Fail("is not a cargo type");
    if (!job.destino) entry["to"].Fail("is not a company on the map");
    if (job.distancia < 1) entry["distance"].Fail("must be at least 1");
    origin->fretes.push_back(job);
  }
}

}  // namespace

void InstallFreight() {
  for (const auto& [id, entry] : DataNode::Load("cargo.json").Fields()) AddCargo(id, entry);
  for (const CompanyPlan& plan : TheMap().companies) AddCompany(plan);
  for (const auto& [id, jobs] : DataNode::Load("jobs.json").Fields()) AddJobs(id, jobs);
  InstallLaneGraph();
  // It ends with the catalogue, which lasts as long as the game.
  TruckManager::OnSold.Add(Data::Instance(), FreteSalvo::Apagar);
}

}  // namespace korvo
