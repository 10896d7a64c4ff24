/*
 * Turns a built zone's plan into working places by adding triggers, game components and marks
 * under the zone's root. WireServices first creates the ZonasSettings, which AddStations then
 * fills with fuel prices and pump triggers, and goes on to the boards, toll plazas and crossings.
 * Objects that the zone already has, such as pistols and booms, are matched to the plan by index,
 * so their lists must keep the plan's order.
 */
#include "content/freight/ZoneServices.h"

#include "content/freight/Markers.h"
#include "content/map/ZoneScenes.h"
#include "freight/jobs/ListaFrete.h"
#include "freight/road/Cancela.h"
#include "freight/road/Pedagio.h"
#include "freight/road/ZoneCrossing.h"
#include "freight/wash/LavaRapido.h"
#include "freight/wash/Pretinho.h"
#include "shell/settings/Options.h"
#include "world/ZonasSettings.h"

namespace korvo {
namespace {

Object& AddAt(Object& parent, std::string name, const Spot& spot) {
  Object& object = parent.AddChild(std::move(name));
  object.SetPose(spot.position, spot.Rotation());
  return object;
}

void AddBoard(Object& root, const CompanyPlan& company) {
  Object& board = AddTrigger(root, "Board " + company.id, company.board);
  board.Add<ListaFrete>().empresa = JJFrete::Find(company.id);
  // Marks expect an origin on the ground, while the trigger's is at mid-height: for one 3 m high
  // the foot goes 1.5 m down.
  Object& foot = board.AddChild("Marks", -kUp * company.board.size.y / 2.f);
  Markers::AddBay(foot, Markers::kBoard, {company.board.size.x, company.board.size.z}, 2.5f);
  Markers::AddPin(foot, Markers::kBoard, kUp * 4.2f, 3.2f);
  Markers::AddMapPin(foot, Markers::kBoard);
}

void AddWash(Object& root, const CarWashPlan& plan, const std::vector<Object*>& pistols) {
  Object& object = AddAt(root, "CarWash", plan.bay);
  auto& wash = object.Add<LavaRapido>();
  // Runs over the built pistols, so the plan needs at least as many pistol triggers and stands, in
  // the same order.
  for (int bay = 0; bay < std::ssize(pistols); ++bay) {
    wash.lavadores.push_back({pistols[bay], AddTrigger(object, "Bay", plan.pistolTriggers[bay]), bay});
    Markers::AddPin(AddAt(object, "Stand", plan.pistols[bay]), Markers::kWash, kUp * 1.7f, 0.8f);
  }
  AddTrigger(object, "Area", plan.area).Add<TriggerMaxDistance>().lavaRapido = wash;
  AddTrigger(object, "Mud", plan.dirtSpot).Add<SujaRapido>();
  AddTrigger(object, "TyreShine", plan.tyreShine).Add<TriggerPretinho>();
  Markers::AddBay(object, Markers::kWash, {5, 16},
                  0.15f);  // low, so that it does not veil the truck being washed
  Markers::AddMapPin(object, Markers::kWash);
}

void AddStations(const BuiltZone& zone, ZonasSettings& settings) {
  for (size_t i = 0; i < zone.plan.stations.size(); ++i) {
    const FuelStationPlan& station = zone.plan.stations[i];
    settings.postos.push_back({station.pricePerLitre, AddTrigger(zone.root, "Pumps", station.trigger)});
    Object& pump = AddAt(zone.root, "Pump", station.pump);
    Markers::AddBay(pump, Markers::kFuel, {4.2f, 14});
    Markers::AddMapPin(pump, Markers::kFuel);
    // Pistols are looked up by the station's index, not by a count of washes, so stations without
    // a wash still take up a place in that list.
    if (station.wash) AddWash(zone.root, *station.wash, zone.pistols[i]);
  }
}

void AddPlaza(Object& root, const TollPlazaPlan& plaza, const std::vector<Object*>& booms) {
  for (size_t i = 0; i < plaza.booths.size(); ++i) {
    AddTrigger(root, "Booth", plaza.booths[i].charge).Add<PedagioCobranca>().pedagioSE = TollFee();
    // Each booth raises the boom of its own index, so `booms` must hold at least one for each
    // booth of this plaza.
    AddTrigger(root, "Gate", plaza.booths[i].gateTrigger).Add<Cancela>().pivot = booms[i];
  }
  Markers::AddMapPin(AddAt(root, "Plaza", plaza.center), Markers::kToll);
}

void AddCrossing(Object& root, const CrossingPlan& crossing) {
  Object& trigger = AddTrigger(root, "Crossing", crossing.trigger);
  // Row 0 is a valid exit; only a negative row means that there is none. With a row, the row
  // number is all that is stored, and the crossing's zone and destination are not used. Without
  // one, the truck's target zone, position and yaw are given directly.
  if (crossing.exitRow >= 0) {
    trigger.Add<ZoneTP>().LoadIndex = static_cast<uint16_t>(crossing.exitRow);
    return;
  }
  auto& plaza = trigger.Add<PedagioTP>();
  plaza.zona = static_cast<ZonaEnum>(crossing.toZone);
  plaza.pos = crossing.destination.position;
  plaza.rot = crossing.destination.yaw;
}

}  // namespace

void WireServices(const BuiltZone& zone) {
  auto& settings = zone.root.Add<ZonasSettings>();
  settings.vegetacao = Options::Get().vegetacao;
  settings.arvores.assign(zone.vegetation.begin(), zone.vegetation.end());
  AddStations(zone, settings);
  // The companies are listed for the whole map, so each zone picks out its own.
  for (const CompanyPlan& company : TheMap().companies)
    if (company.zone == zone.plan.index) AddBoard(zone.root, company);
  for (size_t i = 0; i < zone.plan.plazas.size(); ++i)
    AddPlaza(zone.root, zone.plan.plazas[i], zone.booms[i]);
  for (const CrossingPlan& crossing : zone.plan.crossings) AddCrossing(zone.root, crossing);
}

PedagioSE& TollFee() {
  constexpr char kPath[] = "Pedagio";
  // The first call finds nothing and creates the asset; later calls load it by the same path, so
  // that booths in different zones share one fee.
  auto* fee = Assets::Load<PedagioSE>(kPath);
  return fee ? *fee : Assets::Create<PedagioSE>(kPath);
}

}  // namespace korvo
