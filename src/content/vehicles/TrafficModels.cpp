/*
 * Builds simple vehicles for the traffic from a few dimensions per kind. ShapeOf supplies the cab
 * shell, load box, axles and coupling, and the other functions derive bounds, body, wheels and
 * lamps from them. Parts are named after the kind, while paints and liveries are named after their
 * number and shared between kinds. BuildTrafficModel puts the pieces under the root and returns
 * handles to them. The origin is on the ground, with z pointing forwards.
 */
#include "content/vehicles/TrafficModels.h"

#include <fmt/core.h>

#include "content/modelling/Materials.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/parts/Finishes.h"
#include "content/vehicles/parts/RunningGear.h"
#include "content/vehicles/parts/Shell.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

using namespace Finishes;

constexpr Color kWindow = Color::Hex(0x22343E);
constexpr uint32_t kPaints[kTrafficColors] = {0xEEEEEA, 0xB52A24, 0xA9AFB6, 0x245A9E,
                                              0x2A2C31, 0xE3B232, 0x2F6F52, 0x7CB6CE};

// Dimensions of one kind. The shell is absent on a semi-trailer, and the load is empty on cars,
// the minibus and the tractor; the builders test for both.
struct TrafficShape {
  /// Its lowest three levels are the sill, the top of the bumpers and the top of the nose.
  std::optional<Shell> shell;
  // The side windows lie between these two heights. Both repeat the height of a level in the
  // shell, so change them together with it.
  float belt = 0, header = 0;  ///< m
  float glassEnd = 6.85f;      ///< where the side windows end, round the shell
  // The reach is the x of a wheel's outer face, not of its middle.
  float wheelRadius, reach;    ///< m
  // Front first: the chassis and the tanks start from the first, and the bounds use the last.
  std::vector<float> axles;    ///< z
  Bounds load;                 ///< of a bed or box
  // The z at which tractor and semi-trailer meet; other kinds have none.
  std::optional<float> coupling;

  // Separates lorries, with wheels of 0.5 m, from light vehicles, of which the pickup has the
  // largest at 0.37 m.
  bool Heavy() const { return wheelRadius > 0.4f; }
};

// A cab 2 m deep. Each level gives height, half width, front and back, from the sill up to a roof
// ridge of no width. The higher the roof, the further its front edge leans back: 0.48 m at a roof
// of 3.2 m, 0.72 m at 3.6 m. The roof must be above 2.68 m, or the last levels would no longer
// rise.
Shell LorryCab(float front, float roof) {
  float back = front - 2;
  return {{{0.45f, 1.16f, front, back},
           {0.85f, 1.18f, front + 0.02f, back},
           {1.85f, 1.18f, front, back},
           {2.6f, 1.11f, front - 0.2f, back},
           {roof - 0.08f, 1.02f, front - 0.3f - (roof - 2.9f) * 0.6f, back},
           {roof, 0, front - 1.3f, back + 0.3f}},
          front - 1.4f,
          0.08f};
}

// The values are listed in the order of TrafficShape's members, so a new member in the middle
// would shift them.
TrafficShape ShapeOf(TrafficKind kind) {
  switch (kind) {
    case TrafficKind::Hatchback:
      return {Shell({{0.2f, 0.8f, 1.85f, -1.8f},
                     {0.48f, 0.85f, 1.92f, -1.9f},
                     {0.76f, 0.84f, 1.8f, -1.88f, 0.28f},
                     {0.95f, 0.8f, 0.88f, -1.85f, 0.14f, 0.12f},
                     {1.4f, 0.66f, 0.2f, -1.45f, 0.12f},
                     {1.48f, 0, -0.2f, -1.1f}},
                    -0.55f, 0.2f),
              0.95f,
              1.4f,
              6.85f,
              0.31f,
              0.87f,
              {1.15f, -1.2f}};
    case TrafficKind::Saloon:
      return {Shell({{0.2f, 0.83f, 2.2f, -2.15f},
                     {0.48f, 0.88f, 2.28f, -2.28f},
                     {0.76f, 0.87f, 2.16f, -2.26f, 0.26f},
                     {0.92f, 0.85f, 1.35f, -2.2f},
                     {0.97f, 0.83f, 0.95f, -1.6f, 0.14f, 0.12f},
                     {1.38f, 0.68f, 0.25f, -1.0f, 0.12f},
                     {1.45f, 0, -0.1f, -0.7f}},
                    -0.35f, 0.16f),
              0.97f,
              1.38f,
              6.9f,
              0.32f,
              0.9f,
              {1.4f, -1.3f}};
    // The bed starts 2 cm behind the cab and ends level with the belt. A glassEnd of 6 means one
    // window a side.
    case TrafficKind::Pickup:
      return {Shell({{0.3f, 0.86f, 2.35f, -0.55f},
                     {0.6f, 0.9f, 2.43f, -0.55f},
                     {1.0f, 0.89f, 2.34f, -0.55f},
                     {1.14f, 0.86f, 1.15f, -0.55f, 0.14f, 0.1f},
                     {1.62f, 0.73f, 0.65f, -0.48f, 0.12f},
                     {1.7f, 0, 0.3f, -0.3f}},
                    -0.25f, 0.1f),
              1.14f,
              1.62f,
              6,
              0.37f,
              0.93f,
              {1.6f, -1.4f},
              {{-0.89f, 0.36f, -2.43f}, {0.89f, 1.14f, -0.57f}}};
    case TrafficKind::Minibus:
      return {Shell({{0.26f, 0.88f, 2.25f, -2.25f},
                     {0.55f, 0.92f, 2.33f, -2.33f},
                     {1.0f, 0.92f, 2.25f, -2.32f, 0.3f},
                     {1.24f, 0.9f, 1.95f, -2.3f, 0.2f, 0.12f},
                     {1.82f, 0.82f, 1.45f, -2.22f, 0.16f},
                     {1.98f, 0.72f, 1.2f, -2.1f},
                     {2.03f, 0, 0.8f, -1.8f}},
                    0.55f, 0.2f),
              1.24f,
              1.82f,
              6.9f,
              0.34f,
              0.94f,
              {1.35f, -1.4f}};
    // The cab's back is at 1.8 and the box begins at 1.65, which leaves a gap of 15 cm. The farm
    // lorry keeps the same gap.
    case TrafficKind::BoxLorry:
      return {LorryCab(3.8f, 3.2f),
              1.85f,
              2.6f,
              6,
              0.5f,
              1.21f,
              {2.6f, -1.8f},
              {{-1.25f, 1.1f, -3.8f}, {1.25f, 3.4f, 1.65f}}};
    case TrafficKind::FarmLorry:
      return {LorryCab(4, 2.85f),
              1.85f,
              2.6f,
              6,
              0.5f,
              1.21f,
              {2.8f, -1.3f, -2.5f},
              {{-1.25f, 1.1f, -4}, {1.25f, 2, 1.85f}}};
    // The coupling is half a metre ahead of the rear axle, so that both axles carry the trailer's
    // weight.
    case TrafficKind::Tractor:
      return {LorryCab(2.9f, 3.6f), 1.85f, 2.6f, 6, 0.5f, 1.21f, {1.7f, -2}, {}, -1.5f};
    case TrafficKind::SemiTrailer:
      break;
  }
  // The coupling is 1 m behind the front of the box. Hitched in line to the tractor's at -1.5, the
  // box begins at -0.5 in the tractor's frame, 1.4 m behind the cab.
  return {.wheelRadius = 0.5f,
          .reach = 1.21f,
          .axles = {-2.8f, -4},
          .load = {{-1.25f, 1.25f, -6}, {1.25f, 3.9f, 6}},
          .coupling = 5};
}

Bounds BoundsOf(const TrafficShape& shape) {
  Bounds bounds = shape.load;
  // Takes the box down to the ground and a little way behind the last axle. That decides the tail
  // on the tractor alone, at -2 - 0.8 = -2.8; the other kinds have bodies that reach further back.
  bounds.Include(Vec3(0, 0, shape.axles.back() - shape.wheelRadius * 1.6f));
  if (!shape.shell) return bounds;
  // Opposite corners of a level are enough, as the shell is symmetrical.
  for (const Shell::Level& level : shape.shell->Levels()) {
    bounds.Include(Vec3(level.halfWidth, level.y, level.front));
    bounds.Include(Vec3(-level.halfWidth, level.y, level.back));
  }
  return bounds;
}

void BuildCabin(MeshBuilder& kit, const TrafficShape& shape, const MaterialPtr& paint) {
  const Shell& shell = *shape.shell;
  const auto& levels = shell.Levels();
  // Stays 3 cm above the belt and 2 cm below the header, so that paint remains visible as a frame.
  auto glass = [&](float left, float right) {
    shell.Patch(kit, {left, right, shape.belt + 0.03f, shape.header - 0.02f}, 0.015f);
  };
  // The sill is the same paint darkened by a tint, so it follows the vehicle's colour without a
  // material of its own.
  shell.Patch(kit.Use(paint, Color::Grey(0.45f)), {-Shell::kBack, Shell::kBack, levels[0].y, levels[1].y});
  shell.Patch(kit.Tint(kWhite), {-Shell::kBack, Shell::kBack, levels[1].y, levels.back().y});
  kit.Use(Materials::Glossy(), kWindow).Mirrored([&] {
    // Half the windscreen, completed by mirroring. The gaps between the ranges, such as 5.94 to
    // 6.04, are the pillars.
    glass(0, 3.3f);
    glass(5, 5.94f);
    if (shape.glassEnd > 6) glass(6.04f, shape.glassEnd);
    // Lorries have no rear window.
    if (!shape.Heavy()) glass(8.8f, Shell::kBack);
    Vec3 size = shape.Heavy() ? Vec3(0.18f, 0.4f, 0.08f) : Vec3(0.17f, 0.11f, 0.07f);
    kit.Tint(kPlastic).Box(
        shell.At({Shell::kCornerEnd, shape.belt}) + Vec3(size.x * 0.6f, size.y * 0.6f, -0.1f), size);
  });
  // The grille begins 6 cm above the bumper and covers 70% of what is left up to the top of the
  // nose: 0.91 to about 1.57 m on a lorry.
  float bottom = levels[1].y + 0.06f;
  shell.Patch(kit.Use(Details()), {-1.05f, 1.05f, bottom, bottom + (levels[2].y - bottom) * 0.7f}, 0.012f,
              UvOf(Detail::Honeycomb));
}

void BuildLoad(MeshBuilder& kit, TrafficKind kind, const Bounds& load, const MaterialPtr& paint) {
  Vec3 center = load.Center(), size = load.Size();
  if (kind == TrafficKind::Pickup) {
    kit.Use(paint).Box(center, size, 0.06f);
    // A dark slab, 8 cm in from each edge, makes the solid block look like an open bed.
    kit.Use(Materials::Matte(), kPlastic)
        .Box({0, load.max.y, center.z}, {size.x - 0.16f, 0.04f, size.z - 0.16f});
  } else if (kind == TrafficKind::FarmLorry) {
    kit.Use(Materials::Matte(), Palette::kWood.Shaded(1.2f))
        .Box(center, size, 0.03f)
        .Tint(Palette::kWhitewash);
    for (float y : {-0.2f, 0.15f}) kit.Box(center + kUp * y, {size.x + 0.02f, 0.06f, size.z + 0.02f});
    // The cargo is centred 0.6 m above the middle of the boards, so its lower part is hidden in
    // them. With boards from 1.1 to 2 m it rises to 2.75 m.
    kit.Tint(Color::Hex(0x2C5E96)).Box(center + kUp * 0.6f, {size.x + 0.06f, 1.2f, size.z}, 0.42f);
  } else {
    kit.Use(Materials::Glossy(), kAluminium).Box(center, size, 0.05f).Tint(Palette::kSteel);
    // Three upright strips on the rear face, 1 cm clear of it so that they do not flicker.
    for (float x : {-0.5f, 0.f, 0.5f})
      Sticker(kit, {x, center.y, load.min.z - 0.01f}, -kForward, {0.04f, size.y - 0.2f}, {});
  }
}

void BuildBody(MeshBuilder& kit, TrafficKind kind, const TrafficShape& shape, const MaterialPtr& paint) {
  // Selected before any geometry, since BuildTrafficModel writes the colour to slot 0.
  kit.Use(paint);
  if (shape.shell) BuildCabin(kit, shape, paint);
  if (!shape.load.Empty()) BuildLoad(kit, kind, shape.load, paint);
  float tail = BoundsOf(shape).min.z;
  kit.Use(Materials::Matte(), kRubber);
  if (shape.Heavy()) {
    // The chassis runs from the tail to the front axle, or to z = 2 where that axle is further
    // back. It ends under the load, or 5 cm below the fifth wheel on a tractor.
    Block(kit, {-0.6f, 0.55f, tail + 0.05f},
          {0.6f, shape.load.Empty() ? kFifthWheelHeight - 0.05f : shape.load.min.y,
           std::max(shape.axles[0], 2.f)});
    // A bar across the tail, high enough to back the rear lamps, which PlanLamps puts at 0.95 m on
    // heavy vehicles.
    Block(kit, {-1.2f, 0.35f, tail}, {1.2f, 1.08f, tail + 0.06f});
  }
  if (!shape.shell) return;
  // Wheel arches, as dark discs behind the wheels.
  kit.Mirrored([&] {
    for (float z : shape.axles) {
      // The rear wheels of a lorry are beside the chassis, where there is no cab side to cut an
      // arch into.
      if (shape.Heavy() && z < 0) continue;
      std::vector<Vec3> arch;
      // The disc is a fifth larger than the wheel, so a dark rim shows round it. It sits 1.5 cm
      // inside the wheel's face and must still clear the shell: on the hatchback that is 0.855
      // against a half width of 0.85.
      for (Vec2 point : ArcPoints({z, shape.wheelRadius}, shape.wheelRadius * 1.2f, -12, 192, 7))
        arch.emplace_back(shape.reach - 0.015f, point.y, point.x);
      kit.Polygon(arch, kRight);
    }
  });
  if (shape.Heavy())
    kit.Use(Materials::Glossy(), kAluminium).Mirrored([&] {
      kit.Cylinder({0.88f, 0.72f, shape.axles[0] - 0.95f}, {0.88f, 0.72f, shape.axles[0] - 2.3f}, 0.3f, 0.3f,
                   7);
    });
}

// Modelled as a right wheel with its outer face at the origin and the tread reaching inwards by
// 0.7 of the radius. A side of -1 mirrors it for the left. The inner side has no face.
void BuildWheel(MeshBuilder& kit, float radius, float side) {
  kit.At(
      {}, {},
      [&] {
        LatheAcross(kit.Use(Materials::Matte(), kPlastic), {}, {{radius, -radius * 0.7f}, {radius, 0}}, 10);
        // Tyre wall, rim and hub are flat discs, each 8 mm further out than the last so that they
        // do not fight for depth.
        RoundSticker(kit, {}, kRight, radius, {}, 10);
        RoundSticker(kit.Tint(kAluminium), kRight * 0.008f, kRight, radius * 0.62f, {}, 10);
        RoundSticker(kit.Tint(Palette::kAsphalt), kRight * 0.016f, kRight, radius * 0.26f, {}, 5);
      },
      {side, 1, 1});
}

// Lists the lamps of one side. A semi-trailer has no shell and gets rear lamps only; the light
// kinds must have one, as their lamp height is taken from its nose.
LampPlan PlanLamps(const TrafficShape& shape, const Bounds& bounds) {
  LampPlan plan;
  float y = shape.Heavy() ? 0.95f : shape.shell->Levels()[2].y - 0.1f;
  if (shape.shell) {
    float height = shape.Heavy() ? 1.05f : y - 0.02f;
    auto lamp = [&](float s, Vec2 size) {
      return Lamp{shape.shell->At({s, height}, -0.005f), shape.shell->Normal({s, height}), size};
    };
    plan.lowBeam = {lamp(1.75f, shape.Heavy() ? Vec2(0.36f, 0.2f) : Vec2(0.28f, 0.13f))};
    plan.blinkers = {lamp(3.2f, {0.1f, 0.11f})};
  }
  float x = bounds.max.x - 0.2f;
  plan.blinkers.push_back({{x, y, bounds.min.z + 0.02f}, -kForward, {0.12f, 0.14f}});
  // The 0.19 m is half of each lamp's width, 0.06 + 0.13, so brake lamp and blinker touch without
  // overlapping.
  plan.brake = {{{x - 0.19f, y, bounds.min.z + 0.02f}, -kForward, {0.26f, 0.14f}}};
  return plan;
}

// Expects an index within kPaints; BuildTrafficModel brings it into range.
MaterialPtr PaintOf(int color) {
  MaterialPtr paint = Material::Make(Shading::Lit, Color::Hex(kPaints[color]));
  paint->Set("_Smoothness", 0.7f);
  return paint;
}

MeshRenderer& AddLivery(Object& root, const Parts& parts, const Bounds& load, size_t number) {
  // The sheets lie 1.2 cm outside the box and leave a margin of 10 cm all round. Adding max.x to
  // the centre is right only while the load is centred on x = 0.
  MeshRenderer& sides = parts.Add(root, "Livery", [&](MeshBuilder& kit) {
    for (float side : {-1.f, 1.f})
      Sticker(kit, load.Center() + kRight * side * (load.max.x + 0.012f), kRight * side,
              Vec2(load.Size().z, load.Size().y) - 0.2f, {0, 0, 1, 1});
  });
  // More colours than liveries simply wrap round: with four liveries, number 5 shows livery 1.
  number %= TrafficLiveries().size();
  sides.materials = {Parts("traffic").GetMaterial(fmt::format("Livery {}", number), [&] {
    return Material::Make(Shading::Lit, kWhite, TrafficLiveries()[number]);
  })};
  sides.castShadows = false;
  return sides;
}

// The painting is put off, and the lambda copies the pointer to the name but not its text, so pass
// a string literal.
TexturePtr Advertisement(const char* name, Color ground, Color ink, Color stripe) {
  return Texture::Lazy(512, 160,
                       [=] {
                         return Painter(512, 160, ground)
                             .Polygon({{0, 0}, {512, 0}, {512, 48}, {0, 22}}, ink)
                             .Polygon({{0, 28}, {512, 54}, {512, 64}, {0, 32}}, stripe)
                             .Text(name, {256, 104}, 72, ink, 440)
                             .Finish();
                       },
                       {.repeat = false});
}

}  // namespace

const std::vector<TexturePtr>& TrafficLiveries() {
  using namespace Palette;
  // Made once and kept. The position in the list is the livery's number, and the list must not be
  // empty, because AddLivery divides by its size.
  static const std::vector<TexturePtr> liveries{Advertisement("Café da Serra", kWhitewash, kWood, kRed),
                                                Advertisement("Guaraná Tupã", kGreen, kWhitewash, kAmber),
                                                Advertisement("Mudanças Zezé", kAmber, kCharcoal, kRed),
                                                Advertisement("Leite Malhada", kWhite, kBlue, kCane)};
  return liveries;
}

TrafficRig BuildTrafficModel(Object& root, TrafficKind kind, int color) {
  const TrafficShape shape = ShapeOf(kind);
  const Parts parts(fmt::format("traffic {}", static_cast<int>(kind)));
  // Any number will do: with eight colours, 11 and -3 both become 3. The remainder is taken first,
  // so that even the lowest int has an absolute value.
  color = std::abs(color % kTrafficColors);
  const MaterialPtr& paint =
      Parts("traffic").GetMaterial(fmt::format("Paint {}", color), [&] { return PaintOf(color); });
  TrafficRig rig{.wheelRadius = shape.wheelRadius, .bounds = BoundsOf(shape)};
  rig.body = &parts.Add(root, "Body", [&](MeshBuilder& kit) { BuildBody(kit, kind, shape, paint); });
  // The body is named after the kind and not the colour, so this copy's own paint has to be set
  // here.
  rig.body->materials[0] = paint;
  if (kind == TrafficKind::BoxLorry || kind == TrafficKind::SemiTrailer)
    rig.livery = &AddLivery(root, parts, shape.load, color);
  // Fills the wheel list front axle first, left before right. The centre is one radius up, so that
  // the tyre touches the ground.
  for (float z : shape.axles) {
    for (float side : {-1.f, 1.f}) {
      MeshRenderer& wheel = parts.Add(root, side < 0 ? "Wheel L" : "Wheel R",
                                      [&](MeshBuilder& kit) { BuildWheel(kit, shape.wheelRadius, side); },
                                      {side * shape.reach, shape.wheelRadius, z});
      wheel.castShadows = false;
      rig.wheels.push_back(&wheel.Owner());
    }
  }
  rig.lamps = AddLamps(parts, root, PlanLamps(shape, rig.bounds));
  // Tractor and semi-trailer use the same height, so their coupling points meet when both stand on
  // level ground.
  if (shape.coupling) rig.coupling = &root.AddChild("Coupling", {0, kFifthWheelHeight, *shape.coupling});
  return rig;
}

}  // namespace korvo
