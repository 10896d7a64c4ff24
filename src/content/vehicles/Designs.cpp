/*
 * Reads the truck and trailer designs from their data files and checks them on the way. Each list
 * is loaded on first use and then kept. ReadAll walks the file and calls one reader per entry,
 * which in turn uses the small readers for liveries, axles and bodies. Problems are reported on
 * the node they belong to. A separate table tells which cargo each body can show.
 */
#include "content/vehicles/Designs.h"

#include "platform/core/DataFile.h"

namespace korvo {
namespace {

template <class Enum>
Enum Choice(const DataNode& node, const std::vector<std::string>& names) {
  // The position of the name in the list becomes the enum value, so each list must follow the
  // order of its enum. In ReadBody "vanBox" stands at 2 and gives the BodyKind with value 2. A new
  // kind needs its name at the same place.
  return static_cast<Enum>(node.OneOf(names));
}

BodyKind ReadBody(const DataNode& node) {
  return Choice<BodyKind>(node, {"none", "pickupBed", "vanBox", "dropside", "box", "cattle", "tipper",
                                 "grain", "lowboy", "tank", "stakes", "dolly"});
}

RimKind ReadRims(const DataNode& node) {
  return Choice<RimKind>(node, {"own", "polished", "steel", "spoked", "alloy"});
}

Livery ReadLivery(const DataNode& node) {
  // Filled by position, so the order must match the fields of Livery. Only the lettering may be
  // left out.
  return {node["paint"].Colour(), node["stripe"].Colour(), node["accent"].Colour(),
          node.Text("lettering", "")};
}

std::vector<AxleDesign> ReadAxles(const DataNode& list) {
  std::vector<AxleDesign> axles;
  for (const DataNode& node : list.Items()) {
    // Offsets must rise strictly: 0, 3.5, 4.7 passes, while a second axle at the same offset
    // fails. Code that uses the axles can count on the first being the front one.
    if (!axles.empty() && node["at"].Float() <= axles.back().offset)
      node.Fail("axles are listed front first");
    axles.push_back({node["at"].Float(), node.Bool("steered", false), node.Bool("driven", false),
                     node.Bool("dual", false)});
  }
  if (axles.size() < 2) list.Fail("needs two axles or more");
  return axles;
}

Equipment ReadEquipment(const DataNode& list) {
  Equipment has;
  // These pointers run in the same order as the names below, since the position of a name picks
  // the flag. Add to both lists together. Equipment that is not listed keeps its default, and
  // listing it twice changes nothing.
  bool* flags[] = {&has.siren,    &has.doors,       &has.liftAxle,
                   &has.lightBar, &has.engineBrake, &has.airSuspension};
  for (const DataNode& node : list.Items())
    *flags[node.OneOf({"siren", "doors", "liftAxle", "lightBar", "engineBrake", "airSuspension"})] = true;
  if (has.siren && has.doors) list.Fail("the siren and the doors share one button");
  return has;
}

TruckDesign ReadTruck(const DataNode& node, int index) {
  // `free` and `chromeTrim` are false when left out, and a truck without a `bodyLivery` gets the
  // livery of its cab on the body too.
  DataNode engine = node["engine"];
  return {
      .index = index,
      .id = node["id"].Text(),
      .make = node["make"].Text(),
      .model = node["model"].Text(),
      .category = Choice<VehicleType>(
          node["category"], {"Carroceria", "Bau", "Boiadeiro", "Cacamba", "C4x2", "C6x2", "Carros"}),
      .price = node["price"].Float(),
      .free = node.Bool("free", false),
      .mass = node["mass"].Float(),
      .engine = {engine["power"].Int(), engine["torque"].Int(), engine["gears"].Int(),
                 engine["topSpeed"].Int(), engine["limiterRpm"].Float(), engine["fuel"].Float()},
      .equipment = ReadEquipment(node["equipment"]),
      .cab = Choice<CabKind>(node["cab"],
                             {"pickup", "van", "classic", "longnose", "forward", "sleeper", "highroof"}),
      .cabLivery = ReadLivery(node["cabLivery"]),
      .stripes = Choice<StripeKind>(node["stripes"], {"band", "sweep", "bolt", "twoTone"}),
      .chromeTrim = node.Bool("chromeTrim", false),
      .body = ReadBody(node["body"]),
      .bodyLivery = ReadLivery(node[node.Has("bodyLivery") ? "bodyLivery" : "cabLivery"]),
      .rims = ReadRims(node["rims"]),
      .axles = ReadAxles(node["axles"]),
      .tail = node["tail"].Float(),
  };
}

TrailerDesign ReadTrailer(const DataNode& node, int index) {
  TrailerDesign design{
      .index = index,
      .id = node["id"].Text(),
      .name = node["name"].Text(),
      .type = Choice<ReboqueEnum>(
          node["type"], {"Nenhum", "Bau", "Granel", "Prancha", "RodoTrem", "Bitrem", "Combustivel", "Madeira",
                         "Granel3", "RodoTrem2", "Reboque2Eixo"}),
      .livery = ReadLivery(node["livery"]),
      .rims = ReadRims(node["rims"]),
  };
  // Kept in a local vector because the loop compares addresses with its last element; it must go
  // on iterating by reference for that to work.
  std::vector<DataNode> units = node["units"].Items();
  if (units.empty()) node["units"].Fail("needs a unit");
  for (const DataNode& unit : units) {
    design.units.push_back(
        {ReadBody(unit["body"]), unit["mass"].Float(), unit["tail"].Float(), ReadAxles(unit["axles"])});
    // The coupling is where the next unit hangs on, so it is read for every unit but the last.
    // With two units, only the first needs one.
    if (&unit != &units.back()) design.units.back().coupling = unit["coupling"].Float();
  }
  return design;
}

template <class Design>
std::vector<Design> ReadAll(const std::string& file, Design (*read)(const DataNode&, int)) {
  std::vector<Design> designs;
  for (const DataNode& node : DataNode::Load(file).Items()) {
    // The count so far is passed as the index, so the `index` of a design is also its place in the
    // list.
    Design design = read(node, static_cast<int>(designs.size()));
    // Checked before the design is added, so it is compared only with earlier ones and the failure
    // names the second of the two.
    if (std::ranges::count(designs, design.id, &Design::id)) node["id"].Fail("is used twice");
    designs.push_back(std::move(design));
  }
  return designs;
}

}  // namespace

const std::vector<TruckDesign>& TruckDesigns() {
  // Loaded on the first call only. The reference stays valid from then on, and later changes to
  // the file are not seen.
  static const std::vector<TruckDesign> designs = ReadAll("trucks.json", ReadTruck);
  return designs;
}

const std::vector<TrailerDesign>& TrailerDesigns() {
  static const std::vector<TrailerDesign> designs = ReadAll("trailers.json", ReadTrailer);
  return designs;
}

std::vector<CargaEnum> CargoShownBy(BodyKind body) {
  using enum CargaEnum;
  switch (body) {
    case BodyKind::PickupBed:
      return {Batata, Repolho, Tijolo, Frutas, Caixas, Saco, Carvao, Bebidas};
    case BodyKind::VanBox:
    case BodyKind::Box:
      // The same as for the pickup bed, but without Tijolo.
      return {Batata, Repolho, Frutas, Caixas, Saco, Carvao, Bebidas};
    case BodyKind::Dropside:
      return {Batata, Repolho, Empilhadeira, Trator, Tijolo,  Frutas, Caixas,
              Saco,   Madeira, Marmore,      Carvao, Bebidas, Bobinas};
    case BodyKind::Cattle:
      return {Bovino, Equinho, Suino};
    case BodyKind::Tipper:
      return {Areia, Brita, Terra, Carvao};
    case BodyKind::Grain:
      return {Batata, Repolho, Areia, Brita, Terra, Saco, Carvao};
    case BodyKind::Lowboy:
      return {Empilhadeira, Escavadeira, Trator, Marmore, Bobinas};
    case BodyKind::Stakes:
      return {Madeira};
    default:
      // Bodies with no case of their own show no cargo, so a new kind stays empty until it is
      // listed here.
      return {};
  }
}

}  // namespace korvo
