/*
 * Models farm, quarry, mill and port props into the mesh builders of a Site: large shapes go to
 * `body`, small detail to `trim` and collision shapes to `solid`. A builder keeps the material and
 * tint last chosen, so the order of calls matters and a helper can leave a different one behind.
 * Shapes that meet the ground start a little below it, so a slight dip opens no gap. Paint and
 * placing draw on `site.random`, so an added draw changes what later props get.
 */
#include "content/map/models/Industry.h"

#include "content/map/art/MapMaterials.h"
#include "content/map/models/Buildings.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

using namespace Palette;
using MapMaterials::Corrugated;
using MapMaterials::Plaster;

constexpr Color kZinc = Color::Hex(0xDDE2E6);

// The profile is a list of (radius, height) pairs, heights counted from `foot`. No material is
// chosen here: the caller passes the result of Use or Tint, and the shape takes what that left on
// the builder.
void Turned(MeshBuilder& kit, Vec3 foot, const Outline& profile, int segments) {
  kit.At(foot, {}, [&] { kit.Lathe(profile, segments); });
}

// Draws from `random` at each call: Containers calls it per box and gets mixed colours, while
// Drums and Tractor call it once and keep the result.
Color MachinePaint(Random& random) {
  return random.Pick(std::array{kRed, kGreen, kBlue, kAmber, Color::Hex(0xE0702C), Color::Hex(0x2FA0A8)});
}

}  // namespace

void Silo(Site& site, Vec3 foot, float radius, float height) {
  Turned(site.body.Use(Plaster(), kConcrete), foot, {{radius, -2}, {radius, 1.2f}}, 12);
  Turned(site.body.Use(Corrugated(), kZinc), foot,
         {{radius, 1.2f}, {radius, height}, {0.4f, height + radius * 0.55f}}, 12);
  // The hoops stand 8 cm off the shell, so the surfaces do not coincide. With 0.99 the top one
  // spans 16.68 to 16.98 on a 17 m silo and stays under the roof's edge.
  for (float share : {0.4f, 0.7f, 0.99f})
    Turned(site.trim.Use(Plaster(), kSteel), foot,
           {{radius + 0.08f, height * share - 0.15f}, {radius + 0.08f, height * share + 0.15f}}, 12);
  Post(site.solid, foot - kUp, height, radius, 8);
}

void SiloRow(Site& site, int count) {
  constexpr float kRadius = 6, kPitch = 13.5f, kHeight = 17;
  // With three silos `first` is -20.25 and they stand at -6.75, 6.75 and 20.25. The slot at
  // `first` is left for the elevator, and the last silo is at -`first`.
  float first = -kPitch * count / 2;
  for (int i = 1; i <= count; ++i) Silo(site, {first + i * kPitch, 0, 0}, kRadius, kHeight);
  Pylon(site, {first + 2, 0, 0}, 30, 3.4f, 3.4f, kSteel);
  Cuboid(site.body.Use(Corrugated(), kGreen), {first + 2, 29, 0}, {4.6f, 4, 4.6f});
  // The level beam ends over the last silo and the sloping one over the second, so the row needs
  // at least two.
  site.body.Use(Corrugated(), kZinc)
      .Beam({first + 2, 21, 0}, {-first, 21, 0}, {1.2f, 1.2f})
      .Beam({first + 2, 30, 0}, {first + 2 * kPitch, 21, 0}, {0.6f, 0.6f});
  Post(site.body, {first + 2, -1, 0}, 30, 0.7f);
}

void Tank(Site& site, Vec3 foot, float radius, float height, Color paint) {
  Turned(site.body.Use(Plaster(), paint), foot, {{radius, -2}, {radius, height * 0.7f}}, 12);
  // A tint covers a whole turned piece, so the band is a piece of its own; on a 10 m tank it runs
  // from 7 to 8.2 m.
  Turned(site.body.Tint(kGreen), foot, {{radius, height * 0.7f}, {radius, height * 0.82f}}, 12);
  Turned(site.body.Tint(paint), foot,
         {{radius, height * 0.82f}, {radius, height}, {0, height + radius * 0.25f}}, 12);
  site.trim.Use(Plaster(), kAmber)
      .Beam(foot + Vec3(0, -0.5f, radius + 0.1f), foot + Vec3(0, height + 0.8f, radius + 0.1f), {0.5f, 0.2f});
  Post(site.solid, foot - kUp, height, radius, 8);
}

void Chimney(Site& site, Vec3 foot, float height) {
  // The shaft is `height` long but begins 2 m down, so its top is at `height` - 2. At 40 m,
  // ring(0.76) has a radius of 1.44 and lies at 28.4 m.
  auto ring = [&](float share) { return Vec2(Lerp(2.2f, 1.2f, share), height * share - 2); };
  Turned(site.body.Use(Plaster(), Color::Hex(0xB86848)), foot, {ring(0), ring(0.76f)}, 8);
  // Three bands of 0.08 fill the shares from 0.76 to 1, so the count, the 0.08 and the 0.76 have
  // to change together.
  for (int band = 0; band < 3; ++band)
    Turned(site.body.Tint(band % 2 ? kRed : kWhitewash), foot,
           {ring(0.76f + band * 0.08f), ring(0.84f + band * 0.08f)}, 8);
  Post(site.solid, foot - kUp, 8, 2.2f, 6);
}

void WaterTower(Site& site, const Lettering& name) {
  Turned(site.body.Use(Plaster(), kWhitewash), {}, {{1.9f, -2}, {1.6f, 17}, {5.2f, 21}}, 12);
  Turned(site.body.Tint(name.background), {}, {{5.2f, 21}, {5.2f, 25}}, 12);
  Turned(site.body.Tint(kWhitewash), {}, {{5.2f, 25}, {0, 26.5f}}, 12);
  // Each sign is flat, its middle 5 cm outside the drum. At 7.5 m wide it is 1.875 m high and fits
  // between 21 and 25 m.
  for (float yaw : {0.f, 120.f, 240.f}) site.At({}, yaw, [&] { site.Sign({0, 23, 5.25f}, 7.5f, name); });
  Post(site.solid, -kUp, 10, 1.9f, 6);
}

void Pylon(Site& site, Vec3 foot, float height, float footWidth, float topWidth, Color paint) {
  // The taller the tower is for its width, the more stages: 30 m at 3.4 gives 30 / 6.8 * 1.7 =
  // 7.5, cut to 7. The crusher's squat frame gives 0.85 and is raised to 2.
  int stages = std::max(2, static_cast<int>(height / (footWidth + topWidth) * 1.7f));
  site.body.Use(MapMaterials::Decals(), paint);
  for (int stage = 0; stage < stages; ++stage) {
    for (int face = 0; face < 4; ++face) {
      auto corner = [&](int level, float side) {
        float share = static_cast<float>(level) / stages, half = Lerp(footWidth, topWidth, share) / 2;
        return foot + Euler(0, 90.f * face, 0) * Vec3(side * half, Lerp(-0.6f, height, share), half);
      };
      // The second pass swaps left and right, which reverses the winding, so the lattice also has
      // faces that look inwards.
      for (float side : {1.f, -1.f})
        site.body.Quad(corner(stage, side), corner(stage + 1, side), corner(stage + 1, -side),
                       corner(stage, -side), UvOf(Decal::Lattice));
    }
  }
  // The lattice's picture fades with distance; a core keeps the outline.
  Post(site.body.Use(Plaster(), paint), foot - kUp, height + 1, 0.22f, 3);
  site.Block(foot, {footWidth, 4, footWidth});
}

void Conveyor(Site& site, Vec3 from, Vec3 to) {
  site.body.Use(Corrugated(), kAmber).Beam(from, to, {1.4f, 0.9f});
  // The legs stand on y = 0, not on the height of `from`, and end on the beam's axis. From (3, 4)
  // to (22, 12) the first is at x = 9.65 and reaches 6.8 m.
  for (float share : {0.35f, 0.7f}) {
    Vec3 top = Lerp(from, to, share);
    Post(site.body.Use(Plaster(), kCharcoal), Flat(top) - kUp, top.y + 1, 0.3f);
  }
}

void Crusher(Site& site) {
  Pylon(site, {}, 7, 7, 7, kRed);
  site.body.Use(Corrugated(), kAmber).Box({0, 9.5f, 0}, {8, 5, 8});
  // Between 7 and 12 m the box hides this profile; the spout shows below and the hopper above. The
  // last point lies 1 m under the rim, which makes the top a hollow.
  Turned(site.body.Use(Corrugated(), kSteel), {}, {{1, 2.5f}, {3, 7}, {2, 12}, {4.5f, 15}, {0, 14}}, 6);
  for (float side : {-1.f, 1.f}) {
    Conveyor(site, {side * 3, 4, 0}, {side * 22, 12, 0});
    Heap(site, {side * 23, 0, 0}, 11, side < 0 ? Color::Hex(0x9A9894) : kSand);
  }
}

void Kiln(Site& site, Vec3 foot) {
  Turned(site.body.Use(MapMaterials::Earth(), Color::Hex(0xB4643C)), foot,
         {{3, -1}, {3, 1.6f}, {2.3f, 3}, {1, 3.8f}, {0, 4}}, 8);
  Cuboid(site.trim.Use(Plaster(), kRoofTile), foot + Vec3(0, -0.4f, 2.6f), {1.8f, 2.6f, 1.2f});
  // The porch's front is at z = 3.2 as well; Panel moves the door 3 cm further out, which keeps
  // the two surfaces apart.
  Panel(site.trim, foot + Vec3(0, 0.85f, 3.2f), {1.4f, 2.1f}, Decal::ArchedDoor, Color::Grey(0.4f));
  Post(site.solid, foot - kUp, 4, 3, 6);
}

void Heap(Site& site, Vec3 foot, float radius, Color colour) {
  std::vector<std::vector<Vec3>> rings;
  for (Vec2 level : {Vec2(1.1f, -0.1f), Vec2(0.6f, 0.3f), Vec2(0.16f, 0.64f)}) {
    auto& ring = rings.emplace_back();
    for (Vec2 point : Circle({}, level.x, 9))
      ring.push_back(foot + Vec3(point.x, level.y, point.y) * (radius * site.random.Range(0.93f, 1.07f)));
  }
  site.body.Use(MapMaterials::Earth(), colour).Loft(rings);
  // Uses the rings already made: making them again would draw new random numbers, and the solid
  // would not match what is seen.
  site.solid.Loft(rings);
}

void LogPile(Site& site) {
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 4 - row; ++i) {
      // Each row has one log fewer and shifts by half a spacing: row 0 starts at x = -1.65, row 1
      // at -1.1, over the hollows. The spacing of 1.1 is just under the diameter of 1.12, so
      // neighbours touch.
      Vec3 end{(i + row * 0.5f - 1.5f) * 1.1f, 0.35f + row * 0.92f, site.random.Range(3.4f, 4.f)};
      site.trim.Use(MapMaterials::Earth(), kWood.Shaded(site.random.Range(0.8f, 1.2f)))
          .Cylinder(end - kForward * 8.f, end, 0.56f, 0.56f, 6);
      site.trim.Tint(Color::Hex(0xF0C88C)).At(end + kForward * 0.02f, Euler(90, 0, 0), [&] {
        site.trim.Lathe({{0.46f, 0}, {0, 0.01f}}, 6);
      });
    }
  }
  site.Block({}, {4.4f, 2.6f, 8});
}

void Containers(Site& site) {
  for (float x : {-2.7f, 0.f, 2.7f}) {
    int height = site.random.Range(1, 4);
    for (int level = 0; level < height; ++level)
      Cuboid(site.body.Use(Corrugated(), MachinePaint(site.random)),
             {x, level * 2.6f - 0.2f, site.random.Range(-0.2f, 0.2f)}, {2.45f, 2.6f, 12});
  }
  site.Block({}, {8, 2.6f, 12});
}

void Pallets(Site& site, Decal goods, Color tint) {
  for (float x : {-2.4f, 0.f, 2.4f}) {
    Vec3 foot{x, -0.2f, site.random.Range(-0.6f, 0.6f)};
    PictureBox(site.trim, foot, {2.1f, 0.4f, 2.1f}, Decal::Planks, kWood);
    for (int level = 0, height = site.random.Range(1, 3); level < height; ++level)
      PictureBox(site.trim, foot + kUp * (0.4f + level * 1.5f), {1.9f, 1.5f, 1.9f}, goods, tint);
  }
  // The top of one layer of goods: -0.2 + 0.4 + 1.5 = 1.7. A second layer is not solid.
  site.Block({}, {6.8f, 1.7f, 2.4f});
}

void Coils(Site& site) {
  // The fourth coil lies in the hollow between the first two: 1 m across and 1.6 m up puts the
  // centres 1.89 m apart, against a diameter of 1.9.
  for (Vec3 center : {Vec3(-2, 0.75f, 0), Vec3(0, 0.75f, 0), Vec3(2, 0.75f, 0), Vec3(-1, 2.35f, 0)})
    site.trim.Use(Plaster(), kSteel).At(center, Euler(90, 0, 0), [&] {
      site.trim.Lathe({{0.35f, -0.7f}, {0.95f, -0.7f}, {0.95f, 0.7f}, {0.35f, 0.7f}, {0.35f, -0.7f}}, 10);
    });
  site.Block({}, {6, 2, 1.4f});
}

void MarbleBlocks(Site& site) {
  for (Vec3 center : {Vec3(-1.7f, 0.7f, 0), Vec3(1.7f, 0.7f, 0.4f), Vec3(0.2f, 2.5f, 0.2f)})
    site.trim.Use(MapMaterials::Earth(), kWhite).Box(center, {3, 1.8f, 2}, 0.12f);
  site.Block({}, {6.4f, 2, 2.4f});
}

void Drums(Site& site) {
  Color paint = MachinePaint(site.random);
  // Each profile starts 15 cm below its foot, so the fifth drum, with its foot at 1.15, stands on
  // the lids at 1.
  for (Vec3 foot : {Vec3(-1.3f, 0, 0), Vec3(-0.45f, 0, 0.1f), Vec3(0.4f, 0, -0.1f), Vec3(1.4f, 0, 0.3f),
                    Vec3(-0.85f, 1.15f, 0)})
    Turned(site.trim.Use(Plaster(), paint.Shaded(site.random.Range(0.85f, 1.15f))), foot,
           {{0.4f, -0.15f}, {0.4f, 1}, {0, 1}}, 7);
  site.Block({}, {3.6f, 1, 1.2f});
}

void Forklift(Site& site) {
  site.At({}, site.random.Range(50.f, 130.f), [&] {
    MeshBuilder& kit = site.trim;
    kit.Use(Plaster(), kAmber)
        .ExtrudeSide(
            {{-1.2f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.9f}, {-0.2f, 0.7f}, {-0.5f, 1.15f}, {-1.2f, 1.05f}},
            -0.55f, 0.55f);
    kit.Tint(kCharcoal).Box({0, 2.05f, 0.05f}, {1.1f, 0.08f, 1.4f}).Mirrored([&] {
      for (float ahead : {-0.6f, 0.7f}) {
        Post(kit, {0.5f, 0.8f, ahead}, 1.25f, 0.05f, 3);
        kit.Cylinder({0.4f, 0.17f, ahead}, {0.65f, 0.17f, ahead}, 0.32f, 0.32f, 7);
      }
      Post(kit, {0.3f, -0.1f, 1}, 2.6f, 0.08f);
      Cuboid(kit, {0.3f, 0, 1.6f}, {0.12f, 0.05f, 1.2f});
    });
    site.Block({}, {1.3f, 2, 2.4f});
  });
}

void Tractor(Site& site) {
  MeshBuilder& kit = site.trim;
  Color paint = MachinePaint(site.random);
  kit.Use(Plaster(), paint)
      .ExtrudeSide({{-1.4f, 0.6f}, {2, 0.6f}, {2, 1.35f}, {1.7f, 1.55f}, {0.2f, 1.65f}, {-1.4f, 1.5f}}, -0.5f,
                   0.5f);
  kit.Tint(kWhitewash).Box({0, 2.65f, -0.6f}, {1.5f, 0.14f, 1.7f});
  Post(kit.Tint(kCharcoal), {0.35f, 1.5f, 1}, 1.1f, 0.06f);
  PictureBox(kit, {0, 1.5f, -0.6f}, {1.25f, 1.1f, 1.4f}, Decal::PlainWindow);
  kit.Mirrored([&] {
    // Each wheel is (ahead, radius). The hub is 10 cm lower than the radius, so both sizes sink
    // equally: the rear hub is at 0.75.
    for (Vec2 wheel : {Vec2(-0.8f, 0.85f), Vec2(1.45f, 0.55f)}) {
      Vec3 hub{0.55f, wheel.y - 0.1f, wheel.x};
      // Use rather than Tint, because PictureBox has left the builder on the material of the
      // decals.
      kit.Use(Plaster(), kCharcoal).Cylinder(hub, hub + kRight * 0.5f, wheel.y, wheel.y, 10);
      kit.Tint(kAmber).At(hub + kRight * 0.51f, Euler(0, 0, -90), [&] {
        kit.Lathe({{wheel.y * 0.55f, 0}, {0, 0.03f}}, 8);
      });
    }
  });
  site.Block({0, 0, 0.2f}, {2.1f, 2.4f, 3.8f});
}

void Corral(Site& site, Vec2 size) {
  Outline corners = RoundedRectangle({}, size, 0);
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    Vec3 from{a.x, 0, a.y}, to{b.x, 0, b.y};
    site.trim.Use(MapMaterials::Thin(), kWhitewash);
    for (float y : {0.3f, 0.8f, 1.3f}) Ribbon(site.trim, from + kUp * y, to + kUp * y, 0.18f);
    // Stops short of the far corner, whose post belongs to the next side: 10 m gets posts at 0, 4
    // and 8.
    for (float along = 0; along < Distance(a, b); along += 4)
      Post(site.trim.Tint(kWood), MoveTowards(from, to, along) - kUp * 0.5f, 2.2f, 0.12f, 3);
  }
  // The whole pen is one solid, so the cattle add none of their own.
  site.Block({}, {size.x, 1.5f, size.y});
  for (float x = 2.5f - size.x / 2; x < size.x / 2 - 2; x += 4)
    site.At({x, -0.15f, site.random.Range(-0.3f, 0.3f) * size.y}, site.random.Range(0.f, 360.f),
            [&] { Cow(site); });
}

void Cow(Site& site) {
  // Humped, pale cattle: sections along the body as (ahead, height, half width, half depth).
  auto model = [](bool grazing) {
    const Vec4 sections[] = {{-1.05f, 1.15f, 0.2f, 0.24f},
                             {-0.6f, 1.05f, 0.4f, 0.44f},
                             {0.5f, 1.14f, 0.36f, 0.58f},
                             {1.05f, grazing ? 0.8f : 1.4f, 0.18f, 0.24f},
                             {1.5f, grazing ? 0.25f : 1.22f, 0.1f, 0.11f}};
    std::vector<std::vector<Vec3>> rings;
    for (Vec4 section : sections) {
      auto& ring = rings.emplace_back();
      for (Vec2 point : Circle({}, 1, 5))
        ring.emplace_back(point.y * section.z, section.y + point.x * section.w, section.x);
    }
    MeshBuilder kit;
    kit.creaseAngle = 80;
    kit.Use(Plaster()).Loft(rings).Mirrored([&] {
      for (float ahead : {-0.75f, 0.5f}) Post(kit, {0.2f, -0.2f, ahead}, 1.1f, 0.1f, 3);
      // Takes its height from the fourth section, so it follows the head down when grazing, from
      // 1.5 to 0.9.
      Vec3 ear{0.12f, sections[3].y + 0.1f, 1.15f};
      kit.Use(MapMaterials::Thin(), Color::Grey(0.5f))
          .Triangle(ear, ear + Vec3(0.3f, 0.22f, 0), ear - kUp * 0.14f);
    });
    return kit.Build();
  };
  // Built at the first call and shared by every later one; a cow costs two picks and a copy into
  // `trim`, not a new loft.
  static const Model poses[] = {model(false), model(true)};
  site.trim.Add(site.random.Pick(poses), Compose({}, {}, Vec3(1.2f)),
                site.random.Pick(std::array{kWhite, kWhitewash, kWhitewash, Color::Hex(0xA06A40)}));
}

}  // namespace korvo::mapping
