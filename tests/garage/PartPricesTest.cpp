/*
 * Spawns every truck and trailer design, gathers the price of each part into one map and compares
 * that map with a fixed table. AddVehicle collects what trucks and trailers have in common, and
 * the test adds the parts that only trucks carry. Two vehicles of a kind that disagree on a price
 * are caught while gathering; a changed price, a part that is gone or a part without a row is
 * caught by the comparison at the end.
 */
#include <map>

#include "content/Game.h"
#include "content/vehicles/Designs.h"
#include "content/vehicles/Templates.h"
#include "garage/parts/CustomTrailer.h"
#include "garage/parts/CustomTruck.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

// The map grows over all vehicles of a test, so each Add is checked against everything gathered
// before it.
class PartPrices : public EngineTest {
 protected:
  PartPrices() { InstallGame(); }

  /// Every part's price by "kind/family/name", as the workshop lists it before anything is owned. Parts of
  /// one name cost the same on every vehicle of a kind.
  void Add(const std::string& kind, const std::string& family, const std::string& name, float price) {
    // For example, kind "truck", family "rim" and name "Roda Alcoa" give "truck/rim/Roda Alcoa".
    std::string key = kind + "/" + family + "/" + name;
    // try_emplace stores the price only if the key is new and otherwise returns the entry already
    // there. If one truck asked 2600 for a rim and a later one 2500, the map would keep 2600 and
    // the message would show both numbers. Comparing floats with == works here because the prices
    // are whole numbers that a float holds exactly.
    auto [known, added] = prices.try_emplace(key, price);
    EXPECT_TRUE(added || known->second == price) << key << " costs " << known->second << " and " << price;
  }
  // Takes any part type that has Name() and a price. An empty list adds nothing, so a vehicle
  // without a family of parts needs no special case.
  template <class Part>
  void AddAll(const std::string& kind, const std::string& family, const std::vector<Part>& parts) {
    for (const Part& part : parts) Add(kind, family, part.Name(), part.price);
  }
  void AddVehicle(const std::string& kind, const CustomVehicle& custom) {
    AddAll(kind, "accessory", custom.accessories);
    // The axle is not part of the key. The same rim or hubcap on several axles lands on one entry,
    // so its price has to agree between axles as well as between vehicles.
    for (const AxisWheels& axle : custom.axisWheels) AddAll(kind, "rim", axle.wheelsModels);
    for (const AxisScrewCovers& axle : custom.axisScrewCovers) AddAll(kind, "hubcap", axle.coversModels);
    AddAll(kind, "stance", custom.presets);
  }

  // Holds the first price seen for each key; later sightings are compared with it and never
  // replace it.
  std::map<std::string, float> prices;
};

TEST_F(PartPrices, EveryPartOfEveryVehicleCostsWhatTheWorkshopAsks) {
  for (const TruckDesign& design : TruckDesigns()) {
    // The checks inside Add know only the key. The trace adds the design's id to their failure
    // messages, which tells which vehicle brought the differing price.
    SCOPED_TRACE(design.id);
    // Read before the first frame, when the stored purchases have not yet made anything free.
    Object& root = Instantiate(TruckTemplate(design));
    // A reference into the spawned truck, so everything has to be read before root is destroyed
    // below.
    const CustomTruck& custom = *root.Get<CustomTruck>();
    // Light trucks form a kind of their own because some of their prices differ: "Cano 2" costs
    // 700 on them and 1500 on other trucks. The table has no tank rows for them, so their tank
    // list has to be empty, and the loop over tanks then never touches its first element.
    std::string kind = design.IsLight() ? "light truck" : "truck";
    AddVehicle(kind, custom);
    AddAll(kind, "exhaust", custom.exhausts);
    // The tank that a truck comes with is free, whichever shape it has.
    for (const Tanks& tank : custom.tanks)
      Add(kind, "tank", &tank == &custom.tanks[0] ? "fitted" : "other", tank.price);
    // Steering wheels go in by name again. Tanks above do not: their key says only "fitted" for
    // the first in the list and "other" for the rest, so all the others must share the price of
    // 1800.
    AddAll(kind, "steering wheel", custom.steers);
    // A truck has a single whistle and not a list of them, so it is added directly.
    Add(kind, "whistle", custom.turbine.Name(), custom.turbine.price);
    // Each vehicle is gone before the next one is made, so only one stands in the scene at a time.
    root.Destroy();
    Frames();
  }
  // All trailers share one kind. Their names may repeat those of truck parts at another price:
  // "Lameiro Cortado" costs 420 on a trailer and 380 on a truck, without a clash, because the kind
  // is part of the key.
  for (const TrailerDesign& design : TrailerDesigns()) {
    SCOPED_TRACE(design.id);
    Object& root = Instantiate(TrailerTemplate(design));
    // The component is looked for among the root's children too, and every trailer design must
    // have one, since the result is dereferenced at once.
    AddVehicle("trailer", *root.GetInChildren<CustomTrailer>());
    root.Destroy();
    Frames();
  }
  // What the workshop has always asked.
  const std::map<std::string, float> expected = {
      {"light truck/accessory/Antena PX", 280},
      {"light truck/accessory/Bandeira Externa", 260},
      {"light truck/accessory/Bandeira Interna", 180},
      {"light truck/accessory/Barra Lateral", 1400},
      {"light truck/accessory/Bigodinho", 900},
      {"light truck/accessory/Buzinas", 650},
      {"light truck/accessory/Cachorrinho", 160},
      {"light truck/accessory/Cachorro", 600},
      {"light truck/accessory/Caixa De Som", 1100},
      {"light truck/accessory/Carona", 1200},
      {"light truck/accessory/Carrinho", 120},
      {"light truck/accessory/Celular", 900},
      {"light truck/accessory/Corujinha Direita", 220},
      {"light truck/accessory/Corujinha Esquerda", 220},
      {"light truck/accessory/ET Com Chapéu", 170},
      {"light truck/accessory/ET Sem Chapéu", 150},
      {"light truck/accessory/Foguinho", 350},
      {"light truck/accessory/GPS", 480},
      {"light truck/accessory/Gato", 600},
      {"light truck/accessory/Lameiro Cortado", 380},
      {"light truck/accessory/Lameiro Dianteiro", 0},
      {"light truck/accessory/Lata", 40},
      {"light truck/accessory/Latreiro Interno Alto", 320},
      {"light truck/accessory/Letreiro Animado", 1300},
      {"light truck/accessory/Letreiro Interno Baixo", 320},
      {"light truck/accessory/Letreiro Interno Cima", 320},
      {"light truck/accessory/Letreiro Parasol", 750},
      {"light truck/accessory/Mala", 300},
      {"light truck/accessory/Parachoque", 2800},
      {"light truck/accessory/Prancha", 540},
      {"light truck/accessory/Radio PX", 700},
      {"light truck/exhaust/Cano 1", 0},
      {"light truck/exhaust/Cano 2", 700},
      {"light truck/exhaust/Cano 3", 1100},
      {"light truck/hubcap/Normal", 0},
      {"light truck/rim/Original", 0},
      {"light truck/stance/Alucinado", 3000},
      {"light truck/stance/Arqueado", 3500},
      {"light truck/stance/Médio", 0},
      {"light truck/stance/Rebaixado", 2500},
      {"light truck/steering wheel/Esporte", 950},
      {"light truck/steering wheel/Normal", 0},
      {"light truck/whistle/Pente Na Turbina", 1600},
      {"trailer/accessory/Bandeira", 260},
      {"trailer/accessory/Barra Lateral", 1400},
      {"trailer/accessory/Foguinho", 350},
      {"trailer/accessory/Lameiro Cortado", 420},
      {"trailer/accessory/Lameiro Curto", 300},
      {"trailer/accessory/Lameiro Longo", 520},
      {"trailer/accessory/Lameiro Normal", 0},
      {"trailer/accessory/Lantena Guerrilha", 680},
      {"trailer/accessory/Lantena MB", 560},
      {"trailer/accessory/Lantena Nemo", 740},
      {"trailer/accessory/Lantena Rondan", 620},
      {"trailer/accessory/Prancha", 540},
      {"trailer/accessory/Rodoar", 1100},
      {"trailer/accessory/Tanque Quadrado", 1100},
      {"trailer/accessory/Tanque Redondo", 900},
      {"trailer/hubcap/Americana", 450},
      {"trailer/hubcap/Argentina", 380},
      {"trailer/hubcap/Belga", 520},
      {"trailer/hubcap/Normal", 0},
      {"trailer/rim/Roda Alcoa", 2600},
      {"trailer/rim/Roda Ferro", 900},
      {"trailer/rim/Roda Raiada", 1400},
      {"trailer/rim/Roda SpeedLine", 3200},
      {"trailer/stance/Alucinado", 3000},
      {"trailer/stance/Médio", 0},
      {"trailer/stance/Rebaixado", 2500},
      {"truck/accessory/Antena PX", 280},
      {"truck/accessory/Bandeira Externa", 260},
      {"truck/accessory/Bandeira Interna", 180},
      {"truck/accessory/Barra Lateral", 1400},
      {"truck/accessory/Bigodinho", 900},
      {"truck/accessory/Buzinas", 650},
      {"truck/accessory/Cachorrinho", 160},
      {"truck/accessory/Cachorro", 600},
      {"truck/accessory/Caixa De Som", 1100},
      {"truck/accessory/Carona", 1200},
      {"truck/accessory/Carrinho", 120},
      {"truck/accessory/Celular", 900},
      {"truck/accessory/Climatizador", 2400},
      {"truck/accessory/Corujinha Direita", 220},
      {"truck/accessory/Corujinha Esquerda", 220},
      {"truck/accessory/Defletor Alto", 1900},
      {"truck/accessory/Defletor Lateral", 1200},
      {"truck/accessory/ET Com Chapéu", 170},
      {"truck/accessory/ET Sem Chapéu", 150},
      {"truck/accessory/Foguinho", 350},
      {"truck/accessory/GPS", 480},
      {"truck/accessory/Gato", 600},
      {"truck/accessory/Lameiro Cortado", 380},
      {"truck/accessory/Lameiro Dianteiro", 0},
      {"truck/accessory/Lata", 40},
      {"truck/accessory/Latreiro Interno Alto", 320},
      {"truck/accessory/Letreiro Animado", 1300},
      {"truck/accessory/Letreiro Interno Baixo", 320},
      {"truck/accessory/Letreiro Interno Cima", 320},
      {"truck/accessory/Letreiro Parasol", 750},
      {"truck/accessory/Mala", 300},
      {"truck/accessory/Parachoque", 2800},
      {"truck/accessory/Prancha", 540},
      {"truck/accessory/Radio PX", 700},
      {"truck/accessory/Rodoar", 850},
      {"truck/accessory/Tampas Rodas", 600},
      {"truck/exhaust/Cano 1", 0},
      {"truck/exhaust/Cano 2", 1500},
      {"truck/exhaust/Cano 3", 2200},
      {"truck/exhaust/Cano 4", 1200},
      {"truck/hubcap/Americana", 450},
      {"truck/hubcap/Argentina", 380},
      {"truck/hubcap/Belga", 520},
      {"truck/hubcap/Normal", 0},
      {"truck/rim/Roda Alcoa", 2600},
      {"truck/rim/Roda Ferro", 900},
      {"truck/rim/Roda Raiada", 1400},
      {"truck/rim/Roda SpeedLine", 3200},
      {"truck/stance/Alucinado", 3000},
      {"truck/stance/Arqueado", 3500},
      {"truck/stance/Médio", 0},
      {"truck/stance/Rebaixado", 2500},
      {"truck/steering wheel/Esporte", 950},
      {"truck/steering wheel/Normal", 0},
      {"truck/tank/fitted", 0},
      {"truck/tank/other", 1800},
      {"truck/whistle/Pente Na Turbina", 1600},
  };
  // Maps are equal only if they have the same keys with the same values. A new design that reuses
  // known names at known prices needs no change to the table; a new name or a new price needs a
  // row.
  EXPECT_EQ(prices, expected);
}

}  // namespace
}  // namespace korvo
