/*
 * Puts the truck on show onto the pivot and lets it settle. Each request stops the running spawn
 * and starts a new one, which waits briefly, swaps the old truck for the new and damps its bodies
 * for a while. activeSpawnStates holds the bodies' own settings until they are put back, whether
 * the routine ends or is stopped.
 */
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "shell/trucks/TruckManager.h"

namespace korvo {

void TruckManager::InstantiateSelectedTruck() {
  if (auto selected = FirstSelected()) SelectTruckFromButton(*selected);
}

void TruckManager::InstantiateTruck() {
  StopSpawning();
  spawnRoutine = Start(SpawnInShowroom(currentTruckIndex));
}

void TruckManager::DestroyTruck() {
  StopSpawning();
  RemoveShowroomTruck();
}

Routine TruckManager::SpawnInShowroom(int index) {
  if (spawnDelay > 0) co_await RealSeconds(spawnDelay);  // quick browsing builds only the last truck
  RemoveShowroomTruck();
  instantiatedTruck = Instantiate(trucks.at(index)->truckTemplate, pivot->Position(), pivot->Rotation());
  for (Body* body : instantiatedTruck->GetAllInChildren<Body>(Search::All)) {
    // The original values must be recorded before the lines below overwrite them.
    activeSpawnStates.push_back({body, body->linearDrag, body->angularDrag, body->interpolate});
    // Only ever raises the drag: with a floor of 5, a body at 8 stays at 8.
    body->linearDrag = std::max(body->linearDrag, dragDuranteSpawn);
    body->angularDrag = std::max(body->angularDrag, angularDragDuranteSpawn);
    body->interpolate = true;
  }
  Physics::SyncPoses();

  // Damped, the truck sinks onto its springs instead of bouncing on them.
  for (float elapsed = 0; elapsed < tempoEstabilizacao && instantiatedTruck; elapsed += Time::RealDelta()) {
    // The exponential makes the braking independent of the frame rate: at 4 per second, 0.8 s
    // leaves about 4% of the speed.
    float kept = std::exp(-Time::RealDelta() * forcaDesaceleracao);
    for (const RigidbodySpawnState& state : activeSpawnStates) {
      Body* body = state.rigidbody;
      if (!body || body->Kinematic()) continue;
      body->SetVelocity(body->Velocity() * kept);
      body->SetAngularVelocity(body->AngularVelocity() * kept);
    }
    co_await NextFrame();
  }
  RestoreSpawnDamping();
}

void TruckManager::StopSpawning() {
  spawnRoutine.Stop();
  RestoreSpawnDamping();
}

void TruckManager::RestoreSpawnDamping() {
  // Emptying the list as it is read makes a second call harmless.
  for (const RigidbodySpawnState& state : std::exchange(activeSpawnStates, {})) {
    if (!state.rigidbody) continue;
    state.rigidbody->linearDrag = state.drag;
    state.rigidbody->angularDrag = state.angularDrag;
    state.rigidbody->interpolate = state.interpolation;
  }
}

void TruckManager::RemoveShowroomTruck() {
  if (Object* truck = std::exchange(instantiatedTruck, nullptr)) {
    truck->SetActive(false);
    truck->Destroy();
  }
}

}  // namespace korvo
