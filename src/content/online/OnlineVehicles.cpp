/*
 * Equips both ends of online play: the WireOnline overloads put senders on the player's own truck,
 * trailer and walker, and FillSpawnPrefabs registers recipes for the networked objects. The truck
 * and trailer senders take their parts from TuningParts, as do the likenesses in Twins.cpp, so a
 * position in that list means the same part on both ends.
 */
#include "content/online/OnlineVehicles.h"

#include "content/online/Twins.h"
#include "garage/skins/AccessorySkin.h"
#include "online/KorvoOnline.h"
#include "online/remote/CreateGhost.h"
#include "online/remote/StyleReceive.h"
#include "online/senders/PlayerSender.h"
#include "online/senders/ReboqueSender.h"
#include "online/senders/TruckSend.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/net/Net.h"
#include "platform/net/NetTransform.h"
#include "shell/zones/Spawning.h"

namespace korvo {
namespace {

void BuildTruckSync(Object& root) {
  root.Add<TruckSync>();
  root.Add<CreateGhost>();
  root.Add<NetTransform>();
}

void BuildReboqueSync(Object& root) {
  auto& sync = root.Add<ReboqueSync>();
  sync.dolly = root.AddChild("dolly");
  sync.rear = root.AddChild("rear");
  root.Add<CreateGhost>();
  // The two child frames must exist before they are listed here.
  root.Add<NetTransform>().children = {sync.dolly, sync.rear};
}

void BuildPlayerSync(Object& root) {
  root.Add<PlayerSync>();
  root.Add<CreateGhost>();
  root.Add<NetTransform>();
}

}  // namespace

void WireOnline(const BuiltTruck& truck, const Fittings& fittings) {
  auto& send = truck.rig.root->Add<TruckSend>();
  send.truckID = static_cast<uint8_t>(truck.design.index);
  send.steerWheel = truck.vehicle.wheels.front();
  send.tunning = TuningParts(fittings);
}

void WireOnline(const BuiltTrailer& trailer, const Fittings& fittings) {
  Vehicle& lead = *trailer.vehicles.front();
  auto& send = lead.Owner().Add<ReboqueSender>();
  // The bare design index, without the offset that the likeness's wheels carry; as a byte it must
  // stay below 256.
  send.reboqueID = static_cast<uint8_t>(trailer.design.index);
  send.trailerModule = lead.trailer;
  send.tunning = TuningParts(fittings);
  // The first unit is left out; of the others, a dolly body goes to dolly and another kind to
  // rear.
  for (size_t unit = 1; unit < trailer.rig.units.size(); ++unit)
    (trailer.design.units[unit].body == BodyKind::Dolly ? send.dolly : send.rear) =
        trailer.rig.units[unit].root;
}

void WireOnline(Object& walker) { walker.Add<PlayerSender>(); }

void FillSpawnPrefabs(NetworkManager& manager) {
  manager.spawnPrefabs[static_cast<int>(Prefab::Truck)] = {"TruckSync", BuildTruckSync};
  manager.spawnPrefabs[static_cast<int>(Prefab::Reboque)] = {"ReboqueSync", BuildReboqueSync};
  manager.spawnPrefabs[static_cast<int>(Prefab::Player)] = {"PlayerSync", BuildPlayerSync};
  // The player panel's show-skins switch speaks to the painted surfaces; the pictures on accessories follow.
  StyleReceive::ViewSKIN.Add(
      &manager, [](const std::string& user, bool shown) { GhostAccessorySkin::ViewSKIN.Raise(user, shown); });
  UISelectSpawn::PlayersIn = [](uint8_t area) -> std::optional<int> {
    // Offline gives no number at all, which differs from an online area with 0 players.
    if (!KorvoOnline::IsOnline()) return std::nullopt;
    int count = 0;
    for (TruckSync* truck : TruckSync::AllTruck) count += truck->local == area;
    return count;
  };
}

}  // namespace korvo
