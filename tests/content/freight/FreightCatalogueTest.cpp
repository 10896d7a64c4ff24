/*
 * Checks the freight data against the lane graph, the name table, the vehicle designs and the zone
 * map. The fixture installs the catalogue before it loads the companies, then gathers their jobs
 * into one list for the tests on routes, names and work. The tests on loads and borders read the
 * cargo assets and the crossing plans directly.
 */
#include "content/Catalogue.h"
#include "content/map/MapPlan.h"
#include "content/vehicles/Designs.h"
#include "freight/JJFrete.h"
#include "freight/REALCarga.h"
#include "freight/road/ZoneCrossing.h"
#include "freight/route/LaneDataa.h"
#include "shell/language/TraducaoNomes.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

class FreightCatalogue : public EngineTest {
 protected:
  FreightCatalogue() {
    InstallCatalogue();
    companies = Assets::LoadAll<JJFrete>(JJFrete::kFolder);
    for (const JJFrete* company : companies)
      jobs.insert(jobs.end(), company->fretes.begin(), company->fretes.end());
  }

  static bool Shows(BodyKind body, CargaEnum model) {
    return std::ranges::count(CargoShownBy(body), model) > 0;
  }

  std::vector<JJFrete*> companies;
  std::vector<Frete> jobs;
};

TEST_F(FreightCatalogue, EveryJobHasARouteAboutAsLongAsItSays) {
  const auto& graph = *Assets::Load<LaneDataa>(LaneDataa::kPath);
  for (const Frete& job : jobs) {
    SCOPED_TRACE(job.origem->name + " to " + job.destino->name);
    auto route = graph.Route(*job.origem, *job.destino);
    ASSERT_GT(route.size(), 1u);
    float length = 0;
    for (const LaneDataa::Leg& leg : route) length += graph.lanes[leg.lane].path.Length();
    // Lane lengths are in metres and the job's distance in kilometres, with 2 km as the least.
    // Lanes that add up to 800 m count as 2, so a job that says 3 passes and one that says 4 does
    // not.
    EXPECT_NEAR(std::max(2.f, length / 1000), job.distancia, 1.5);
    EXPECT_LT(Distance(graph.lanes[route.back().lane].path.PositionAt(1), job.destino->receivePosition),
              0.5f);
  }
}

TEST_F(FreightCatalogue, EveryNameHasThreeLanguagesAndBothFoldersHoldTheSameCompanies) {
  // The vectors hold pointers, so both folders must give the very same objects in the same order,
  // not just equal copies.
  EXPECT_EQ(companies, Assets::LoadAll<JJFrete>(JJFrete::kSavesFolder));
  for (const Frete& job : jobs) {
    for (const std::string& name : {job.carga->nome, job.origem->nome, job.destino->nome}) {
      const auto* entry = TraducaoNomes::Atual()->Buscar(name);
      EXPECT_TRUE(entry && !entry->en.empty() && !entry->es.empty()) << name;
    }
  }
}

TEST_F(FreightCatalogue, EveryTruckFindsWorkInEveryZoneAndAtEveryDistance) {
  for (const TruckDesign& truck : TruckDesigns()) {
    std::set<int> zones, bands;
    for (const Frete& job : jobs) {
      if (!job.carga->Suits(truck.category)) continue;
      zones.insert(job.origem->Zone());
      // The three comparisons add up to a band from 0 to 3: a job of 9 km passes the first two and
      // lands in band 2. Four different bands therefore mean that no range of distance is empty
      // for this truck.
      bands.insert((job.distancia > 5) + (job.distancia > 8) + (job.distancia > 12));
    }
    EXPECT_EQ(std::ssize(zones), kZoneCount) << truck.id;
    EXPECT_EQ(bands.size(), 4u) << truck.id;
  }
  const Frete& first = companies.at(TheMap().zones[0].spawn.company)->fretes.at(0);
  EXPECT_TRUE(first.carga->Suits(TruckDesigns()[0].category) && first.distancia <= 2);
}

TEST_F(FreightCatalogue, EveryLoadFitsWhateverMayCarryIt) {
  for (const CargaScriptable* cargo : Assets::LoadAll<CargaScriptable>("Frete/Carga")) {
    for (const TruckDesign& truck : TruckDesigns()) {
      if (!cargo->Suits(truck.category)) continue;
      SCOPED_TRACE(cargo->name + " on " + truck.id);
      EXPECT_EQ(cargo->NeedsTrailer(), truck.IsTractor());
      // A tractor shows the load on the first unit of the trailer that the cargo names, any other
      // truck on its own body.
      BodyKind body = truck.IsTractor() ? TrailerDesigns()[cargo->reboque].units[0].body : truck.body;
      // A tank body is accepted without being listed as showing the model.
      EXPECT_TRUE(body == BodyKind::Tank || Shows(body, cargo->modelo));
      EXPECT_FALSE(truck.IsLight() && REALCarga::TemPeso(cargo->modelo));
    }
    const auto& pixels = cargo->icone->texture->Pixels().pixels;
    EXPECT_GT(std::ranges::count(pixels, 255, &Rgba8::a), 1000) << cargo->name;
  }
}

TEST_F(FreightCatalogue, BordersLeadToWhereTheNeighboursRoadsBegin) {
  for (const ZonePlan& zone : TheMap().zones) {
    for (const CrossingPlan& crossing : zone.crossings) {
      // A negative row has no entry in the exit table, so there is nothing to compare.
      if (crossing.exitRow < 0) continue;
      const ZoneExit& exit = ZoneTP::ZoneExits.at(crossing.exitRow);
      EXPECT_EQ(exit.zone, crossing.toZone);
      EXPECT_LT(Distance(exit.position, crossing.destination.position), 0.1f) << crossing.exitRow;
      EXPECT_NEAR(DeltaAngle(exit.yaw, crossing.destination.yaw), 0, 0.1) << crossing.exitRow;
    }
  }
}

}  // namespace
}  // namespace korvo
