/*
 * Builds the large sights of a zone from ready-made parts and small towers of its own.
 * BuildLandmarks raises each landmark at its spot, where Build picks the function for its kind;
 * these work in the site's own coordinates. What does not belong to the fixed model, a windmill's
 * rotor and the trees round farms and chapels, is added afterwards in world coordinates.
 */
#include "content/map/scenery/Landmarks.h"

#include "content/map/art/MapMaterials.h"
#include "content/map/models/Buildings.h"
#include "content/map/models/Harbour.h"
#include "content/map/models/Industry.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

using namespace Palette;

// In the site's coordinates. The pump's beam ends here and the rotor is hung here, so both move
// together when this changes.
const Vec3 kRotorHub{0, 12.4f, 0.8f};

void Farmstead(Site& site) {
  site.At({-8, 0, 10}, 0, [&] { House(site, {17, 3.4f, 10}, kWhitewash); });
  site.At({14, 0, 2}, -20, [&] { Shed(site, {13, 5.5f, 16}, Color::Hex(0xB8503A), false); });
  Silo(site, {2, 0, -12}, 3, 11);
  site.At({10, 0, 12}, 60, [&] { Tractor(site); });
}

void SugarMill(Site& site) {
  site.At({-6, 0, 16}, 0, [&] { Shed(site, {36, 16, 36}, Color::Hex(0xC8D2C4), false); });
  site.At({26, 0, 20}, 0, [&] { Shed(site, {24, 9, 28}, kGreen, true); });
  for (float z : {-14.f, 2.f, 18.f}) Tank(site, {-36, 0, z}, 6.5f, 14, kWhitewash);
  // The height follows from x: the chimneys are 54 m and 64 m tall.
  for (float x : {18.f, 28.f}) Chimney(site, {x, 0, -20}, 36 + x);
  Conveyor(site, {-6, 15, 14}, {-6, 2, 42});
  Heap(site, {6, 0, 38}, 9, kDryGrass);
}

void WindPump(Site& site) {
  Pylon(site, {}, 12, 3, 0.5f, kSteel);
  // The beam runs 3 m back from the hub, to carry the vane behind the tower.
  site.body.Use(MapMaterials::Thin(), kSteel).Beam(kRotorHub, kRotorHub - kForward * 3.f, {0.2f, 0.2f});
  Ribbon(site.body.Tint(kRed), {0, 11.8f, -1.8f}, {0, 11.8f, -3.6f}, 1.3f);
  Tank(site, {5, 0, 0}, 2.2f, 2.2f, kConcrete);
}

void Mast(Site& site) {
  // Each stage is as wide at its foot as the one below is at its top: the first goes from 5 to
  // 3.9, the second from 3.9 to 2.8. The last ends at 0.6, so a fifth would need a smaller taper.
  for (int stage = 0; stage < 4; ++stage)
    Pylon(site, kUp * (stage * 12.f), 12, 5 - stage * 1.1f, 3.9f - stage * 1.1f, stage % 2 ? kWhite : kRed);
  site.At({6, 0, 3}, 0, [&] { House(site, {5, 3, 4}, kWhitewash); });
}

void Lookout(Site& site) {
  Pylon(site, {}, 20, 6, 3.6f, kWood);
  // Set at a height of 20, the same as the tower's; change the two together.
  site.At({0, 20, 2.2f}, 0, [&] { House(site, {4.4f, 3, 4.4f}, kAmber); });
}

void Build(Site& site, LandmarkKind kind) {
  switch (kind) {
    case LandmarkKind::Silos:
      return SiloRow(site, 4);
    case LandmarkKind::Farmstead:
      return Farmstead(site);
    case LandmarkKind::SugarMill:
      return SugarMill(site);
    case LandmarkKind::Windmill:
      return WindPump(site);
    case LandmarkKind::Chapel:
      return site.At({0, 0, 8}, 0, [&] { Church(site, 0.7f); });
    case LandmarkKind::Mast:
      return Mast(site);
    case LandmarkKind::Crusher:
      return Crusher(site);
    case LandmarkKind::Ship:
      return Ship(site);
    case LandmarkKind::Crane:
      return Crane(site);
    case LandmarkKind::Lighthouse:
      return Lighthouse(site);
    case LandmarkKind::Lookout:
      return Lookout(site);
  }
}

}  // namespace

void BuildLandmarks(Works& works) {
  for (const Landmark& landmark : works.layout.landmarks) {
    works.Raise(landmark.spot, [&](Site& site) { Build(site, landmark.kind); });
    // The rotor goes to the fixtures instead of the model, with its hub turned and moved into the
    // world by the landmark's spot.
    if (landmark.kind == LandmarkKind::Windmill)
      works.fixtures.rotors.push_back({landmark.spot.ToWorld(kRotorHub), landmark.spot.yaw});
    // Three palms stand on the side of positive z and one mango behind. The places turn with the
    // landmark.
    if (landmark.kind == LandmarkKind::Farmstead || landmark.kind == LandmarkKind::Chapel)
      for (Vec3 place : {Vec3(-20, 0, 14), Vec3(-15, 0, 20), Vec3(20, 0, 16), Vec3(-18, 0, -12)})
        works.Plant(place.z > 0 ? Species::Palm : Species::Mango, landmark.spot.ToWorld(place), 1.2f);
  }
}

}  // namespace korvo::mapping
