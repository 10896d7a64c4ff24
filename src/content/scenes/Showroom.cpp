// The menu's setting: the forecourt of the player's own depot, late in the afternoon.
#include "content/map/art/Foliage.h"
#include "content/map/art/MapMaterials.h"
#include "content/map/models/Buildings.h"
#include "content/map/models/Industry.h"
#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/Walker.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sky/Sky.h"
#include "shell/Layers.h"
#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {
namespace {

constexpr float kYardHalf = 30;  ///< m

// Draws the yard, the grass round it, the markings and a ring of distant hills. The heights differ
// slightly on purpose: grass 8 cm below the concrete and paint 5 mm above it, as surfaces at one
// height would flicker.
void BuildGround(MeshBuilder& kit) {
  kit.uvScale = 0.12f;
  mapping::Slab(kit.Use(MapMaterials::Concrete(), Palette::kConcrete), {}, Vec2(2 * kYardHalf));
  mapping::Slab(kit.Use(MapMaterials::Ground(), Palette::kGrass), {0, -0.08f, 0}, Vec2(900));
  // A flat ring 25 cm wide, from 8.05 m to 8.3 m round the truck's place.
  kit.Use(MapMaterials::Marking(), Palette::kAmber).Lathe({{8.3f, 0.005f}, {8.05f, 0.005f}}, 64);
  // Four lines, at x = -26, -22, -18 and -14.
  for (float x = -26; x < -10; x += 4)
    mapping::Slab(kit.Tint(Palette::kWhitewash), {x, 0.005f, 2}, {0.14f, 14});

  // The fixed seed gives the same hills on every run.
  Random random(4);
  for (float angle = 0; angle < 360; angle += 24) {
    Vec3 foot = Euler(0, angle, 0) * kForward * random.Range(300.f, 380.f);
    kit.Use(Materials::Matte(), Lerp(Palette::kForest, Palette::kGrass, random.Value()))
        .Ellipsoid(foot, {130, random.Range(16.f, 42.f), 130}, 14);
  }
}

void BuildDepot(mapping::Site& site) {
  site.At({-6, 0, -22}, 0, [&] { mapping::Shed(site, {24, 7, 18}, Palette::kWhitewash, true); });
  site.At({-25, 0, -14}, 90, [&] { mapping::House(site, {11, 3.4f, 8}, Color::Hex(0xF0C96A)); });
  site.At({-46, 0, -48}, 20, [&] { mapping::SiloRow(site, 3); });
  site.At({16, 0, -22}, 0, [&] { mapping::Containers(site); });
  site.At({24, 0, 8}, -20, [&] { mapping::Tractor(site); });
  mapping::Tank(site, {24, 0, -8}, 2.2f, 5, Palette::kWhitewash);

  // One side of the yard wall is described at z = 30 and turned about the centre four times. The
  // wall is 1.1 m high but its block is 4 m tall, as the walker can jump 1 m.
  for (float yaw : {0, 90, 180, 270}) {
    site.At({}, yaw, [&] {
      site.body.Use(MapMaterials::Plaster(), Palette::kWhitewash)
          .Box({0, 0.55f, kYardHalf}, {2 * kYardHalf, 1.1f, 0.25f});
      site.body.Use(Materials::Matte(), Palette::kRoofTile)
          .Box({0, 1.14f, kYardHalf}, {2 * kYardHalf, 0.1f, 0.4f});
      site.Block({0, 0, kYardHalf}, {2 * kYardHalf, 4, 0.4f});
    });
  }
}

// Scatters 46 trees outside the yard. The yard's corners are about 42.4 m from the centre (30
// times the root of 2), so a least distance of 44 m keeps the trunks beyond the wall.
void PlantTrees(MeshBuilder& kit) {
  using enum mapping::Species;
  const mapping::Species kinds[] = {YellowIpe, Mango, Broadleaf, PinkIpe, Mango};
  Random random(11);
  for (int tree = 0; tree < 46; ++tree) {
    // Steps of 137.5 degrees, the golden angle, spread the trees without visible rows: 0, 137.5,
    // 275, then 412.5, which is 52.5.
    Vec3 foot = Euler(0, tree * 137.5f, 0) * kForward * random.Range(44.f, 85.f);
    Quat turn = Euler(0, random.Range(0.f, 360.f), 0);
    kit.Add(mapping::ModelsOf(kinds[tree % 5]).near, Compose(foot, turn, Vec3(random.Range(0.9f, 1.4f))));
  }
}

void BuildScenery(Object& root) {
  MeshBuilder ground, body, night, solid, roofs;
  mapping::SignSheet signs;
  Random random(2);
  // `site` holds references to the builders and to `random`, so they must outlive it.
  mapping::Site site{body, body, night, solid, roofs, signs, random};
  BuildGround(ground);
  BuildDepot(site);
  // The trees go into the drawn mesh but not into `solid`, so they have no collider.
  PlantTrees(body);

  Object& floor = root.AddChild("Floor");
  floor.layer = Layers::kRoad;
  ground.Build().AddTo(floor).castShadows = false;
  // 2 m thick and centred 1 m down, so its top lies at y = 0, level with the concrete.
  floor.Add<Collider>(BoxShape{{200, 2, 200}}, Vec3(0, -1, 0));
  Object& depot = root.AddChild("Depot");
  depot.layer = Layers::kWall;
  body.Build().AddTo(depot);
  depot.Add<Collider>(MeshShape::From(solid.Build().mesh));
}

}  // namespace

Showroom BuildShowroom() {
  Object& root = Object::Create("Showroom");
  BuildScenery(root);

  Graphics::Air() = {};
  Graphics::Settings().shadowDistance = 60;
  auto& sky = root.Add<Sky>();
  // Stops the clock, so the light stays as set below for as long as the menu is open.
  sky.progressTime = false;
  sky.SetDateTime(DateTime::Of(2021, 6, 15, 9));
  sky.light = root.AddChild("Sun").Add<Light>();
  sky.light->kind = Light::Kind::Sun;
  sky.light->shadows = Shadows::Soft;

  VehicleCameraController& rig = BuildMenuRig();
  // The spawn puts the walker's feet 5 cm above the floor, so it doesn't start inside it, and the
  // yaw of 220 turns it towards the truck.
  return {root.AddChild("pivot"), root.AddChild("spawn", {7, kWalkerHalfHeight + 0.05f, 8}, Euler(0, 220, 0)),
          *rig.Owner().GetInChildren<Camera>(), rig, *sky.light};
}

}  // namespace korvo
