#include "online/remote/CreateGhost.h"

#include "online/remote/PlayerReceive.h"
#include "online/remote/Representation.h"
#include "online/sync/PlayerSync.h"
#include "online/sync/ReboqueSync.h"
#include "online/sync/TruckSync.h"
#include "platform/core/Log.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/scene/Assets.h"
#include "shell/trucks/Data.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {

int CreateGhost::CurrentZone() { return ZoneManager::CurrentZone; }

void CreateGhost::OnStart() { Start(Create()); }

Routine CreateGhost::Create() {
  co_await RealSeconds(kDelay);  // the routine ends with this component, so a twin that left gets nothing
  try {
    if (!OnTruck() && !OnReboque()) OnPlayer();
  } catch (const std::exception& failure) {
    Log::Error("Likeness of {}: {}", Owner().name, failure.what());
  }
}

bool CreateGhost::Owned() const {
  auto* identity = Get<NetworkObject>();
  return identity && identity->IsOwned();
}

bool CreateGhost::OnTruck() {
  auto* twin = Get<TruckSync>();
  if (!twin) return false;
  Ref<TruckSync> held = twin;
  ObjectScene = [held] { return held ? held->scene : PlayerSync::kPutAway; };
  if (Owned()) return true;
  Data* data = Data::Instance();
  if (!data || twin->prefab >= data->trucks.size() || !data->trucks[twin->prefab]->ghost) {
    Log::Warning("No likeness for truck {}", twin->prefab);
    return true;
  }
  Object& likeness = Instantiate(data->trucks[twin->prefab]->ghost, Owner());
  spawned = likeness;
  if (auto* receive = likeness.Get<TruckReceive>()) receive->BindSync(*twin);
  UpdateVisibility();
  return true;
}

bool CreateGhost::OnReboque() {
  auto* twin = Get<ReboqueSync>();
  if (!twin) return false;
  Ref<ReboqueSync> held = twin;
  ObjectScene = [held] { return held ? held->scene : PlayerSync::kPutAway; };
  if (Owned()) return true;
  Data* data = Data::Instance();
  if (!data || twin->prefab >= data->ReboqueGhost.size() || !data->ReboqueGhost[twin->prefab]) {
    Log::Warning("No likeness for trailer {}", twin->prefab);
    return true;
  }
  Object& likeness = Instantiate(data->ReboqueGhost[twin->prefab], Owner().Position(), Owner().Rotation());
  spawned = likeness;
  if (auto* receive = likeness.Get<ReboqueReceive>()) receive->BindSync(*twin);
  UpdateVisibility();
  return true;
}

bool CreateGhost::OnPlayer() {
  auto* twin = Get<PlayerSync>();
  if (!twin) return false;
  Ref<PlayerSync> held = twin;
  ObjectScene = [held] { return held ? held->scene : PlayerSync::kPutAway; };
  if (Owned()) return true;
  auto* walker = Assets::Load<GhostTemplate>(GhostTemplate::kPlayer);
  if (!walker || !walker->recipe) {
    Log::Warning("No likeness for the walker");
    return true;
  }
  Object& likeness = Instantiate(walker->recipe, Owner());
  spawned = likeness;
  if (auto* receive = likeness.Get<PlayerReceive>()) receive->sync = twin;
  UpdateVisibility();
  return true;
}

void CreateGhost::UpdateVisibility() {
  if (!spawned || !ObjectScene) return;
  bool here = CurrentZone() == ObjectScene();
  if (spawned->ActiveSelf() != here) spawned->SetActive(here);
}

void CreateGhost::OnDestroy() {
  if (spawned) spawned->Destroy();
}

}  // namespace korvo
