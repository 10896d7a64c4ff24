// The instruments are modelled round the driver's eye, at a truck's size, and scaled to fit smaller cabs.
#include "content/modelling/Materials.h"
#include "content/vehicles/cab/Cab.h"
#include "content/vehicles/parts/Finishes.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

using namespace Finishes;

constexpr float kWall = 0.04f;         // m
constexpr float kSeenWithin = 35;      // m
constexpr float kCushionDrop = 0.74f;  // m under the eye
constexpr float kDialRadius = 0.074f, kDialOffset = 0.128f;
const Pose kCluster{{0, -0.395f, 0.72f}, Euler(20, 0, 0)};
const Pose kConsole{{0.47f, -0.46f, 0.66f}, Euler(16, 18, 0)};
const Pose kColumn{{0, -0.39f, 0.5f}, Euler(34, 0, 0)};
const Vec3 kComputerScreen{-0.09f, 0.075f, -0.004f}, kFuelScreen{0, -0.04f, -0.004f};

struct Upholstery {
  Color lining, dash, panel, seat;
};

Upholstery UpholsteryOf(const TruckDesign& design, const CabShape& shape) {
  if (design.cab == CabKind::Classic)
    return {Color::Hex(0xDDD2B8), Color::Hex(0x504A44), design.cabLivery.paint, Color::Hex(0x8A4B2A)};
  if (shape.bonnet)
    return {Color::Hex(0xCDBFA6), Color::Hex(0x4A3D34), Color::Hex(0x8B5E36), Color::Hex(0x7A3B30)};
  if (design.cab == CabKind::Highroof)
    return {Color::Hex(0xD8D2C6), Color::Hex(0x484C55), Color::Hex(0xB7A385), Color::Hex(0x6B5644)};
  return {Color::Hex(0xC8CACC), Color::Hex(0x50555E), Color::Hex(0x858C96), Color::Hex(0x465468)};
}

void BuildSeat(MeshBuilder& kit, const Upholstery& cloth) {
  kit.Use(Materials::Matte(), cloth.seat)
      .Box({0, -kCushionDrop - 0.06f, 0.12f}, {0.52f, 0.15f, 0.54f}, 0.05f);
  kit.At({0, -kCushionDrop, -0.14f}, Euler(-9, 0, 0), [&] {
    kit.Box({0, 0.3f, 0}, {0.52f, 0.64f, 0.13f}, 0.05f).Box({0, 0.7f, -0.02f}, {0.27f, 0.19f, 0.1f}, 0.04f);
    Sticker(kit.Tint(cloth.seat.Shaded(1.35f)), {0, 0.3f, 0.068f}, kForward, {0.24f, 0.5f}, {});
  });
  kit.Tint(kPlastic).Box({0, -kCushionDrop - 0.22f, 0.1f}, {0.4f, 0.2f, 0.42f});
}

void BuildRoom(MeshBuilder& kit, const CabShape& shape, const Upholstery& cloth) {
  Shell room = shape.body.Above(shape.belt, shape.floor);
  kit.Use(Materials::Matte(), cloth.lining);
  AroundWindows(shape, shape.ceiling, [&](Shell::Area area) { shape.body.Lining(kit, area, kWall); });
  kit.Polygon(room.Path(-9, 9, shape.ceiling, -kWall), -kUp);
  room.Lining(kit.Tint(cloth.dash.Shaded(1.3f)), {-Shell::kBack, Shell::kBack, shape.floor, shape.belt},
              kWall);
  kit.Tint(kRubber).Polygon(room.Path(-9, 9, shape.floor, -0.01f), kUp);

  Vec3 eye = shape.Eye();
  float side = shape.Waist().halfWidth - kWall;
  std::vector<Vec3> shelf = room.Path(-Shell::kCornerEnd, Shell::kCornerEnd, shape.belt - 0.012f, -0.02f);
  float shelfEnd = std::min(eye.z + 0.84f * shape.cockpit, shelf[0].z - 0.01f);
  shelf.insert(shelf.end(), {{side, shelf[0].y, shelfEnd}, {-side, shelf[0].y, shelfEnd}});
  kit.Tint(cloth.dash).Polygon(shelf, kUp);

  Vec3 brow = room.At({0, shape.header}) + Vec3(0, 0, -0.26f);
  kit.Mirrored([&] {
    Block(kit.Tint(cloth.dash), {side - 0.08f, shape.belt - 0.32f, eye.z - 0.1f},
          {side, shape.belt - 0.25f, eye.z + 0.5f}, 0.025f);
    Block(kit.Tint(cloth.panel), {side - 0.02f, shape.belt - 0.2f, eye.z - 0.15f},
          {side, shape.belt - 0.08f, eye.z + 0.7f});
    Block(kit.Tint(kAluminium), {side - 0.04f, shape.belt - 0.16f, eye.z + 0.42f},
          {side, shape.belt - 0.125f, eye.z + 0.55f});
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
  for (float x : Spaced(-reach, reach, 0.085f)) {
    Vec3 top = shape.body.At(shape.body.Front(x, shape.header)) + Vec3(0, 0.01f, -0.075f);
    kit.Use(Materials::Matte(), cloth.seat.Shaded(1.4f))
        .Polygon({top + Vec3(-0.045f, 0, 0), top + Vec3(-0.045f, -0.035f, 0), top + Vec3(0, -0.055f, 0),
                  top + Vec3(0.045f, -0.035f, 0), top + Vec3(0.045f, 0, 0)},
                 -kForward);
    RoundSticker(kit.Tint(Color::Hex(0xF0D890)), top + Vec3(0, -0.061f, 0), -kForward, 0.008f, {}, 5);
  }
}

void BuildCluster(MeshBuilder& kit, const Upholstery& cloth) {
  auto ring = [](Vec2 size, float z) {
    std::vector<Vec3> points;
    for (Vec2 point : RoundedRectangle({}, size, size.y * 0.36f, 3))
      points.emplace_back(point, z - std::max(0.f, point.y) * 0.2f * (z < 0));
    return points;
  };
  kit.Use(Materials::Matte(), cloth.dash)
      .Loft({ring({0.5f, 0.19f}, 0.002f), ring({0.52f, 0.205f}, -0.03f), ring({0.56f, 0.235f}, -0.03f),
             ring({0.58f, 0.22f}, 0.1f), ring({0.5f, 0.06f}, 0.24f)},
            false);
  kit.Tint(kRubber).Polygon(ring({0.51f, 0.2f}, 0), -kForward);
  for (float side : {-1.f, 1.f}) {
    Vec3 center(side * kDialOffset, 0, -0.003f);
    RoundSticker(kit.Use(Dials()), center, -kForward, kDialRadius,
                 UvOf(side < 0 ? Detail::Speedometer : Detail::Tachometer), 20);
    kit.Use(Materials::Metal(), kAluminium).At(center, Euler(-90, 0, 0), [&] {
      kit.Lathe({{kDialRadius + 0.007f, 0}, {kDialRadius, 0.005f}}, 20);
    });
  }
  Sticker(kit.Use(Materials::Matte(), Color::Hex(0x0A1A20)), kFuelScreen + Vec3(0, 0, 0.002f), -kForward,
          {0.1f, 0.06f}, {});
}

void BuildConsole(MeshBuilder& kit, const Upholstery& cloth) {
  kit.Use(Materials::Matte(), cloth.dash)
      .Extrude(RoundedRectangle({0, -0.04f}, {0.45f, 0.42f}, 0.05f), 0.004f, 0.24f, 0.012f);
  kit.Use(Materials::Glossy(), cloth.panel)
      .Extrude(RoundedRectangle({0, -0.02f}, {0.4f, 0.33f}, 0.03f), 0, 0.01f);
  Sticker(kit.Use(Materials::Matte(), Color::Hex(0x0A1A20)), kComputerScreen + Vec3(0, 0, 0.002f), -kForward,
          {0.22f, 0.12f}, {});
  Sticker(kit.Use(Details()), {0.125f, 0.075f, -0.002f}, -kForward, {0.11f, 0.12f}, UvOf(Detail::Vent));
  Sticker(kit.Use(Dials()), {0, -0.085f, -0.002f}, -kForward, {0.34f, 0.16f}, UvOf(Detail::Switches));
}

/// `left` and `right` are the doors' distances from the eye.
void BuildDashboard(MeshBuilder& kit, const Upholstery& cloth, float left, float right) {
  kit.Use(Materials::Matte(), cloth.dash)
      .ExtrudeSide(
          {{0.9f, -0.39f}, {0.8f, -0.4f}, {0.755f, -0.43f}, {0.74f, -0.48f}, {0.75f, -0.74f}, {0.9f, -0.95f}},
          left, right);
  Block(kit.Use(Materials::Glossy(), cloth.panel), {left, -0.6f, 0.732f}, {right, -0.485f, 0.76f});
  for (float x : {left + 0.1f, right - 0.1f})
    Sticker(kit.Use(Details()), {x, -0.542f, 0.729f}, -kForward, {0.13f, 0.09f}, UvOf(Detail::Vent));
  kit.Use(Materials::Matte(), cloth.dash.Shaded(1.2f))
      .Box({right - 0.4f, -0.68f, 0.75f}, {0.42f, 0.13f, 0.04f}, 0.015f);
  kit.At(kCluster.position, kCluster.rotation, [&] { BuildCluster(kit, cloth); });
  kit.At(kConsole.position, kConsole.rotation, [&] { BuildConsole(kit, cloth); });
  kit.Use(Materials::Matte(), kPlastic).At(kColumn.position, kColumn.rotation, [&] {
    kit.Cylinder({0, -0.03f, 0.04f}, {0, -0.03f, 0.4f}, 0.045f, 0.06f, 8);
    kit.Mirrored([&] { kit.Cylinder({0.04f, -0.04f, 0.11f}, {0.19f, -0.04f, 0.08f}, 0.008f, 0.012f, 5); });
  });
  const Vec3 knob(0.4f, -0.62f, 0.36f);
  kit.Cylinder({0.44f, -1.1f, 0.48f}, {0.425f, -0.9f, 0.43f}, 0.09f, 0.02f, 6)
      .Ellipsoid(knob, Vec3(0.035f), 6);
  kit.Use(Materials::Chrome()).Cylinder({0.425f, -0.9f, 0.43f}, knob, 0.01f, 0.01f, 5);
}

void BuildSteeringWheel(MeshBuilder& kit, bool classic) {
  constexpr float kRadius = 0.225f;
  kit.Use(Materials::Glossy(), classic ? Color::Hex(0xE4DAC0) : kPlastic).At({}, Euler(90, 0, 0), [&] {
    kit.creaseAngle = 80;
    kit.Lathe(ArcPoints({kRadius, 0}, classic ? 0.014f : 0.018f, 0, 360, 6), 22);
  });
  kit.creaseAngle = 40;
  kit.Use(classic ? Materials::Metal() : Materials::Matte(), classic ? kAluminium : kPlastic);
  for (Vec2 end : ArcPoints({}, kRadius, 192, 348, classic ? 2 : 3))
    kit.Beam({0, -0.03f, 0.035f}, {end, 0}, {0.014f, 0.034f});
  kit.Use(Materials::Matte(), kPlastic)
      .Extrude(RoundedRectangle({0, -0.03f}, {classic ? 0.11f : 0.17f, 0.11f}, 0.05f), -0.005f, 0.05f,
               0.012f);
  RoundSticker(kit.Use(Materials::Metal(), kAluminium), {0, -0.03f, -0.007f}, -kForward, 0.022f, {});
}

MeshRenderer& Indoors(MeshRenderer& renderer) {
  renderer.castShadows = false;
  renderer.drawDistance = kSeenWithin;
  return renderer;
}

void AddInstruments(CabRig& cab, Object& cockpit) {
  const Parts instruments("instruments");
  Object& cluster = cockpit.AddChild("Cluster", kCluster.position, kCluster.rotation);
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
    return GaugeRig{&Indoors(needle).Owner(), fullScale, kDialSweep / 2, -kDialSweep / 2};
  };
  cab.speedometer = gauge(-kDialOffset, kSpeedometerScale);
  cab.tachometer = gauge(kDialOffset, kTachometerScale);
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
    arrow.Owner().SetActive(false);
  }
  cab.fuelScreen = &cluster.AddChild("Fuel screen", kFuelScreen);
  cab.computerScreen = &cockpit.AddChild("Console", kConsole.position, kConsole.rotation)
                            .AddChild("Computer screen", kComputerScreen);
}

}  // namespace

void AddCabInterior(TruckRig& rig, const CabJob& job) {
  const CabShape& shape = job.shape;
  Upholstery cloth = UpholsteryOf(job.design, shape);
  Vec3 eye = shape.Eye(), scale(shape.cockpit);
  // Unlike the instruments it is drawn at any distance, or the far wall would vanish behind the glass.
  job.parts
      .Add(*rig.frame, "Interior",
           [&](MeshBuilder& kit) {
             float side = shape.Waist().halfWidth - kWall;
             BuildRoom(kit, shape, cloth);
             if (shape.bonnet) BuildPelmet(kit, shape, cloth);
             kit.Mirrored([&] {
               kit.At(
                   eye, {}, [&] { BuildSeat(kit, cloth); }, scale);
             });
             kit.At(
                 eye, {},
                 [&] { BuildDashboard(kit, cloth, (-side - eye.x) / scale.x, (side - eye.x) / scale.x); },
                 scale);
           })
      .castShadows = false;

  Object& cockpit = rig.frame->AddChild("Cockpit", eye);
  cockpit.SetLocalScale(scale);
  AddInstruments(rig.cab, cockpit);
  rig.cab.steeringWheel = &cockpit.AddChild("Column", kColumn.position, kColumn.rotation).AddChild("Volante");
  Indoors(job.parts.Add(*rig.cab.steeringWheel, "Steering wheel", [&](MeshBuilder& kit) {
    BuildSteeringWheel(kit, job.design.cab == CabKind::Classic);
  }));
  rig.cab.cabinLamp = &rig.frame->AddChild("Cabin lamp", {0, shape.ceiling - 0.15f, eye.z + 0.1f});
  rig.cab.passengerSeat =
      &rig.frame->AddChild("Passenger seat", {-eye.x, eye.y - kCushionDrop * shape.cockpit, eye.z});

  rig.cab.rainGlass = &Indoors(job.parts.Add(*rig.frame, "Glass", [&](MeshBuilder& kit) {
    MaterialPtr drops = Material::Make(Shading::RainGlass);
    drops->blend = Blend::Alpha;
    drops->Set("_NivelDaChuva", 1.f);
    shape.body.Lining(kit.Use(drops), shape.Windscreen(), 0.012f,
                      {0, 0, 2 * shape.Waist().halfWidth, shape.header - shape.belt});
  }));
  rig.cab.rainGlass->Owner().SetActive(false);
}

}  // namespace korvo
