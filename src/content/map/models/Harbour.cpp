/*
 * Builds a container ship, quay cranes, a lighthouse and a dock crane from lofts, beams and posts,
 * borrowing Tower, House and Containers for the parts that stand on or beside them. Positions are
 * in the frame of the Site, and nested frames carry the borrowed models to their places. Many
 * measures are tied to one another by hand, so moving one part usually means moving those that
 * meet it.
 */
#include "content/map/models/Harbour.h"

#include "content/map/art/MapMaterials.h"
#include "content/map/models/Buildings.h"
#include "content/map/models/Industry.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {

using namespace Palette;
using MapMaterials::Plaster;

void Ship(Site& site) {
  constexpr float kDeck = 7;
  // Half widths and lengths of the hull, from the stern round the bow and back; `flare` scales
  // both, so the hull narrows towards the keel.
  auto outline = [](float height, float flare) {
    std::vector<Vec3> ring;
    for (Vec2 point : {Vec2(8, -75), Vec2(11, -62), Vec2(11, 45), Vec2(7, 64), Vec2(0, 76), Vec2(-7, 64),
                       Vec2(-11, 45), Vec2(-11, -62), Vec2(-8, -75)})
      ring.emplace_back(point.x * flare, height, point.y * flare);
    return ring;
  };
  site.body.Use(Plaster(), kRed).Loft({outline(-5, 0.9f), outline(-0.5f, 0.94f)}, false);
  // Starts from the very ring the red part ends on; if the two differed, the hull would gape
  // there.
  site.body.Tint(Color::Hex(0x21456E)).Loft({outline(-0.5f, 0.94f), outline(kDeck, 1)});
  // Reaches back from -52 to -64, which leaves 2.5 m before the funnel. Its footing goes down
  // inside the hull.
  site.At({0, kDeck, -52}, 0, [&] { Tower(site, {18, 17, 12}, kWhite); });
  Cuboid(site.body.Use(Plaster(), kAmber), {0, kDeck, -69}, {5, 22, 5});
  Post(site.body.Tint(kWhitewash), {0, kDeck, 64}, 12, 0.4f);
  // Eight rows, from -42 to 49, of two stacks each.
  for (float z = -42; z < 50; z += 13)
    for (float x : {-4.2f, 4.2f}) site.At({x, kDeck, z}, 0, [&] { Containers(site); });
}

void Crane(Site& site) {
  constexpr float kBeam = 34;
  Cuboid(site.body.Use(Plaster(), kConcrete), {0, -7, 0}, {34, 6.8f, 90});
  for (float z : {-24.f, 24.f}) {
    site.At({0, 0, z}, 0, [&] {
      // Set afresh for each crane, because the last line of the body leaves the builder
      // whitewashed.
      MeshBuilder& kit = site.body.Use(Plaster(), Color::Hex(0xE2582C));
      for (float ahead : {-7.f, 7.f}) {
        for (float x : {-11.f, 9.f}) Post(kit, {x, -0.3f, ahead}, kBeam, 1);
        kit.Beam({-11, 15, ahead}, {9, 15, ahead}, {1, 1.4f})
            .Beam({-11, 15, ahead}, {9, kBeam, ahead}, {0.7f, 0.7f});
        kit.Beam({-11, kBeam - 1, ahead}, {-9, kBeam + 18, 0}, {0.9f, 0.9f});
      }
      for (float x : {-11.f, 9.f}) kit.Beam({x, kBeam - 1, -7}, {x, kBeam - 1, 7}, {1.2f, 1.6f});
      // The boom reaches 37 m beyond the legs on the -X side but only 13 m on the other.
      kit.Beam({22, kBeam, 0}, {-48, kBeam, 0}, {3, 2});
      for (float x : {-42.f, 20.f}) kit.Beam({-9, kBeam + 18, 0}, {x, kBeam, 0}, {0.4f, 0.4f});
      kit.Tint(kWhitewash).Box({13, kBeam + 3, 0}, {10, 4, 6}).Box({-28, kBeam - 2.3f, 0}, {4, 2.6f, 3});
    });
  }
}

void Lighthouse(Site& site) {
  // Radius and height of a joint between bands. Joint 5 is at 2.1 and 25.5, just where the gallery
  // below begins, so a change to the bands must be carried over to it.
  auto ring = [](int band) { return Vec2(3.6f - band * 0.3f, band * 5.5f - 2); };
  for (int band = 0; band < 5; ++band)
    site.body.Use(Plaster(), band % 2 ? kRed : kWhitewash).Lathe({ring(band), ring(band + 1)}, 10);
  site.body.Tint(kCharcoal).Lathe({{2.1f, 25.5f}, {3.2f, 26}, {3.2f, 26.8f}, {1.6f, 26.8f}}, 10);
  site.body.Tint(kRed).Lathe({{0, 29.4f}, {2.4f, 29.4f}, {0, 31.5f}}, 10);
  // Fills the 2.6 m between the gallery at 26.8 and the roof at 29.4.
  PictureBox(site.body, kUp * 26.8f, {2.6f, 2.6f, 2.6f}, Decal::Lamp);
  site.At({7, 0, 3}, 0, [&] { House(site, {7, 3, 6}, kWhitewash); });
}

void DockCrane(Site& site) {
  constexpr float kPortal = 13, kBoom = 20;
  constexpr Color kCranePaint = Color::Hex(0xE2582C);
  MeshBuilder& kit = site.body.Use(Plaster(), kCranePaint);
  for (float x : {-4.f, 4.f}) {
    for (float z : {-3.f, 3.f}) Post(kit, {x, -0.5f, z}, kPortal + 0.5f, 0.45f);
    kit.Beam({x, kPortal, -3.4f}, {x, kPortal, 3.4f}, {0.9f, 1.1f});
    site.trim.Use(Plaster(), kSteel).Beam({x, 0.1f, -9}, {x, 0.1f, 9}, {0.3f, 0.2f});
  }
  kit.Beam({-4.4f, 5, 0}, {4.4f, 5, 0}, {0.6f, 0.6f})
      .Beam({-12, kPortal + 1, 0}, {kBoom, kPortal + 1, 0}, {1.6f, 1.4f});
  kit.Tint(kWhitewash).Box({-6, kPortal + 2.6f, 0}, {6, 2.6f, 4}).Box({6, kPortal - 1, 0}, {2.4f, 2, 2.4f});
  // Puts the crane's paint back after the whitewash, for the mast and the stays. The mast ends at
  // kPortal + 10, where the stays start.
  Post(kit.Tint(kCranePaint), {-2, kPortal + 1, 0}, 9, 0.5f);
  for (float x : {-11.f, kBoom - 1}) kit.Beam({-2, kPortal + 10, 0}, {x, kPortal + 1.6f, 0}, {0.25f, 0.25f});
  // The cable runs from 3 m above the ground up to the boom's axis at 14 m.
  Post(site.trim.Use(Plaster(), kCharcoal), {kBoom - 6, 3, 0}, kPortal - 2, 0.06f, 3);
  // Fills the whole portal up to 4 m, so there is no way through between the legs.
  site.Block({}, {10, 4, 8});
}

}  // namespace korvo::mapping
