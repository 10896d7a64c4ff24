// The instruments are modelled round the driver's eye, at a truck's size, and scaled to fit smaller cabs.
#include "content/modelling/Materials.h"
#include "content/vehicles/cab/Cab.h"
#include "content/vehicles/parts/Finishes.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

using namespace Finishes;

constexpr float kWall = 0.04f;         // m
constexpr float kIndoorsReach = 20;    // m; the instruments and the furnished room are seen within it
constexpr float kArmsLength = 1.2f;    // m
// AddInstruments divides a cab's dial radius by this to scale the needle, so it has to change
// along with the needle's drawing.
constexpr float kNeedleDial = 0.074f;  // m, the dial that the needle's model fits
constexpr float kCushionDrop = 0.74f;  // m under the eye
// These poses count from the driver's eye, before the cab's cockpit scale. BuildDashboard draws
// the fixed mesh at them and AddCabInterior and AddInstruments hang the moving parts at the same
// ones, which keeps needles, screens and wheel on their places.
const Pose kCluster{{0, -0.395f, 0.72f}, Euler(20, 0, 0)};
const Pose kConsole{{0.51f, -0.43f, 0.66f}, Euler(16, 18, 0)};
const Pose kColumn{{0, -0.39f, 0.5f}, Euler(34, 0, 0)};
// Small and high on the dash's right, the only place where a classic cab's wide wheel leaves it in sight.
const Pose kRadioBox{{0.47f, -0.41f, 0.72f}, Euler(10, 16, 0)};
constexpr float kRadioScale = 0.7f;
// Shared by the dark backings in the mesh, drawn 2 mm behind, and the screen objects that
// AddInstruments adds.
const Vec3 kComputerScreen{-0.09f, 0.075f, -0.004f}, kFuelScreen{0, -0.04f, -0.004f};
const Vec3 kRadioScreen{0, 0.03f, -0.004f};

struct Upholstery {
  Color lining, dash, panel, seat;
};

// The classic cab is tested first and the bonnet second, so a classic keeps its own colours
// whether it has a bonnet or not. Its panel colour is the truck's own paint.
Upholstery UpholsteryOf(const TruckDesign& design, const CabShape& shape) {
  if (design.cab == CabKind::Classic)
    return {Color::Hex(0xDDD2B8), Color::Hex(0x504A44), design.cabLivery.paint, Color::Hex(0x8A4B2A)};
  if (shape.bonnet)
    return {Color::Hex(0xCDBFA6), Color::Hex(0x4A3D34), Color::Hex(0x8B5E36), Color::Hex(0x7A3B30)};
  if (design.cab == CabKind::Highroof)
    return {Color::Hex(0xD8D2C6), Color::Hex(0x484C55), Color::Hex(0xB7A385), Color::Hex(0x6B5644)};
  return {Color::Hex(0xC8CACC), Color::Hex(0x50555E), Color::Hex(0x858C96), Color::Hex(0x465468)};
}

/// How the instruments sit before the driver.
enum class Cluster {
  Pods,      ///< two round dials in chromed bezels on a painted metal dash
  Binnacle,  ///< one wide moulded hood over the dials and the displays between them
  Hood,      ///< a car's deep cowl over two small dials
};

/// What sets one family of cabs apart inside.
struct Cockpit {
  // The defaults describe a plain heavy truck, and CockpitOf names just what differs from them.
  Cluster cluster = Cluster::Binnacle;
  float dialRadius = 0.074f, dialOffset = 0.128f;  ///< m, of each dial and its centre from the middle
  float wheelRadius = 0.225f;                      ///< m
  int spokes = 3;
  bool lever = true;      ///< a gear lever on the floor; otherwise a selector stalk on the column
  float leverReach = 1;   ///< the lever's length against a heavy truck's
  bool splitter = false;  ///< a range and splitter knob, for the many-geared boxes
  bool visors = true, overhead = false, bunk = false;
};

// Named initializers must follow the order of the fields in Cockpit, so moving a field there means
// moving it here. The return after the switch covers values outside the listed kinds.
Cockpit CockpitOf(const TruckDesign& design) {
  switch (design.cab) {
    case CabKind::Pickup:
    case CabKind::Van:
      return {.cluster = Cluster::Hood,
              .dialRadius = 0.062f,
              .dialOffset = 0.118f,
              .wheelRadius = 0.19f,
              .leverReach = 0.62f};
    case CabKind::Classic:
      return {.cluster = Cluster::Pods,
              .dialRadius = 0.07f,
              .dialOffset = 0.132f,
              .wheelRadius = 0.235f,
              .spokes = 2,
              .visors = false};
    case CabKind::Longnose:
      return {.dialRadius = 0.07f, .dialOffset = 0.14f, .spokes = 4, .splitter = true, .overhead = true};
    case CabKind::Forward:
      return {};
    case CabKind::Sleeper:
      // Eight gears still get the plain knob; nine or more get the splitter.
      return {.splitter = design.engine.gears > 8, .overhead = true};
    case CabKind::Highroof:
      return {.dialRadius = 0.078f,
              .dialOffset = 0.165f,
              .spokes = 4,
              .lever = false,
              .overhead = true,
              .bunk = true};
  }
  return {};
}

// Drawn with the driver's eye as the origin, so heights are negative and hang on kCushionDrop.
// AddCabInterior moves it to the eye, scales it and mirrors it for the second seat.
void BuildSeat(MeshBuilder& kit, const Upholstery& cloth, bool sprung) {
  kit.Use(Materials::Matte(), cloth.seat)
      .Box({0, -kCushionDrop - 0.06f, 0.12f}, {0.52f, 0.15f, 0.54f}, 0.05f);
  // The backrest leans 9 degrees about a point at the cushion's rear, and the headrest leans with
  // it as it is drawn in the same frame.
  kit.At({0, -kCushionDrop, -0.14f}, Euler(-9, 0, 0), [&] {
    kit.Box({0, 0.3f, 0}, {0.52f, 0.64f, 0.13f}, 0.05f).Box({0, 0.7f, -0.02f}, {0.27f, 0.19f, 0.1f}, 0.04f);
    // The padding lies 3 mm in front of the backrest, whose front face is at 0.065.
    Sticker(kit.Tint(cloth.seat.Shaded(1.35f)), {0, 0.3f, 0.068f}, kForward, {0.24f, 0.5f}, {});
  });
  // Light cabs get a solid plinth in place of the pedestal.
  if (!sprung) {
    kit.Tint(kPlastic).Box({0, -kCushionDrop - 0.22f, 0.1f}, {0.4f, 0.2f, 0.42f});
    return;
  }
  // The air-sprung pedestal: a bellows between two plates, and the side trim that hides the scissors.
  kit.Tint(kPlastic).Box({0, -kCushionDrop - 0.15f, 0.1f}, {0.42f, 0.03f, 0.42f});
  kit.Tint(kRubber).Cylinder({0, -kCushionDrop - 0.32f, 0.1f}, {0, -kCushionDrop - 0.16f, 0.1f}, 0.13f, 0.13f,
                             8);
  kit.Tint(kPlastic).Box({0, -kCushionDrop - 0.33f, 0.1f}, {0.46f, 0.04f, 0.46f});
  kit.Tint(cloth.seat.Shaded(0.7f)).Mirrored([&] {
    kit.Box({0.215f, -kCushionDrop - 0.24f, 0.1f}, {0.02f, 0.16f, 0.36f});
  });
}

/// The bed behind the seats, with its curtains drawn back to either side.
void BuildBunk(MeshBuilder& kit, const CabShape& shape, const Upholstery& cloth) {
  float side = shape.Waist().halfWidth - kWall, back = shape.Back() + kWall;
  // The bed's upper surface is 0.62 m above the floor. The base stops 0.14 m lower, which is the
  // mattress's thickness.
  float top = shape.floor + 0.62f, front = back + 0.72f;
  Block(kit.Use(Materials::Matte(), cloth.dash.Shaded(1.1f)), {-side, shape.floor, back},
        {side, top - 0.14f, front});
  kit.Use(Materials::Matte(), cloth.seat.Shaded(1.2f))
      .Box({0, top - 0.07f, (back + front) / 2}, {2 * side - 0.04f, 0.14f, front - back - 0.04f}, 0.05f);
  kit.Tint(kWhite.Shaded(0.9f)).Box({side - 0.35f, top + 0.02f, back + 0.2f}, {0.5f, 0.1f, 0.3f}, 0.04f);
  float rail = shape.ceiling - 0.06f, hem = top + 0.05f;
  kit.Use(Materials::Metal(), kAluminium)
      .Cylinder({-side, rail, front + 0.04f}, {side, rail, front + 0.04f}, 0.012f, 0.012f, 6);
  kit.Use(Materials::Matte(), cloth.panel.Shaded(0.75f)).Mirrored([&] {
    std::vector<Vec3> top_, bottom;
    for (float x : Spaced(side - 0.42f, side, 0.07f)) {
      // Neighbouring steps of 0.07 m round to an odd and an even number in turn, so the cloth
      // swings 0.03 m to one side of the rail and then to the other.
      float fold = (RoundToInt(x / 0.07f) % 2 ? 0.03f : -0.03f);
      top_.emplace_back(x, rail, front + 0.04f + fold);
      bottom.emplace_back(x, hem, front + 0.04f + fold);
    }
    // A sheet has one visible face. Laying it a second time with the rows swapped gives the
    // curtain a face towards the bunk as well as one towards the seats.
    kit.Sheet({bottom, top_});
    kit.Sheet({top_, bottom});
  });
}

/// Lockers along the windscreen's top, with the switches of the roof lamps between them.
void BuildOverhead(MeshBuilder& kit, const CabShape& shape, const Upholstery& cloth) {
  constexpr float kDepth = 0.34f;  // m
  float side = shape.Waist().halfWidth - kWall;
  // Here back is the end nearest the windscreen, and face, 0.34 m behind it, is what the driver
  // sees.
  float back = shape.body.At({0, shape.header}).z - 0.3f, face = back - kDepth;
  // At most 0.3 m high and not below the header, so the lockers stay out of the windscreen.
  float top = shape.ceiling - kWall, bottom = std::max(shape.header + 0.02f, top - 0.3f);
  // Too little room over the windscreen leaves them out: a header at 2.2 under a ceiling at 2.3
  // gives 2.26 - 2.22 = 0.04 m. With a ceiling at 2.5 they are 0.24 m high.
  if (top - bottom < 0.1f) return;
  kit.Use(Materials::Matte(), cloth.lining.Shaded(0.85f))
      .Box({0, (top + bottom) / 2, back - kDepth / 2}, {2 * side - 0.1f, top - bottom, kDepth});
  kit.Mirrored([&] {
    // The doors reach from 0.19 to 0.91 of the side's distance, which leaves a gap in the middle.
    // The switches take at most 0.17 of it on either side.
    float x = side * 0.55f, half = side * 0.36f;
    Block(kit.Tint(cloth.lining.Shaded(0.7f)), {x - half, bottom + 0.025f, face - 0.012f},
          {x + half, top - 0.025f, face + 0.001f});
    kit.Use(Materials::Metal(), kAluminium).Box({x, top - 0.06f, face - 0.016f}, {0.12f, 0.016f, 0.01f});
    // Tint changes the colour alone, so the matte material is put back after the metal handle.
    kit.Use(Materials::Matte(), cloth.lining.Shaded(0.85f));
  });
  Sticker(kit.Use(Dials()), {0, (top + bottom) / 2, face - 0.002f}, -kForward,
          {std::min(0.3f, side * 0.34f), std::min(0.1f, top - bottom - 0.04f)}, UvOf(Detail::Switches));
}

// Works in the cab's own coordinates. Only sizes meant to fit the driver, such as the shelf's
// depth and the sun visors, are multiplied by the cockpit scale.
void BuildRoom(MeshBuilder& kit, const CabShape& shape, const Upholstery& cloth, bool visors) {
  Shell room = shape.body.Above(shape.belt, shape.floor);
  kit.Use(Materials::Matte(), cloth.lining);
  // The same areas as the outer panels, but up to the ceiling and set in by the wall's thickness,
  // so the window openings line up inside and out.
  AroundWindows(shape, shape.ceiling, [&](Shell::Area area) { shape.body.Lining(kit, area, kWall); });
  // Ceiling and floor are flat polygons facing into the room, down and up.
  kit.Polygon(room.Path(-9, 9, shape.ceiling, -kWall), -kUp);
  room.Lining(kit.Tint(cloth.dash.Shaded(1.3f)), {-Shell::kBack, Shell::kBack, shape.floor, shape.belt},
              kWall);
  kit.Tint(kRubber).Polygon(room.Path(-9, 9, shape.floor, -0.01f), kUp);

  Vec3 eye = shape.Eye();
  float side = shape.Waist().halfWidth - kWall;
  // The front edge of the dash's top follows the curve of the windscreen from the left corner to
  // the right.
  std::vector<Vec3> shelf = room.Path(-Shell::kCornerEnd, Shell::kCornerEnd, shape.belt - 0.012f, -0.02f);
  // The rear edge has to stay behind the corner points, or the outline would cross itself in a cab
  // whose windscreen is close to the driver.
  float shelfEnd = std::min(eye.z + 0.84f * shape.cockpit, shelf[0].z - 0.01f);
  // The path ended on the right, so the right rear corner comes first and the left one closes the
  // outline.
  shelf.insert(shelf.end(), {{side, shelf[0].y, shelfEnd}, {-side, shelf[0].y, shelfEnd}});
  kit.Tint(cloth.dash).Polygon(shelf, kUp);

  Vec3 brow = room.At({0, shape.header}) + Vec3(0, 0, -0.26f);
  // Armrest, door panel and handle follow the eye's depth, so they stay within the driver's reach
  // in cabs of different lengths.
  kit.Mirrored([&] {
    Block(kit.Tint(cloth.dash), {side - 0.08f, shape.belt - 0.32f, eye.z - 0.1f},
          {side, shape.belt - 0.25f, eye.z + 0.5f}, 0.025f);
    Block(kit.Tint(cloth.panel), {side - 0.02f, shape.belt - 0.2f, eye.z - 0.15f},
          {side, shape.belt - 0.08f, eye.z + 0.7f});
    Block(kit.Tint(kAluminium), {side - 0.04f, shape.belt - 0.16f, eye.z + 0.42f},
          {side, shape.belt - 0.125f, eye.z + 0.55f});
    // Placed 0.85 of the eye's distance from the middle. As the visor is mirrored, one hangs
    // before either seat and the sign of eye.x does not matter.
    if (visors)
      kit.Tint(cloth.lining.Shaded(0.8f)).At(brow - Vec3(eye.x * 0.85f, 0, 0), Euler(12, 0, 0), [&] {
        kit.Box({}, Vec3(0.58f, 0.025f, 0.2f) * shape.cockpit, 0.012f);
      });
  });
  kit.Use(Materials::Glossy(), kWhite)
      .Box({0, shape.ceiling - kWall, eye.z + 0.1f}, {0.2f, 0.03f, 0.1f}, 0.012f);
}

/// The scalloped pelmet that owners of older trucks hang along the windscreen.
void BuildPelmet(MeshBuilder& kit, const CabShape& shape, const Upholstery& cloth) {
  float reach = shape.body.At({shape.Windscreen().right, shape.header}).x - 0.07f;
  // A flap is 0.09 m wide against a step of 0.085, so neighbours overlap a little and leave no
  // slit.
  for (float x : Spaced(-reach, reach, 0.085f)) {
    Vec3 top = shape.body.At(shape.body.Front(x, shape.header)) + Vec3(0, 0.01f, -0.075f);
    kit.Use(Materials::Matte(), cloth.seat.Shaded(1.4f))
        .Polygon({top + Vec3(-0.045f, 0, 0), top + Vec3(-0.045f, -0.035f, 0), top + Vec3(0, -0.055f, 0),
                  top + Vec3(0.045f, -0.035f, 0), top + Vec3(0.045f, 0, 0)},
                 -kForward);
    RoundSticker(kit.Tint(Color::Hex(0xF0D890)), top + Vec3(0, -0.061f, 0), -kForward, 0.008f, {}, 5);
  }
}

// Drawn in the cluster's own frame, where smaller z is nearer to the driver. The material is set
// anew for each part, so nothing depends on what the kit held before.
void BuildCluster(MeshBuilder& kit, const Upholstery& cloth, const Cockpit& style) {
  float r = style.dialRadius, offset = style.dialOffset;
  auto ring = [](Vec2 size, float z) {
    std::vector<Vec3> points;
    // Points above the middle of a ring that stands out towards the driver are pulled out further,
    // which makes the hood's brow. On a ring 0.2 high at -0.07, the top goes to -0.09 and the
    // bottom stays; rings at or behind 0 are left flat.
    for (Vec2 point : RoundedRectangle({}, size, size.y * 0.36f, 3))
      points.emplace_back(point, z - std::max(0.f, point.y) * 0.2f * (z < 0));
    return points;
  };
  switch (style.cluster) {
    case Cluster::Binnacle: {
      // Wide enough for the outer edges of both dials plus a margin: 2 * (0.128 + 0.074) + 0.1 =
      // 0.504 m with the default sizes.
      float width = 2 * (offset + r) + 0.1f;
      kit.Use(Materials::Matte(), cloth.dash)
          .Loft({ring({width, 0.19f}, 0.002f), ring({width + 0.02f, 0.205f}, -0.03f),
                 ring({width + 0.06f, 0.235f}, -0.03f), ring({width + 0.08f, 0.22f}, 0.1f),
                 ring({width, 0.06f}, 0.24f)},
                false);
      // Closes the hood's mouth 3 mm behind the dials, hiding the hollow inside.
      kit.Tint(kRubber).Polygon(ring({width + 0.01f, 0.2f}, 0), -kForward);
      break;
    }
    case Cluster::Hood: {
      // Deeper and rounder than a truck's, and shaded far down over the dials.
      float width = 2 * (offset + r) + 0.06f;
      kit.Use(Materials::Matte(), cloth.dash)
          .Loft({ring({width, 0.16f}, 0.002f), ring({width + 0.03f, 0.2f}, -0.07f),
                 ring({width + 0.05f, 0.2f}, 0.05f), ring({width - 0.04f, 0.05f}, 0.2f)},
                false);
      kit.Tint(kRubber).Polygon(ring({width + 0.01f, 0.17f}, 0), -kForward);
      break;
    }
    case Cluster::Pods:
      // A flat painted panel with the dials standing proud of it in deep chromed bezels.
      kit.Use(Materials::Glossy(), cloth.dash)
          .Extrude(RoundedRectangle({0, -0.01f}, {2 * (offset + r) + 0.09f, 0.2f}, 0.03f), 0.003f, 0.05f);
      break;
  }
  // Speed is on the left and engine speed on the right. AddInstruments hangs the needles by the
  // same offsets, so swapping the faces means swapping the gauges there too.
  for (float side : {-1.f, 1.f}) {
    Vec3 center(side * offset, 0, -0.003f);
    RoundSticker(kit.Use(Dials()), center, -kForward, r,
                 UvOf(side < 0 ? Detail::Speedometer : Detail::Tachometer), 20);
    // The lathe turns about y, so it is tipped to make the bezel face the driver.
    kit.Use(Materials::Metal(), kAluminium).At(center, Euler(-90, 0, 0), [&] {
      if (style.cluster == Cluster::Pods)
        kit.Use(Materials::Chrome()).Lathe({{r + 0.012f, -0.002f}, {r + 0.01f, 0.02f}, {r, 0.022f}}, 20);
      else
        kit.Lathe({{r + 0.007f, 0}, {r, 0.005f}}, 20);
    });
  }
  Sticker(kit.Use(Materials::Matte(), Color::Hex(0x0A1A20)), kFuelScreen + Vec3(0, 0, 0.002f), -kForward,
          {0.1f, 0.06f}, {});
}

/// The centre stack: the on-board computer over the switches, turned towards the driver. A classic cab
/// has it as a small radio box standing on the dash.
void BuildConsole(MeshBuilder& kit, const Upholstery& cloth, const Cockpit& style) {
  // The radio box is drawn at full size here; BuildDashboard shrinks it when placing it, and
  // AddInstruments gives its screen the same scale.
  if (style.cluster == Cluster::Pods) {
    kit.Use(Materials::Matte(), kPlastic)
        .Extrude(RoundedRectangle({0, 0.03f}, {0.24f, 0.15f}, 0.015f), 0.004f, 0.2f, 0.01f);
    kit.Use(Materials::Metal(), kAluminium)
        .Extrude(RoundedRectangle({0, 0.03f}, {0.25f, 0.16f}, 0.015f), 0, 0.004f);
    Sticker(kit.Use(Materials::Matte(), Color::Hex(0x0A1A20)), kRadioScreen + Vec3(0, 0, 0.002f), -kForward,
            {0.22f, 0.12f}, {});
    return;
  }
  bool car = style.cluster == Cluster::Hood;
  kit.Use(Materials::Matte(), cloth.dash)
      .Extrude(RoundedRectangle({0, -0.04f}, {0.45f, 0.42f}, 0.05f), 0.004f, 0.24f, 0.012f);
  kit.Use(Materials::Glossy(), car ? kPlastic : cloth.panel)
      .Extrude(RoundedRectangle({0, -0.02f}, {0.4f, 0.33f}, 0.03f), 0, 0.01f);
  // Backs the computer's screen at the position where AddInstruments puts the screen object. The
  // vent fills the space to its right and the switches the space below.
  Sticker(kit.Use(Materials::Matte(), Color::Hex(0x0A1A20)), kComputerScreen + Vec3(0, 0, 0.002f), -kForward,
          {0.22f, 0.12f}, {});
  Sticker(kit.Use(Details()), {0.125f, 0.075f, -0.002f}, -kForward, {0.11f, 0.12f}, UvOf(Detail::Vent));
  Sticker(kit.Use(Dials()), {0, -0.085f, -0.002f}, -kForward, {0.34f, 0.16f}, UvOf(Detail::Switches));
}

/// The gear lever, from the floor beside the driver, or on an automated box a selector stalk on the
/// column's right.
void BuildGearControl(MeshBuilder& kit, const Cockpit& style) {
  // An automated box has its stalk on the column, drawn in the same tilted frame as the column
  // itself.
  if (!style.lever) {
    kit.Use(Materials::Matte(), kPlastic).At(kColumn.position, kColumn.rotation, [&] {
      kit.Cylinder({0.05f, -0.02f, 0.13f}, {0.2f, 0.02f, 0.12f}, 0.01f, 0.014f, 6)
          .Ellipsoid({0.21f, 0.025f, 0.12f}, {0.02f, 0.018f, 0.018f}, 6);
    });
    return;
  }
  const Vec3 base(0.44f, -1.1f, 0.48f);
  // Slides the knob along the line from the floor to a heavy truck's knob. A reach of 0.62 puts it
  // at about (0.415, -0.80, 0.41) instead of (0.4, -0.62, 0.36).
  const Vec3 knob = base + (Vec3(0.4f, -0.62f, 0.36f) - base) * style.leverReach;
  // The boot shrinks later than the lever: at 0.62 it still has 0.99 of its height, and the cap
  // keeps it from outgrowing a truck's.
  const Vec3 boot = base + (Vec3(0.425f, -0.9f, 0.43f) - base) * std::min(1.f, style.leverReach * 1.6f);
  kit.Use(Materials::Matte(), kPlastic).Cylinder(base, boot, 0.09f, 0.02f, 6);
  if (style.splitter)
    kit.Box(knob + Vec3(0, 0.005f, 0), {0.055f, 0.075f, 0.065f}, 0.02f);
  else
    kit.Ellipsoid(knob, Vec3(0.035f), 6);
  // The bare rod starts at the boot's tip, so it stays in step with both ends worked out above.
  kit.Use(Materials::Chrome()).Cylinder(boot, knob, 0.01f, 0.01f, 5);
}

/// `left` and `right` are the doors' distances from the eye.
void BuildDashboard(MeshBuilder& kit, const Upholstery& cloth, const Cockpit& style, float left,
                    float right) {
  // Expects to be drawn from the eye with the cockpit scale. Left and right are already divided by
  // that scale, so the fascia ends at the doors. The side profiles are written as depth, then
  // height.
  if (style.cluster == Cluster::Pods) {
    // A painted steel fascia, upright and plain, with a padded roll along its top.
    kit.Use(Materials::Glossy(), cloth.panel)
        .ExtrudeSide({{0.9f, -0.39f}, {0.78f, -0.41f}, {0.76f, -0.46f}, {0.76f, -0.74f}, {0.9f, -0.8f}}, left,
                     right);
    kit.Use(Materials::Matte(), cloth.dash)
        .Cylinder({left, -0.405f, 0.79f}, {right, -0.405f, 0.79f}, 0.035f, 0.035f, 8);
    for (float x : {left + 0.12f, right - 0.12f})
      Sticker(kit.Use(Details()), {x, -0.56f, 0.757f}, -kForward, {0.12f, 0.08f}, UvOf(Detail::Vent));
  } else {
    bool car = style.cluster == Cluster::Hood;
    kit.Use(Materials::Matte(), cloth.dash)
        .ExtrudeSide({{0.9f, -0.39f},
                      {0.8f, -0.4f},
                      {0.755f, -0.43f},
                      {0.74f, -0.48f},
                      {0.75f, -0.74f},
                      {0.9f, -0.95f}},
                     left, right);
    // A car gets a thin strip 0.025 m high, a truck a panel of 0.115. Its face stands a little
    // nearer to the driver than the dash behind it, and the vents are laid just before it.
    Block(kit.Use(Materials::Glossy(), car ? kAluminium.Shaded(0.7f) : cloth.panel), {left, -0.6f, 0.732f},
          {right, car ? -0.575f : -0.485f, 0.76f});
    for (float x : {left + 0.1f, right - 0.1f})
      Sticker(kit.Use(Details()), {x, -0.542f, 0.729f}, -kForward, {0.13f, 0.09f}, UvOf(Detail::Vent));
    kit.Use(Materials::Matte(), cloth.dash.Shaded(1.2f))
        .Box({right - 0.4f, -0.68f, 0.75f}, {0.42f, 0.13f, 0.04f}, 0.015f);
    if (car)  // the tunnel between the seats, with the handbrake beside the lever
      kit.Use(Materials::Matte(), cloth.dash)
          .Box({0.44f, -1.0f, 0.3f}, {0.2f, 0.16f, 0.7f}, 0.04f)
          .Box({0.44f, -0.92f, 0.02f}, {0.035f, 0.03f, 0.22f}, 0.012f);
  }
  kit.At(kCluster.position, kCluster.rotation, [&] { BuildCluster(kit, cloth, style); });
  const bool radio = style.cluster == Cluster::Pods;
  // AddInstruments makes the same choice of pose and scale; the two must agree or the screen
  // leaves its housing.
  const Pose& stack = radio ? kRadioBox : kConsole;
  kit.At(
      stack.position, stack.rotation, [&] { BuildConsole(kit, cloth, style); },
      Vec3(radio ? kRadioScale : 1));
  kit.Use(Materials::Matte(), kPlastic).At(kColumn.position, kColumn.rotation, [&] {
    kit.Cylinder({0, -0.03f, 0.04f}, {0, -0.03f, 0.4f}, 0.045f, 0.06f, 8);
    // The stalks for either hand. The gear selector of an automated box is added on top of these
    // by BuildGearControl.
    kit.Mirrored([&] { kit.Cylinder({0.04f, -0.04f, 0.11f}, {0.19f, -0.04f, 0.08f}, 0.008f, 0.012f, 5); });
  });
  BuildGearControl(kit, style);
}

void BuildSteeringWheel(MeshBuilder& kit, const Cockpit& style, bool classic) {
  const float radius = style.wheelRadius;
  kit.Use(Materials::Glossy(), classic ? Color::Hex(0xE4DAC0) : kPlastic).At({}, Euler(90, 0, 0), [&] {
    // The rim's section has six sides that meet at 60 degrees, so a limit of 80 shades it as
    // round. It goes back to 40 before the spokes, whose square edges should stay sharp.
    kit.creaseAngle = 80;
    kit.Lathe(ArcPoints({radius, 0}, classic ? 0.013f : radius * 0.08f, 0, 360, 6), 22);
  });
  kit.creaseAngle = 40;
  kit.Use(classic ? Materials::Metal() : Materials::Matte(), classic ? kAluminium : kPlastic);
  // Spokes low and to the sides, as the driver looks through the top of the wheel at the dials.
  static const std::vector<float> kSpokeAngles[] = {
      {}, {}, {195, 345}, {192, 270, 348}, {200, 250, 290, 340}};
  // The list is indexed by the number of spokes, which is why its first two entries are empty; the
  // clamp keeps the index from 2 to 4. Angles run anticlockwise from the right, so three spokes at
  // 192, 270 and 348 point left, straight down and right.
  for (float angle : kSpokeAngles[std::clamp(style.spokes, 2, 4)]) {
    Vec2 end = radius * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    kit.Beam({0, -0.03f, 0.035f}, {end, 0}, {classic ? 0.012f : 0.014f, 0.034f});
  }
  kit.Use(Materials::Matte(), kPlastic)
      .Extrude(RoundedRectangle({0, -0.03f}, {classic ? 0.11f : radius * 0.75f, 0.11f}, 0.05f), -0.005f,
               0.05f, 0.012f);
  RoundSticker(kit.Use(Materials::Metal(), kAluminium), {0, -0.03f, -0.007f}, -kForward, 0.022f, {});
}

// Returns the renderer it was given, so it can wrap an Add call directly.
MeshRenderer& Indoors(MeshRenderer& renderer) {
  renderer.castShadows = false;
  renderer.drawDistance = kIndoorsReach;
  return renderer;
}

void AddInstruments(CabRig& cab, Object& cockpit, const Cockpit& style) {
  // The parts that move or light up are separate objects under the cockpit, which passes its
  // position and scale on to them.
  const Parts instruments("instruments");
  Object& cluster = cockpit.AddChild("Cluster", kCluster.position, kCluster.rotation);
  // The needle's builder takes nothing from the style, so its mesh is the same for different dials
  // and only the scale adapts it. On a dial of 0.062 the factor is 0.84 and the tip, drawn at
  // 0.066, reaches 0.055.
  auto gauge = [&](float x, float fullScale) {
    MeshRenderer& needle = instruments.Add(
        cluster, "Needle",
        [](MeshBuilder& kit) {
          kit.Use(Materials::Unlit(), Color::Hex(0xFF5A2A))
              .Polygon(
                  {{-0.004f, -0.014f, 0}, {-0.0012f, 0.066f, 0}, {0.0012f, 0.066f, 0}, {0.004f, -0.014f, 0}},
                  -kForward);
          RoundSticker(kit.Tint(kPlastic), {0, 0, -0.001f}, -kForward, 0.011f, {}, 8);
        },
        {x, 0, -0.008f}, Euler(0, 0, kDialSweep / 2));
    needle.Owner().SetLocalScale(Vec3(style.dialRadius / kNeedleDial));  // it was drawn for a truck's dial
    // The needle is created at the first of these two angles, so it already rests at the start of
    // the scale before anything drives it.
    return GaugeRig{&Indoors(needle).Owner(), fullScale, kDialSweep / 2, -kDialSweep / 2};
  };
  cab.speedometer = gauge(-style.dialOffset, kSpeedometerScale);
  cab.tachometer = gauge(style.dialOffset, kTachometerScale);
  // The loop's number is also the place in blinkerArrows: 0 is left, 1 is right.
  for (int right : {0, 1}) {
    MeshRenderer& arrow = instruments.Add(
        cluster, right ? "Right arrow" : "Left arrow",
        [&](MeshBuilder& kit) {
          float way = right ? 1 : -1;
          kit.Use(Materials::Unlit(), Color::Hex(0x3CF06A))
              .Polygon({{way * 0.018f, 0.036f, 0}, {way * 0.018f, 0.068f, 0}, {way * 0.048f, 0.052f, 0}},
                       -kForward);
        },
        {0, 0, -0.004f});
    cab.blinkerArrows[right] = &Indoors(arrow).Owner();
    // Starts dark; showing it is a matter of switching the object on.
    arrow.Owner().SetActive(false);
  }
  cab.fuelScreen = &cluster.AddChild("Fuel screen", kFuelScreen);
  bool radio = style.cluster == Cluster::Pods;
  const Pose& stack = radio ? kRadioBox : kConsole;
  Object& console = cockpit.AddChild("Console", stack.position, stack.rotation);
  if (radio) console.SetLocalScale(Vec3(kRadioScale));
  cab.computerScreen = &console.AddChild("Computer screen", radio ? kRadioScreen : kComputerScreen);
}

}  // namespace

void AddCabInterior(TruckRig& rig, const CabJob& job) {
  const CabShape& shape = job.shape;
  Upholstery cloth = UpholsteryOf(job.design, shape);
  Cockpit style = CockpitOf(job.design);
  // The eye and this scale tie the cab to the cockpit's frame. Meshes drawn through At and objects
  // under Cockpit use the same pair, so they line up.
  Vec3 eye = shape.Eye(), scale(shape.cockpit);
  // Shared by the furnished interior and the plain one, so the walls, seats and bunk match when
  // one takes the other's place.
  auto room = [&](MeshBuilder& kit) {
    BuildRoom(kit, shape, cloth, style.visors);
    if (style.bunk) BuildBunk(kit, shape, cloth);
    kit.Mirrored([&] {
      kit.At(
          eye, {}, [&] { BuildSeat(kit, cloth, !shape.Light()); }, scale);
    });
  };
  // Unlike the instruments it is drawn at any distance, or the far wall would vanish behind the glass; from
  // farther off a plain room stands in for it.
  MeshRenderer& interior = job.parts.Add(*rig.frame, "Interior", [&](MeshBuilder& kit) {
    room(kit);
    if (shape.bonnet) BuildPelmet(kit, shape, cloth);
    if (style.overhead) BuildOverhead(kit, shape, cloth);
    float side = shape.Waist().halfWidth - kWall;
    // Turns the doors' distances from the cab's metres into the cockpit's units. With side 1.1,
    // eye.x -0.5 and a scale of 0.8 they become -0.75 and 2, which the scale brings back to -0.6
    // and 1.6 m from the eye.
    kit.At(
        eye, {},
        [&] { BuildDashboard(kit, cloth, style, (-side - eye.x) / scale.x, (side - eye.x) / scale.x); },
        scale);
  });
  interior.castShadows = false;
  MeshPtr plain =
      job.parts
          .Get("Room",
               [&](MeshBuilder& kit) {
                 // Set before anything is drawn, so it holds for the whole plain mesh.
                 kit.far = true;
                 room(kit);
                 kit.Use(Materials::Matte(), cloth.dash);
                 float side = shape.Waist().halfWidth - kWall;
                 kit.At(
                     eye, {},
                     [&] {
                       // A dash reduced to four corners, without instruments, console, lever,
                       // pelmet or lockers.
                       kit.ExtrudeSide({{0.9f, -0.39f}, {0.74f, -0.45f}, {0.75f, -0.74f}, {0.9f, -0.95f}},
                                       (-side - eye.x) / scale.x, (side - eye.x) / scale.x);
                     },
                     scale);
               })
          .mesh;
  // Beyond this distance the plain mesh is drawn. It equals the reach of the instruments, so they
  // vanish as the furnished dash does.
  interior.details = {{kIndoorsReach, plain}};
  rig.cab.interior = &interior;

  Object& cockpit = rig.frame->AddChild("Cockpit", eye);
  cockpit.SetLocalScale(scale);
  rig.cab.cockpit = &cockpit;
  AddInstruments(rig.cab, cockpit, style);
  // The column object holds the tilt and its child is left unturned, so steering is a plain turn
  // about the child's own z.
  rig.cab.steeringWheel = &cockpit.AddChild("Column", kColumn.position, kColumn.rotation).AddChild("Volante");
  Indoors(job.parts.Add(*rig.cab.steeringWheel, "Steering wheel", [&](MeshBuilder& kit) {
    BuildSteeringWheel(kit, style, job.design.cab == CabKind::Classic);
  }));
  rig.cab.cabinLamp = &rig.frame->AddChild("Cabin lamp", {0, shape.ceiling - 0.15f, eye.z + 0.1f});
  // The driver's place mirrored to the other side and lowered to the cushion. The drop is scaled
  // because the seat was drawn at that scale.
  rig.cab.passengerSeat =
      &rig.frame->AddChild("Passenger seat", {-eye.x, eye.y - kCushionDrop * shape.cockpit, eye.z});

  rig.cab.rainGlass = &Indoors(job.parts.Add(*rig.frame, "Glass", [&](MeshBuilder& kit) {
    // A material of its own, so its settings do not reach other glass.
    MaterialPtr drops = Material::Make(Shading::RainGlass);
    drops->blend = Blend::Alpha;
    drops->Set("_NivelDaChuva", 1.f);
    // Lies 12 mm inside the body, just behind the windscreen at 8 mm. The texture range is given
    // by the window's size in metres, so drops keep their size from cab to cab.
    shape.body.Lining(kit.Use(drops), shape.Windscreen(), 0.012f,
                      {0, 0, 2 * shape.Waist().halfWidth, shape.header - shape.belt});
  }));
  // Hidden until it is switched on, which spares the blended layer in dry weather.
  rig.cab.rainGlass->Owner().SetActive(false);
}

// Needs AddCabInterior to have run on this rig, since it reads the interior's first detail and the
// cockpit. The plain room now takes over from a distance of 0 instead of 20 m, and the instruments
// are drawn within arm's length.
void ShowInteriorOnlyInside(const TruckRig& rig) {
  rig.cab.interior->details.front().beyond = 0;
  // The blinker arrows start switched off, so the search has to cover inactive objects too. The
  // rain glass hangs on the frame, not the cockpit, and keeps its longer reach.
  for (MeshRenderer* renderer : rig.cab.cockpit->GetAllInChildren<MeshRenderer>(Search::All))
    renderer->drawDistance = kArmsLength;
}

}  // namespace korvo
