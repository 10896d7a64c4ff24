/*
 * A tile's click stores its group in the static Selected and asks for its zone; a GameSpawn that
 * starts later keeps only its points of that group and puts the truck at one of them.
 */
#include "shell/zones/Spawning.h"

#include "platform/core/Shuffle.h"
#include "platform/physics/Collider.h"
#include "shell/trucks/TruckManager.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {

void UISelectSpawn::OnStart() {
  outIcon->sprite = icon;
  outName->text = nome;
  // Decided only here: the timer below refreshes the number, not whether it shows.
  count->SetActive(Players().has_value());
  RefreshCount();
  Every(0.2, 0.2, [this] { RefreshCount(); });
  Get<ui::Button>()->onClick.Add(this, &UISelectSpawn::Choose);
}

void UISelectSpawn::RefreshCount() { outCount->text = std::to_string(Players().value_or(0)); }

void UISelectSpawn::Choose() {
  Selected = spawnID;
  ZoneManager::Current->LoadZone(zoneID);
}

void GameSpawn::OnStart() {
  if (Spawned) return;
  std::vector<Spawn> candidates = Locais;
  std::erase_if(candidates, [](const Spawn& point) { return point.grupo != UISelectSpawn::Selected; });
  // With no point in the group, the truck still appears, at a default Spawn's pose.
  Spawn chosen = candidates.empty() ? Spawn() : Shuffle(candidates).front();
  const TruckMenu& truck = *Ref(Data::Instance())->PlayerTrucks().at(TruckManager::currentTruckIndex);
  Spawned = Instantiate(truck.truckTemplate, chosen.pos, chosen.rot);
}

void SetLocalCount::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == "Player") Local = LocalID;
}

}  // namespace korvo
