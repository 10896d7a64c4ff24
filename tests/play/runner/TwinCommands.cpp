// Other players without a room: networked twins made here, so that their likenesses can be looked at.
#include "content/vehicles/Designs.h"
#include "online/remote/CreateGhost.h"
#include "online/sync/ReboqueSync.h"
#include "online/sync/TruckSync.h"
#include "platform/physics/Physics.h"
#include "play/runner/Player.h"
#include "shell/Layers.h"
#include "shell/trucks/Data.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

/// On the ground below `point`, or at its height.
Vec3 Grounded(Vec3 point) {
  auto hit =
      Physics::Raycast(point + kUp * 30.f, -kUp, 60, {.layers = MaskOf(Layers::kDefault, Layers::kRoad)});
  return hit ? hit->point : point;
}

SkinData SkinOf(Color paint) { return {.color = {paint.r, paint.g, paint.b, paint.a}, .metallic = -1}; }

template <class Sync>
Sync& Twin(const char* name, Vec3 position, Quat rotation) {
  Sync* sync = nullptr;
  Assemble([&] {
    Object& root = Object::Create(name);
    root.SetPose(Grounded(position), rotation);
    sync = &root.Add<Sync>();
    root.Add<CreateGhost>();
  });
  return *sync;
}

/// A likeness of every truck in a column on each side ahead of the player's truck, facing it with their lamps
/// lit, and of every
/// trailer in the columns beyond them; `twins N` shows only catalogue truck N, just ahead.
PlayCommand twins("twins", [](Player& player, const std::string& arguments) {
  if (!FindTruck::TruckObject) throw PlayFailure("there is no truck");
  const Object& truck = *FindTruck::TruckObject;
  Vec3 origin = truck.Position(), ahead = Flat(truck.Forward()), right = Flat(truck.Right());
  Quat facing = truck.Rotation() * Euler(0, 180, 0);  // towards the player, cabs and lamps in view
  Data& data = *Data::Instance();
  auto add = [&](size_t index, Vec3 at) {
    auto& sync = Twin<TruckSync>("TruckSync", at, facing);
    sync.userID = "twin-" + std::to_string(index);
    sync.prefab = static_cast<uint16_t>(index);
    sync.scene = static_cast<uint8_t>(ZoneManager::CurrentZone);
    sync.profile.nome = data.trucks[index]->nameTruck;
    // The paint that an owner who never changed it sends.
    const TruckDesign& design = TruckDesigns().at(index);
    sync.primarySKIN = SkinOf(design.cabLivery.paint);
    sync.secondarySKIN = SkinOf(design.bodyLivery.paint);
    sync.mola = 1;
    sync.lightState = 1 << 0 | (index % 3 == 1 ? 1 << 2 : 0) | (index % 3 == 2 ? 1 << 4 : 0);
  };
  if (!arguments.empty()) {
    add(static_cast<size_t>(NumberIn(arguments)), origin + ahead * 10.f + right * 4.5f);
  } else {
    for (size_t i = 0; i < data.trucks.size(); ++i) {
      const size_t row = i / 2;  // two abreast
      add(i, origin + ahead * (26.f + 13.f * static_cast<float>(row)) + right * (i % 2 ? 5.f : -5.f));
    }
    for (size_t i = 0; i < data.ReboqueGhost.size(); ++i) {
      const size_t row = i / 2;
      auto& sync = Twin<ReboqueSync>(
          "ReboqueSync",
          origin + ahead * (30.f + 22.f * static_cast<float>(row)) + right * (i % 2 ? 12.f : -12.f), facing);
      sync.userID = "trailer-" + std::to_string(i);
      sync.prefab = static_cast<uint16_t>(i);
      sync.scene = static_cast<uint8_t>(ZoneManager::CurrentZone);
      sync.mola = 1;
      sync.lightState = 1 << 0;
      sync.primarySKIN = SkinOf(TrailerDesigns().at(i).livery.paint);
    }
  }
  player.Wait(CreateGhost::kDelay + 0.5);
});

}  // namespace
}  // namespace korvo
