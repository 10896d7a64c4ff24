/*
 * Turns a CabShape and a TruckDesign into the meshes and moving parts seen on the outside of a
 * cab, and hangs them on the rig's frame. AddCabExterior runs the work: the painted panels are
 * built apart and wrapped, then come trim, badges and windows as meshes of their own, then the
 * mirrors and wipers. The builders share one MeshBuilder whose material, tint and crease angle
 * stay in force until changed, so their order matters and several of them rely on the caller's
 * choice. Positions on the cab are looked up on its shells, which keeps the parts on the surface
 * when the shape changes.
 */
#include "content/modelling/Materials.h"
#include "content/vehicles/cab/Cab.h"
#include "content/vehicles/parts/Finishes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animation.h"

namespace korvo {
namespace {

using namespace Finishes;

// Hands back the same kit, so a shape can be chained straight on. The choice also holds for
// whatever is drawn afterwards, until the next Use.
MeshBuilder& UseTrim(MeshBuilder& kit, const TruckDesign& design) {
  return design.chromeTrim ? kit.Use(Materials::Chrome(), kBrightwork)
                           : kit.Use(Materials::Matte(), kPlastic);
}

/// The right wing: its top line rolls over towards the wheel arch at the outer edge.
void BuildWing(MeshBuilder& kit, const CabShape& shape) {
  Shell::Arch arch = shape.WheelArch();
  // The arc is cut into one segment fewer than the wing has points, to pair the two outlines point
  // by point. The loop below indexes wing by the arc's count, so wing must not be the shorter one,
  // and it needs at least two points to give one segment.
  Outline opening =
      ArcPoints({arch.z, arch.y}, arch.radius, 16, 164, static_cast<int>(shape.wing.size()) - 1);
  std::vector<std::vector<Vec3>> rings;
  // A station holds a distance from the cab's middle and the share by which the top line has sunk
  // to the arch. With a wheelReach of 1.2 the rings stand at 0.55, 1.07, 1.18 and 1.24, blended by
  // 0, 0.03, 0.25 and 0.8, so nearly the whole fall comes in the last few centimetres.
  for (Vec2 station : {Vec2(0.55f, 0),
                       {shape.wheelReach - 0.13f, 0.03f},
                       {shape.wheelReach - 0.02f, 0.25f},
                       {shape.wheelReach + 0.04f, 0.8f}}) {
    auto& ring = rings.emplace_back();
    for (size_t i = 0; i < opening.size(); ++i) {
      Vec2 point = Lerp(shape.wing[i], opening[i], station.y);
      // The outlines are side views: their x runs along the cab and becomes z here.
      ring.emplace_back(station.x, point.y, point.x);
    }
    // Going back along the arch closes the section under the top line. The rings end up with equal
    // numbers of points, which the loft can join in order.
    for (auto point = opening.rbegin(); point != opening.rend(); ++point)
      ring.emplace_back(station.x, point->y, point->x);
  }
  kit.creaseAngle = 55;
  kit.Loft(rings);
}

void BuildBumper(MeshBuilder& kit, const Bumper& bumper) {
  // One level outline of the bumper, from the middle of the front round the right end, then in
  // from the left end. The inset draws in the front and the sides, but the last point of a side
  // keeps its depth, so the ends of the stacked rings stay in line.
  auto ring = [&](float y, float inset) {
    float width = bumper.halfWidth - inset, front = bumper.front - inset;
    Outline half{{width * 0.45f, front - 0.015f},
                 {width - 0.2f, front - 0.06f},
                 {width - 0.06f, front - 0.12f},
                 {width, front - 0.26f},
                 {width, bumper.front - bumper.wrap}};
    std::vector<Vec3> points{{0, y, front}};
    for (Vec2 point : half) points.emplace_back(point.x, y, point.y);
    for (auto point = half.rbegin(); point != half.rend(); ++point)
      points.emplace_back(-point->x, y, point->y);
    return points;
  };
  kit.creaseAngle = 50;
  // The insets of 0.06 at the bottom and 0.04 at the top roll the edges inwards, while the two
  // rings between them carry the full size.
  kit.Loft({ring(bumper.bottom, 0.06f), ring(bumper.bottom + 0.07f, 0), ring(bumper.top - 0.04f, 0),
            ring(bumper.top, 0.04f)});
}

/// Leads the air over a load or a trailer that stands above the roof.
void BuildDeflector(MeshBuilder& kit, const CabShape& shape) {
  // Starting 0.1 m below the real roof sinks the hood's foot into the cab, so no gap shows where
  // the roof curves.
  float roof = shape.Roof() - 0.1f, width = shape.Waist().halfWidth - 0.2f, back = shape.Back() + 0.1f;
  // Levels run from the bottom up. The second stands at Roof() + 0.2 and the fourth at Roof() +
  // 0.56, so kDeflectorRise has to lie between those two to keep them in order. The last has no
  // width and closes the top.
  Shell hood({{roof, width, 0.85f, back, 0.4f},
              {roof + 0.3f, width + 0.02f, 0.42f, back, 0.4f},
              {shape.Roof() + kDeflectorRise, width + 0.03f, kDeflectorTopFront, back, 0.3f},
              {roof + 0.66f, width - 0.05f, back + 0.35f, back, 0.15f},
              {roof + 0.67f, 0, back + 0.15f, back}},
             back, 0.03f);
  hood.Patch(kit, {-Shell::kBack, Shell::kBack, roof, roof + 0.67f});
}

// Sets no material: panels, wings and deflector take the paint that AddCabExterior has put on the
// kit.
void BuildPanels(MeshBuilder& kit, const TruckDesign& design, const CabShape& shape) {
  std::vector<Shell::Arch> arches;
  // Without a bonnet the wheels sit under the cab itself, so the arch is cut out of its skirt.
  // With one, the wings made below carry the arch and the skirt stays whole.
  if (!shape.bonnet) arches.push_back(shape.WheelArch());
  shape.body.Skirt(kit, shape.belt, arches);
  // These areas begin at the belt, the same height that is handed to the skirt, and leave the
  // windscreen and door windows open.
  AroundWindows(shape, shape.Roof(), [&](Shell::Area area) { shape.body.Patch(kit, area); });
  if (shape.bonnet) {
    shape.bonnet->Patch(kit, {-7, 7, shape.bonnet->Levels().front().y, shape.bonnet->Levels().back().y});
    kit.Mirrored([&] { BuildWing(kit, shape); });
  }
  if (HasDeflector(design, shape)) BuildDeflector(kit, shape);
}

void BuildGrille(MeshBuilder& kit, const TruckDesign& design, const Shell& nose, const Grille& grille) {
  // Areas on a shell are not given in metres sideways, so Front turns the half width into the
  // shell's own coordinate, measured at the grille's middle height.
  float edge = nose.Front(grille.halfWidth, (grille.bottom + grille.top) / 2).x;
  float inner = nose.Front(grille.halfWidth - 0.03f, (grille.bottom + grille.top) / 2).x;
  Shell::Area area{-edge, edge, grille.bottom, grille.top};
  // The mesh stops 0.03 m short of the grille's edge, where the frame drawn next covers its
  // border.
  nose.Patch(kit.Use(Details()), {-inner, inner, grille.bottom + 0.03f, grille.top - 0.03f}, 0.012f,
             UvOf(grille.upright ? Detail::Slats : Detail::Honeycomb));
  nose.Frame(UseTrim(kit, design), area,
             {{0, 0.06f, 0}, {0.02f, 0.05f, 0.035f}, {0.055f, grille.radius * 0.6f, 0.014f}});
  kit.Use(design.chromeTrim ? Materials::Chrome() : Materials::Metal(),
          design.chromeTrim ? kBrightwork : kAluminium);
  // Spreads the bars evenly and leaves the edges free: three bars stand at 1/4, 1/2 and 3/4 of the
  // height. The float in the divisor matters, as whole numbers would put them at the bottom.
  for (int bar = 1; bar <= grille.bars; ++bar) {
    float y = Lerp(grille.bottom, grille.top, bar / (grille.bars + 1.f));
    // The lower edge lies level with the mesh at 0.012, and the middle line stands out to 0.036,
    // which gives the bar its ridge.
    kit.Sheet({nose.Path(-inner, inner, y - 0.024f, 0.012f), nose.Path(-inner, inner, y - 0.008f, 0.036f),
               nose.Path(-inner, inner, y + 0.024f, 0.02f)});
  }
}

void BuildFace(MeshBuilder& kit, const CabJob& job) {
  const CabShape& shape = job.shape;
  const Bumper& bumper = shape.bumper;
  // BuildGrille leaves the kit on the metal of its bars, so the bumper's material has to be chosen
  // after this loop.
  for (const Grille& grille : shape.grilles) BuildGrille(kit, job.design, shape.Nose(), grille);
  if (shape.OverEngine())
    kit.Use(Materials::Glossy(), job.design.cab == CabKind::Highroof ? job.design.cabLivery.paint.Shaded(0.8f)
                                                                     : Color::Hex(0x484C53));
  else
    UseTrim(kit, job.design);
  // Takes the material from the branch above; the bumper sets nothing but the crease angle itself.
  BuildBumper(kit, bumper);

  UseTrim(kit, job.design);
  for (const auto* lamps : {&shape.lamps.lowBeam, &shape.lamps.blinkers}) BuildLampHousings(kit, *lamps);
  // High beams keep plain plastic housings even on a chromed truck, and the marker lamps' boxes
  // below inherit that plastic.
  BuildLampHousings(kit.Use(Materials::Matte(), kPlastic), shape.lamps.highBeam);
  kit.Mirrored([&] {
    for (const Lamp& lamp : shape.lamps.markers)
      kit.Box(lamp.position - Vec3(0, 0, 0.035f), {lamp.size + 0.015f, 0.12f});
  });
}

void BuildBadges(MeshBuilder& kit, const CabJob& job) {
  const CabShape& shape = job.shape;
  const Shell& nose = shape.Nose();
  Color paint = job.design.cabLivery.paint;
  // Picks lettering that stands out from the paint by adding up its channels. Yellow at 1 + 1 + 0
  // = 2 gets dark ink, pure red at 1 gets white.
  Color ink = paint.r + paint.g + paint.b > 1.6f ? kPlastic : kWhite;
  float height = shape.Light() ? 0.085f : shape.bonnet ? 0.12f : 0.19f;
  // Half the badge is 2.8 times its height, so it stays 5.6 times as wide as high: a height of
  // 0.19 gives about 1.06 m.
  float edge = nose.Front(height * 2.8f, shape.badge).x;
  nose.Patch(kit.Use(job.signs, shape.Light() ? kWhite : ink),
             {-edge, edge, shape.badge - height / 2, shape.badge + height / 2},
             shape.Light() ? 0.03f : 0.012f, UvOf(Sign::Make));
  // Finds a spot on the right door: 0.36 m behind the front corner and 0.11 m under the belt,
  // moved 12 mm off the panel.
  Vec3 door = shape.body.At(
      shape.body.Side(shape.body.At({Shell::kCornerEnd, shape.belt}).z - 0.36f, shape.belt - 0.11f), 0.012f);
  kit.Tint(ink);
  // The door point is flipped by hand and a separate sticker laid on either side, because a
  // mirrored copy would show its lettering backwards.
  for (float side : {-1.f, 1.f})
    Sticker(kit, door * Vec3(side, 1, 1), kRight * side, {0.5f, 0.09f}, UvOf(Sign::Model));
  Sticker(kit.Tint(kWhite),
          {0, (shape.bumper.bottom + shape.bumper.top) / 2 + 0.01f, shape.bumper.front + 0.008f}, kForward,
          {0.42f, 0.135f}, UvOf(Sign::Plate));
}

// Draws the right side alone; BuildTrim mirrors it together with the rest of the flank.
void BuildSteps(MeshBuilder& kit, const CabShape& shape) {
  float side = shape.Waist().halfWidth;
  if (shape.OverEngine()) {
    Block(kit.Use(Materials::Matte(), kRubber), {side - 0.2f, 0.5f, 0.72f}, {side + 0.024f, 1.14f, 1.12f},
          0.02f);
    // The treads reach 0.06 m past the cab's side and the dark well 0.024, so their edges stand
    // out from it.
    for (float y : {0.52f, 0.84f})
      Block(kit.Use(Materials::Metal(), kAluminium), {side - 0.1f, y, 0.74f},
            {side + 0.06f, y + 0.035f, 1.1f});
    return;
  }
  float sill = shape.body.Levels()[0].y, front = shape.Light() ? -0.62f : -0.92f, back = shape.Back() + 0.3f;
  if (shape.Light())
    return Block(kit.Use(Materials::Matte(), kPlastic), {side - 0.2f, sill - 0.04f, back},
                 {side + 0.03f, sill + 0.04f, front}, 0.02f);
  Block(kit.Use(Materials::Matte(), kIron), {0.45f, 0.55f, back + 0.05f},
        {side - 0.14f, sill + 0.05f, front});
  Block(kit.Use(Materials::Metal(), kAluminium), {side - 0.2f, 0.52f, back}, {side + 0.08f, 0.58f, front},
        0.02f);
}

/// The right side's handle, steps and wheel arch.
void BuildFlank(MeshBuilder& kit, const CabJob& job) {
  const CabShape& shape = job.shape;
  // Depth of the door's rear edge at belt height, from which the handle is placed 0.16 m forward.
  float doorEnd = shape.body.At({Shell::kDoorEnd, shape.belt}).z;
  UseTrim(kit, job.design)
      .Box(shape.body.At(shape.body.Side(doorEnd + 0.16f, shape.belt - 0.14f), 0.01f),
           {0.035f, 0.04f, 0.19f});
  BuildSteps(kit, shape);
  // On a bonneted cab BuildWing has already shaped the arch, so this ends with the slats on the
  // bonnet's side and skips the lip below.
  if (shape.bonnet) {
    Vec2 from = shape.bonnet->Side(0.35f, 1.5f), to = shape.bonnet->Side(-0.3f, 1.5f);
    shape.bonnet->Patch(kit.Use(Details()), {from.x, to.x, 1.46f, 1.56f}, 0.012f, UvOf(Detail::Slats));
    return;
  }
  Shell::Arch arch = shape.WheelArch();
  // The width is read a little above the wheel's centre, where the lip has to meet the body.
  float side = shape.body.LevelAt(arch.y + 0.2f).halfWidth, lip = arch.radius * 0.1f;
  kit.Use(Materials::Matte(), kPlastic);
  // With a radius of 0.6 the lip starts at 0.66 on the panel, comes out 0.035 m, turns in at 0.565
  // and runs half a metre inwards. That covers the cut edge of the skirt and lines the top of the
  // wheel's space.
  LatheAcross(kit, {0, arch.y, arch.z},
              {{arch.radius + lip, side - 0.04f},
               {arch.radius + lip * 0.6f, side + 0.035f},
               {arch.radius - 0.035f, side + 0.035f},
               {arch.radius - 0.035f, side - 0.5f}},
              10, -8, 188);
}

void BuildSunVisor(MeshBuilder& kit, const CabShape& shape) {
  // A line across the windscreen, pushed forward by lift and down by drop. The push fades towards
  // the sides: it is whole in the middle, about 0.98 of itself halfway out and 0.65 at the full
  // half width, so the visor bends round the cab.
  auto row = [&](float y, float lift, float drop) {
    std::vector<Vec3> path = shape.body.Path(-4, 4, y, 0);
    for (Vec3& point : path)
      point +=
          Vec3(0, -drop, lift * (1 - 0.35f * std::pow(std::abs(point.x) / shape.Waist().halfWidth, 4.f)));
    return path;
  };
  auto root = row(shape.header + 0.08f, 0, 0), edge = row(shape.header + 0.08f, 0.22f, 0.085f);
  // The rows go out along the underside to the edge and return over the top, giving the visor a
  // surface from below and from above.
  kit.Sheet({row(shape.header + 0.02f, 0, 0), edge, row(shape.header + 0.08f, 0.16f, 0.03f), root});
}

/// The back window of a short cab, or the bunk's window of a long one. Both are too dark to see through.
void BuildBlindWindows(MeshBuilder& kit, CabKind kind, const CabShape& shape) {
  if (kind == CabKind::Van || kind == CabKind::Forward) return;
  auto pane = [&](Shell::Area area) {
    // The pane lies 8 mm in front of the body, as the panel behind it is closed and would
    // otherwise share its depth.
    shape.body.Patch(kit.Use(Materials::Glossy(), Color::Hex(0x26343C)), area, 0.008f);
    shape.body.Frame(kit.Use(Materials::Matte(), kRubber), area,
                     {{-0.015f, 0.04f, 0.004f}, {0.015f, 0.04f, 0.012f}});
  };
  float bottom = shape.belt + 0.1f, top = shape.header - 0.08f;
  kit.Mirrored([&] {
    // Over the engine the pane is a strip 0.32 m high near the header; the other cabs get one from
    // just above the belt.
    pane(shape.OverEngine() ? Shell::Area{6.25f, 6.7f, top - 0.32f, top}
                            : Shell::Area{9.2f, 9.97f, bottom, top});
  });
}

void BuildTrim(MeshBuilder& kit, const CabJob& job) {
  const CabShape& shape = job.shape;
  BuildFace(kit, job);
  kit.Mirrored([&] { BuildFlank(kit, job); });
  kit.Use(Materials::Matte(), kRubber);
  // The profile starts outside the body and ends 0.05 m inside, so the rubber also gives the thin
  // panels a visible thickness round the openings.
  for (Shell::Area window : {shape.Windscreen(), shape.DoorWindow(), shape.DoorWindow().Mirrored()})
    shape.body.Frame(
        kit, window,
        {{-0.008f, 0, 0.004f}, {0.014f, 0.07f, 0.006f}, {0.014f, 0.07f, -0.042f}, {-0.006f, 0, -0.05f}});
  BuildBlindWindows(kit, job.design.cab, shape);
  kit.Use(Materials::Matte(), kRubber);
  // The engine bay, so that no daylight shows through the wheel arches.
  float bay = shape.wheelReach - shape.wheelRadius * 1.15f;
  Block(kit, {-bay, shape.wheelRadius * 0.8f, shape.Back() + 0.1f},
        {bay, shape.floor - 0.01f, shape.bumper.front - 0.3f});
  // Light cabs end here, without sun visor and horns.
  if (shape.Light()) return;
  BuildSunVisor(job.design.chromeTrim && shape.bonnet ? UseTrim(kit, job.design)
                                                      : kit.Use(Materials::Glossy(), kPlastic),
                shape);
  if (!job.design.chromeTrim && !job.design.IsTractor()) return;
  // Air horns.
  Vec3 roof = shape.body.At({5.5f, shape.Roof() - 0.04f}) + Vec3(0.04f, 0.07f, 0);
  kit.Use(Materials::Chrome(), kBrightwork).Mirrored([&] {
    // The horn is turned about an upright axis and then laid along the cab. Its outline ends by
    // going from the rim back to the axis, which hollows the bell.
    kit.At(roof, Euler(90, 0, 0), [&] {
      kit.Lathe({{0, -0.3f}, {0.035f, -0.28f}, {0.022f, 0.15f}, {0.075f, 0.32f}, {0, 0.24f}}, 7);
    });
    kit.Box(roof - Vec3(0, 0.07f, 0), {0.03f, 0.14f, 0.06f});
  });
}

void BuildGlass(MeshBuilder& kit, const CabShape& shape) {
  kit.Use(Materials::Glass(), Color::Hex(0x16262E, 0.58f));
  // Set 8 mm behind the body's surface, within the depth that the rubber frames cover.
  for (Shell::Area window : {shape.Windscreen(), shape.DoorWindow(), shape.DoorWindow().Mirrored()})
    shape.body.Patch(kit, window, -0.008f);
}

// Side is -1 for the left and 1 for the right. Positions are worked out for the right and
// multiplied by flip, while the turn is chosen per side. The returned pointers refer to objects
// that hang in the scene under the frame.
MirrorRig AddMirror(Object& frame, const CabJob& job, float side) {
  const CabShape& shape = job.shape;
  Vec2 size = shape.Light() ? Vec2(0.18f, 0.14f) : Vec2(0.18f, 0.36f);
  Vec3 anchor = shape.body.At({Shell::kCornerEnd, shape.belt}) - Vec3(0, 0, shape.Light() ? 0.06f : 0.03f);
  Vec3 center = anchor + Vec3(shape.Light() ? 0.17f : 0.23f, size.y / 2 + 0.07f, 0);
  Vec3 flip(side, 1, 1);
  Quat turn = Euler(0, side < 0 ? -20 : 28, 0);
  std::string name = side < 0 ? "Left mirror" : "Right mirror";

  Object& housing =
      job.parts
          .Add(
              frame, name,
              [&](MeshBuilder& kit) {
                // Housing and chrome are drawn in the mirror's turned frame, but the arm further
                // down uses the cab's own axes, as its ends must meet the body.
                kit.At(center * flip, turn, [&] {
                  UseTrim(kit, job.design)
                      .Extrude(RoundedRectangle({}, size + 0.028f, 0.028f, 1), 0, 0.06f, 0.01f);
                  Sticker(kit.Use(Materials::Chrome(), kAluminium), {0, 0, -0.002f}, -kForward, size, {});
                });
                Vec3 foot = center + Vec3(0, -size.y / 2 - 0.06f, 0.04f),
                     head = center + Vec3(0, size.y / 2 + 0.08f, 0.04f);
                std::vector<Vec3> arm{anchor - Vec3(0.02f, 0.06f, 0), foot,
                                      shape.Light() ? center + Vec3(0, 0, 0.04f) : head};
                // Heavy cabs carry the arm on to a second hold at the header; on light ones it
                // ends behind the housing.
                if (!shape.Light())
                  arm.push_back(shape.body.At({Shell::kCornerEnd, shape.header + 0.02f}) - Vec3(0, 0, 0.05f));
                for (Vec3& point : arm) point *= flip;
                UseTrim(kit, job.design).Tube(arm, 0.013f, 5);
              })
          .Owner();

  MeshRenderer& glass = job.parts.Add(
      housing, name + " glass",
      [&](MeshBuilder& kit) {
        // Half the share of the picture's height that is shown. A glass of 0.18 by 0.36 gives 0.5
        // and shows it whole; 0.18 by 0.14 gives 0.19 and shows the band from 0.31 to 0.69, so the
        // picture keeps its proportions. Its sideways range runs from 1 to 0, as a mirror swaps
        // left and right.
        float shown = size.y / size.x / 4;
        Sticker(kit.Use(Material::Make(Shading::Unlit, Color::Grey(0.85f))), {0, 0, -0.005f}, -kForward, size,
                {1, 0.5f - shown, 0, 0.5f + shown});
      },
      center * flip, turn);
  glass.castShadows = false;
  glass.drawDistance = 3;  // from outside the plain chrome behind it shows instead
  // On heavy cabs the viewpoint is moved out to at least 1.5 m from the middle; light ones keep it
  // at the mirror.
  float clear = std::max(center.x, shape.Light() ? 0 : 1.5f);
  return {&glass, &housing.AddChild("Viewpoint", Vec3(clear, center.y, center.z - 0.1f) * flip,
                                    Euler(4, 180 - side * 7, 0))};
}

Animator& AddWipers(Object& frame, const CabJob& job) {
  const CabShape& shape = job.shape;
  Object& wipers = frame.AddChild("Wipers");
  // The second limit keeps an upright blade below the header. With a half width of 1.1 and a
  // window 0.7 high, 0.726 and 0.665 compete and 0.665 wins.
  float width = shape.Waist().halfWidth,
        length = std::min(width * 0.66f, (shape.header - shape.belt) * 0.95f);
  std::vector<Ref<Object>> arms;
  // The left blade can reach from -0.72 to at most -0.06 of the half width, so at rest it ends
  // before the pivot in the middle.
  for (float x : {-0.72f * width, 0.f}) {
    Vec2 spot = shape.body.Front(x, shape.belt), middle = shape.body.Front(x + length / 2, shape.belt);
    Vec3 along = shape.body.At(shape.body.Front(x + length, spot.y)) - shape.body.At(spot);
    Vec3 up = shape.body.At({middle.x, shape.header}) - shape.body.At(middle);
    // The pivot takes up the slope of the glass for good: its x runs along the parked blade and
    // its z out of the plane of the sweep. The wiper under it then needs nothing but a turn about
    // z, with 0 as the parked position.
    Object& pivot = wipers.AddChild("Pivot", shape.body.At(spot, 0.03f), LookRotation(Cross(along, up), up));
    arms.emplace_back(job.parts
                          .Add(pivot, "Wiper",
                               [&](MeshBuilder& kit) {
                                 kit.Use(Materials::Matte(), kRubber)
                                     .Beam({0, -0.02f, 0}, {length * 0.62f, 0.02f, 0.012f}, Vec2(0.012f));
                                 kit.Beam({length * 0.25f, 0.02f, 0}, {length, 0.02f, 0}, Vec2(0.013f));
                               })
                          .Owner());
  }
  auto& animator = wipers.Add<Animator>();
  // Captures copies of the arm references and keeps the stroke in the closure, since it runs long
  // after this function has returned.
  animator.drive = [arms, stroke = 0.f](Animator& self, float dt) mutable {
    constexpr float kStrokesPerSecond = 1.3f, kSweep = 88;
    bool on = self.GetBool("WipersOn");
    if (!on && stroke == 0) return;
    // The floor of 0.5 lets a stroke finish even when Speed is 0. At a Speed of 1 a stroke lasts
    // about 0.77 seconds.
    stroke += dt * kStrokesPerSecond * std::max(self.GetFloat("Speed"), 0.5f);
    if (stroke >= 1) stroke = on ? stroke - 1 : 0;  // switched off, they finish the stroke and park
    // The cosine carries the blade out and back in one stroke: 0 degrees at 0, 44 at a quarter, 88
    // at a half and 0 again at 1, slowing down at either end.
    for (const auto& arm : arms)
      arm->SetLocalRotation(Euler(0, 0, kSweep * (1 - std::cos(2 * kPi * stroke)) / 2));
  };
  return animator;
}

}  // namespace

bool HasDeflector(const TruckDesign& design, const CabShape& shape) {
  return shape.OverEngine() && design.cab != CabKind::Highroof &&
         (design.IsTractor() || design.body == BodyKind::Box);
}

// Calls add five times, for the pillars, the quarters and the band from the header up to top.
// Outer panels and inner lining both come through here, with different tops, so their window
// openings agree.
void AroundWindows(const CabShape& shape, float top, const std::function<void(Shell::Area)>& add) {
  Shell::Area pillar{shape.Windscreen().right, shape.DoorWindow().left, shape.belt, shape.header};
  Shell::Area quarter{Shell::kDoorEnd, Shell::kBack, shape.belt, shape.header};
  for (Shell::Area area : {pillar, pillar.Mirrored(), quarter, quarter.Mirrored()}) add(area);
  add({-Shell::kBack, Shell::kBack, shape.header, top});
}

void AddCabExterior(TruckRig& rig, const CabJob& job) {
  const TruckDesign& design = job.design;
  const MaterialPtr& paint = job.parts.GetMaterial(
      "Cab paint", [&] { return Paint(design.cabLivery.paint, CabLivery(design, job.shape), 0.75f); });
  MeshRenderer& panels = job.parts.Add(*rig.frame, "Cab", [&](MeshBuilder& kit) {
    // The panels get a builder of their own because WrapCab works on a finished mesh and must not
    // touch anything else.
    MeshBuilder bare;
    BuildPanels(bare.Use(paint), design, job.shape);
    kit.Add(WrapCab(bare.Build(), job.shape));
  });
  // Keeps the renderer, colour and base texture together for whoever changes the paint later.
  rig.cabPaint = {{&panels}, design.cabLivery.paint, paint->GetTexture("_BaseTexture")};
  job.parts.Add(*rig.frame, "Cab trim", [&](MeshBuilder& kit) { BuildTrim(kit, job); });
  job.parts.Add(*rig.frame, "Badges", [&](MeshBuilder& kit) { BuildBadges(kit, job); }).castShadows = false;
  job.parts.Add(*rig.frame, "Windows", [&](MeshBuilder& kit) { BuildGlass(kit, job.shape); }).castShadows =
      false;
  // Braces are evaluated in order, so the left mirror is made first and takes the first place.
  rig.cab.mirrors = {AddMirror(*rig.frame, job, -1), AddMirror(*rig.frame, job, 1)};
  rig.cab.wipers = &AddWipers(*rig.frame, job);
}

}  // namespace korvo
