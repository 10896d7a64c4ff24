/*
 * Adds the freight components to a vehicle that has just been built. A truck gets the job search
 * for its category and the list of its loads; a trailer gets one list for all its units, and
 * markers that show while it stands unhitched.
 */
#include "content/freight/CargoHolders.h"

#include "content/freight/Markers.h"
#include "freight/jobs/ListaFrete.h"
#include "platform/dynamics/Trailer.h"
#include "shell/Layers.h"

namespace korvo {

std::vector<Carga> LoadsOf(const VehicleRig& rig) {
  std::vector<Carga> loads;
  for (const CargoRig& cargo : rig.cargo) loads.push_back({cargo.model, cargo.object});
  return loads;
}

std::vector<Carga> LoadsOf(const TrailerRig& rig) {
  std::vector<Carga> loads;
  for (const TrailerUnitRig& unit : rig.units) std::ranges::copy(LoadsOf(unit), std::back_inserter(loads));
  return loads;
}

void WireFreight(const BuiltTruck& truck) {
  truck.rig.root->Add<ProcuraFrete>().Tipo = FreteEnumOf(truck.design.category);
  truck.rig.root->Add<REALCarga>().Cargas = LoadsOf(truck.rig);
}

void WireFreight(const BuiltTrailer& trailer) {
  const TrailerUnitRig& front = trailer.rig.units.front();
  // The front unit carries the loads of the whole trailer, in the order of the units.
  front.root->Add<REALCarga>().Cargas = LoadsOf(trailer.rig);

  // Until it is hitched, it shows where the tractor has to back in.
  Object& marks = front.root->AddChild("HitchHere", Flat(KingpinOf(trailer.design.units.front())));
  marks.layer = Layers::kDefault;
  Markers::AddPin(marks, Markers::kTrailer, kUp * 4.5f, 3);
  Markers::AddMapPin(marks, Markers::kTrailer);
  // The bay lies 4 ahead of the kingpin and is turned round to face it.
  Markers::AddBay(marks.AddChild("Approach", kForward * 4.f, Euler(0, 180, 0)), Markers::kTrailer,
                  {3.8f, 11});
  Trailer& coupling = *trailer.vehicles.front()->trailer;
  // The two handlers mirror each other, so the markers return whenever the trailer is dropped.
  coupling.onAttach.Bind(marks, [&marks] { marks.SetActive(false); });
  coupling.onDetach.Bind(marks, [&marks] { marks.SetActive(true); });
}

}  // namespace korvo
