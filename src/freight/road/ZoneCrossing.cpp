/*
 * Moves the truck and its trailer to the exit, freezes them and asks CallSceneLoad for the zone,
 * with Release to run afterwards. The speed is saved before the move, and Release unfreezes the
 * bodies before it sets their velocity along the truck's new heading.
 */
#include "freight/road/ZoneCrossing.h"

#include "freight/PlayerCollider.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

void Freeze(bool frozen) {
  FindTruck::SetAllKinematic(frozen);
  FindCarga::SetAllKinematic(frozen);
}

void Release() {
  Freeze(false);
  if (FindTruck::Truck)
    FindCarga::UpdateVelocity(FindTruck::UpdateVelocity(FindTruck::TruckObject->Forward()));
}

}  // namespace

// LoadIndex is a position in this table, so reordering the entries redirects the crossings.
const std::array<ZoneExit, 14> ZoneTP::ZoneExits = {{
    {1, {-2602.9f, 39.86f, 2468.6f}, 180},
    {2, {-1387.1f, 84.55f, -2849.2f}, -44.7f},
    {0, {-1328.5f, 41, -1432}, 0.1f},
    {5, {-971.66f, 61.56f, -3268.07f}, 269},
    {0, {-5039.4f, 84.48f, 692.5f}, 132.5f},
    {3, {1014.3f, 95.66f, 2532.4f}, 214},
    {4, {-1840.6f, 108.54f, -933.6f}, -324.9f},
    {2, {-2631.3f, 95.59f, -3613.41f}, 32},
    {2, {-542.9f, 108.57f, 961.5f}, -144.8f},
    {1, {217, 43.65f, -3601}, 42},
    {6, {1862.16f, -28.4f, 118.83f}, 31.5f},
    {5, {-998, -27.96f, 1972}, 209},
    {7, {1191.86f, 49.65f, 2359.78f}, 245},
    {5, {-1720, 49.4f, -3380}, 32},
}};

void ZoneCrossing::OnTriggerEnter(Collider& other) {
  // The flag is exchanged last, so an entry refused by an earlier test leaves the crossing usable.
  if (!IsDrivenPlayer(other) || !FindTruck::Truck || !CallSceneLoad || std::exchange(teleported, true))
    return;
  const ZoneExit exit = Destination();
  const Object& truck = *FindTruck::TruckObject;
  // Taken before the truck moves; turned back into world space at the new pose, it keeps the
  // trailer's place relative to the truck.
  Vec3 trailerOffset =
      FindCarga::Current ? truck.ToLocalPoint(FindCarga::Current->Main->Owner().Position()) : Vec3();
  FindTruck::SaveSpeed();
  FindTruck::SetPosRot(exit.position - kUp * (FindTruck::Truck->ground - adicional), Euler(0, exit.yaw, 0));
  FindCarga::SetPosRot(truck.ToWorldPoint(trailerOffset), truck.Rotation());
  Freeze(true);
  CallSceneLoad(exit.zone, Release);
}

}  // namespace korvo
