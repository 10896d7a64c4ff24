/*
 * Builds a truck, from pickup to tractor, out of its design and the shape of its cab. Parts are
 * modelled in a frame whose z is 0 at the first axle, with axle offsets and the tail measured
 * backwards from there; FrameOffset shifts that frame so that the root lies midway between bumper
 * and tail. BuildTruckModel fills one TruckRig step by step: frame and axles, cab, body, fittings,
 * lamps, points and solids. Later steps read what earlier ones stored, above all `rig.frame`. The
 * bed and the tank bay are worked out afresh by whoever needs them, from the same functions, so
 * that chassis, body and lamps agree.
 */
#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/body/Bodies.h"
#include "content/vehicles/cab/Cab.h"
#include "content/vehicles/parts/Finishes.h"
#include "content/vehicles/parts/RunningGear.h"
#include "content/vehicles/parts/Wheels.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBatch.h"

namespace korvo {
namespace {

using namespace Finishes;

constexpr float kRailTop = 1.04f;  // m
constexpr float kTailLampHeight = 0.98f;
constexpr float kWheelClearance = 0.72f;  // m from an axle to anything beside it

/// The first axle's z in the root's frame.
float FrameOffset(const TruckDesign& design) { return (design.tail - ShapeOf(design.cab).bumper.front) / 2; }

// With twin steering the second axle steers too, so the rear ones begin at index 2. The design
// must have that many axles.
float FirstRearAxle(const TruckDesign& design) { return design.axles[design.TwinSteer() ? 2 : 1].offset; }

Bed TruckBed(const TruckDesign& design, const CabShape& shape) {
  // The gap behind the cab is 1 cm on a light truck; a heavy one keeps 24 cm, where the exhaust
  // stack stands.
  Bed bed = BedOf(design.body, shape.Back() - (design.IsLight() ? 0.01f : 0.24f), -design.tail, false);
  bed.axle = -design.axles.back().offset;
  return bed;
}

/// The free stretch of the frame between the wheels: its front and its back.
Vec2 TankBay(const TruckDesign& design, const CabShape& shape) {
  // With the cab's back at -0.6 and the rear axle at 3.6, the bay runs from -0.72 to -2.88, which
  // is 2.16 m. TankLength then gives a tractor 1.8 m and another heavy truck 1.1 m.
  float front = design.TwinSteer() ? -design.axles[1].offset - kWheelClearance : shape.Back() - 0.12f;
  return {front, kWheelClearance - FirstRearAxle(design)};
}

float TankLength(const TruckDesign& design, Vec2 bay) {
  return std::min(bay.x - bay.y, design.IsTractor() ? 1.8f : 1.1f);
}

void BuildTanks(MeshBuilder& kit, const TruckDesign& design, const CabShape& shape) {
  if (design.IsLight())
    return Block(kit.Use(Materials::Matte(), kPlastic),
                 {-0.4f, shape.wheelRadius * 0.7f, shape.Back() - 0.4f}, {0.4f, 0.55f, shape.Back()}, 0.04f);
  BuildSaddleTanks(kit, design, shape.bonnet.has_value());
}

void BuildExhaust(MeshBuilder& kit, const TruckDesign& design, const CabShape& shape) {
  auto pipe = [&](const std::vector<Vec3>& path, float radius) {
    kit.Use(Materials::Chrome(), kBrightwork).Tube(path, radius, 8);
    // The last two points give the direction of the mouth, so a path needs at least two. The black
    // disc sits 2 mm beyond the end, to look like the hollow of the pipe.
    Vec3 way = Normalized(path.back() - path[path.size() - 2]);
    RoundSticker(kit.Use(Materials::Matte(), kBlack), path.back() + way * 0.002f, way, radius * 0.85f, {}, 8);
  };
  if (design.IsLight())
    return pipe({{0.5f, shape.wheelRadius, 0.7f - design.tail},
                 {0.55f, shape.wheelRadius - 0.03f, -0.1f - design.tail}},
                0.035f);
  float z = shape.Back() - 0.12f, top = shape.Roof() + 0.12f;
  if (design.cab == CabKind::Highroof) top -= 0.2f;
  auto stack = [&] {
    float x = shape.Waist().halfWidth - 0.14f;
    pipe({{0.5f, kRailTop, z},
          {x - 0.1f, kRailTop + 0.06f, z},
          {x, kRailTop + 0.25f, z},
          {x, top - 0.14f, z},
          {x + 0.03f, top, z - 0.03f},
          {x + 0.12f, top + 0.1f, z - 0.1f}},
         0.055f);
    kit.Use(Materials::Metal(), kAluminium).Cylinder({x, 1.45f, z}, {x, 2.25f, z}, 0.095f, 0.095f, 8);
  };
  // Only a tractor with chrome trim has a stack on both sides; otherwise there is one, at positive
  // x.
  if (design.chromeTrim && design.IsTractor())
    kit.Mirrored(stack);
  else
    stack();
}

/// The catwalk and the coiled air lines behind a tractor's cab.
void BuildTractorDeck(MeshBuilder& kit, const TruckDesign& design, const CabShape& shape) {
  // FifthWheelOf answers in the root's frame, while this mesh is built in the model's, hence the
  // subtraction.
  float pin = FifthWheelOf(design).z - FrameOffset(design), back = shape.Back();
  BuildFifthWheel(kit, pin);
  Block(kit.Use(Materials::Metal(), Palette::kSteel), {-0.52f, kRailTop, pin + 0.8f},
        {0.52f, kRailTop + 0.03f, back - 0.1f});
  float x = -0.3f;
  for (Color color : {Palette::kRed, Palette::kAmber, Palette::kBlue}) {
    kit.Use(Materials::Glossy(), color)
        .Tube({{x, 1.95f, back},
               {x, 1.85f, back - 0.14f},
               {x + 0.04f, 1.4f, back - 0.22f},
               {x + 0.1f, 1.2f, back - 0.3f},
               {x + 0.16f, kRailTop, back - 0.5f}},
              0.022f, 4);
    x += 0.22f;
  }
}

void BuildChassis(MeshBuilder& kit, const CabJob& job) {
  const TruckDesign& design = job.design;
  // A light truck gets nothing but its number plate here: the frame, mudguards, side guards and
  // tail below are for heavy ones.
  if (design.IsLight()) {
    Sticker(kit.Use(job.signs),
            {0, design.body == BodyKind::VanBox ? 0.45f : 0.59f,
             -design.tail - (design.body == BodyKind::VanBox ? 0.095f : 0.145f)},
            -kForward, {0.36f, 0.115f}, UvOf(Sign::Plate));
    return;
  }
  BuildFrame(kit, 0.8f, 0.05f - design.tail, kRailTop, design.axles);
  BuildMudguards(kit, design.axles, design.IsTractor() ? design.cabLivery.paint : kPlastic);
  if (design.IsTractor()) {
    BuildTractorDeck(kit, design, job.shape);
  } else {
    Bed bed = TruckBed(design, job.shape);
    Vec2 bay = TankBay(design, job.shape);
    // Fills the gap between the rails and the underside of the bed, which is 1.17 - 1.04 = 0.13 m
    // for the heavy bodies of BedOf.
    Block(kit.Use(Materials::Matte(), kIron), {-0.46f, kRailTop, bed.back + 0.1f},
          {0.46f, bed.hem, bed.front - 0.1f});
    // The guards begin 0.1 m behind the tank and end where the rear wheels need their room.
    BuildSideGuards(kit, bay.x - TankLength(design, bay) - 0.1f, bay.y, bed.hem);
  }
  BuildTail(kit, -design.tail, kTailLampHeight, !design.IsTractor(), job.signs);
}

// The tube and its lamps are both placed from this point, so moving it moves the whole bar.
Vec3 LightBarSeat(const CabShape& shape) {
  return shape.body.At({0, shape.header + 0.22f}) + Vec3(0, 0.08f, 0.07f);
}

std::vector<Lamp> LightBarLamps(const CabShape& shape) {
  std::vector<Lamp> lamps;
  for (float x : {0.17f, 0.51f, 0.85f})
    lamps.push_back({LightBarSeat(shape) + Vec3(x, 0.12f, 0.04f), kForward, {0.19f, 0}});
  return lamps;
}

void BuildLightBar(MeshBuilder& kit, const CabShape& shape) {
  Vec3 seat = LightBarSeat(shape);
  kit.Use(Materials::Chrome(), kBrightwork).Mirrored([&] {
    kit.Tube({seat, seat + Vec3(0.95f, 0, 0), seat + Vec3(1.06f, -0.02f, -0.12f),
              seat + Vec3(1.02f, -0.08f, -0.42f)},
             0.028f);
  });
  BuildLampHousings(kit, LightBarLamps(shape));
}

LampPlan PlanLamps(const TruckDesign& design, const CabShape& shape) {
  // A copy, because the shape is shared with the other users of this cab and must not gain one
  // truck's extra lamps.
  LampPlan plan = shape.lamps;
  if (design.equipment.lightBar) std::ranges::copy(LightBarLamps(shape), std::back_inserter(plan.highBeam));
  Bed bed = TruckBed(design, shape);
  if (design.IsLight()) {
    plan.AddTailLamps({bed.halfWidth - 0.015f, bed.floor + (design.body == BodyKind::VanBox ? 0.5f : 0.33f),
                       bed.back + 0.02f},
                      {0.11f, 0.1f}, true);
    plan.AddSideMarkers({bed.halfWidth, bed.hem + 0.26f, bed.front - 0.15f}, bed.back + 0.2f);
    return plan;
  }
  PlanTailLamps(plan, -design.tail, kTailLampHeight);
  // A tractor has no body for the markers to sit on; the bed worked out above goes unused for it.
  if (!design.IsTractor())
    plan.AddSideMarkers({bed.halfWidth + 0.02f, bed.hem - 0.02f, bed.front - 0.3f}, bed.back + 0.3f);
  return plan;
}

/// Turns the beacon's reflector round its lamp while the lens flashes, a turn to each flash.
class TurningReflector : public Component {
 public:
  Ref<MeshRenderer> beacon;

 protected:
  void OnFrame() override {
    // The beacon may be gone, or have fewer materials than BuildBeacon gives it.
    if (!beacon || beacon->materials.size() <= kLensSlot) return;
    // The lens's own mode tells whether the beacon is on. When it is off the reflector stops at
    // its present angle.
    if (beacon->materials[kLensSlot]->GetFloat("_Mode") <= 0) return;
    // Scaled by the frame's time, so the speed doesn't depend on the frame rate. At 1.5 flashes a
    // second, a frame of 20 ms would turn it by 360 * 1.5 * 0.02 = 10.8 degrees.
    float turn = 360 * Material::kFlashesPerSecond * Time::Delta();
    Owner().SetLocalRotation(Owner().LocalRotation() * Euler(0, turn, 0));
  }

 private:
  // Must match the order in which BuildBeacon uses its materials.
  static constexpr size_t kLensSlot = 1;  // after the base
};

void BuildBeacon(MeshBuilder& kit) {
  // The base has to come first, so that the lens takes slot 1, where TurningReflector looks for
  // it.
  kit.Use(Materials::Matte(), kPlastic).Cylinder({0, -0.08f, 0}, {0, 0.04f, 0}, 0.12f, 0.11f);
  MaterialPtr lens = Material::Make(Shading::Lit, Color::Hex(0xF08A12));
  lens->Set("_Smoothness", 0.85f);
  lens->Set("_EmissionColor", Color::Hex(0xFFA01E));
  kit.Use(lens).Lathe({{0.1f, 0.04f}, {0.09f, 0.17f}, {0.06f, 0.21f}, {0, 0.22f}}, 10);
}

/// The mirror behind the lamp, whose turning shows from every side that the beacon is on.
void BuildReflector(MeshBuilder& kit) {
  // The radii are 3 to 4 mm larger than the lens has at the same heights, so the mirror lies just
  // outside it and isn't hidden by it.
  kit.Use(Materials::Chrome()).Lathe({{0.103f, 0.04f}, {0.094f, 0.17f}}, 4, 110, 250);
}

void AddFittings(TruckRig& rig, const CabJob& job) {
  const TruckDesign& design = job.design;
  const CabShape& shape = job.shape;
  auto add = [&](const char* name, const Parts::Build& build, Vec3 at = {}) {
    return &job.parts.Add(*rig.frame, name, build, at).Owner();
  };
  add("Chassis", [&](MeshBuilder& kit) { BuildChassis(kit, job); });
  rig.tanks = add("Tanks", [&](MeshBuilder& kit) { BuildTanks(kit, design, shape); });
  rig.exhaust = add("Exhaust", [&](MeshBuilder& kit) { BuildExhaust(kit, design, shape); });
  if (design.equipment.lightBar)
    rig.lightBar = add("Light bar", [&](MeshBuilder& kit) { BuildLightBar(kit, shape); });
  if (design.equipment.siren) {
    rig.beacon = add("Giroflex", BuildBeacon, {0, shape.Roof(), shape.body.Levels().back().front - 0.1f});
    // A child of the beacon at its very centre, so that turning it about its own Y axis carries
    // the mirror round the lamp. The beacon must therefore be added first.
    auto& reflector = job.parts.Add(*rig.beacon, "Reflector", BuildReflector).Owner().Add<TurningReflector>();
    reflector.beacon = rig.beacon->Get<MeshRenderer>();
  }
  if (design.IsLight())
    AddMudFlap(rig, job.parts, {0, shape.wheelRadius + 0.08f, 0.2f - design.tail}, {1.4f, 0.24f}, job.signs);
  else if (!design.IsTractor())
    AddGuardFlap(rig, job.parts, -design.tail, job.signs);
  else
    AddMudFlap(rig, job.parts, {0, 0.86f, 0.06f - design.tail}, {2.4f, 0.6f}, job.signs);
}

void AddPoints(TruckRig& rig, const TruckDesign& design, const CabShape& shape) {
  Object& root = *rig.root;
  // The shape's measures are in the model's frame. Points hung on the root need this offset; those
  // hung on `rig.frame` do not.
  Vec3 offset = rig.frame->LocalPosition(), eye = shape.Eye() + offset;
  // Each cab shape must list at least one low beam and one high beam, since front() is taken of
  // both. The light bar's lamps are not among them, as they join only the copy made by PlanLamps.
  const Lamp& lamp = shape.lamps.lowBeam.front();
  rig.headlight = &rig.frame->AddChild("Headlight", {0, lamp.position.y + 0.1f, shape.bumper.front + 0.1f},
                                       Euler(4, 0, 0));
  rig.lowBeamPoints = AddLampPoints(*rig.frame, "Farol", lamp);
  rig.highBeamPoints = AddLampPoints(*rig.frame, "Farol Alto", shape.lamps.highBeam.front());
  Object& cameras = root.AddChild("CameraPos");
  rig.insideCamera = &cameras.AddChild("1", eye);
  rig.outsideCamera = &cameras.AddChild("2", {0, shape.header, 0});
  rig.doorPoint = &root.AddChild("Door point", {-shape.Waist().halfWidth - 0.8f, 1, eye.z});
  rig.doorPoint->tag = "EnterExitPoint";
  if (design.IsTractor()) rig.hitch = &root.AddChild("Fifth wheel", FifthWheelOf(design));
}

void AddSolids(TruckRig& rig, const TruckDesign& design, const CabShape& shape) {
  float side = shape.Waist().halfWidth, bottom = shape.bumper.bottom + 0.08f;
  float reach = design.IsLight() ? side : kHeavyReach;
  // Put in front of the boxes that the body and fittings may have added already, so the chassis is
  // the first solid on every truck.
  rig.solids.insert(rig.solids.begin(),
                    {{-reach, bottom, -design.tail}, {reach, kRailTop, shape.bumper.front}});
  // The cab is two boxes that meet at the belt: the lower reaches forward to the bumper, the upper
  // only to the front of the waist, which leaves the space above a bonnet free.
  rig.solids.push_back({{-side, bottom, shape.Back()}, {side, shape.belt, shape.bumper.front}});
  rig.solids.push_back({{-side, shape.belt, shape.Back()}, {side, shape.Roof(), shape.Waist().front}});

  MeasureRig(rig);
}

}  // namespace

void BuildSaddleTanks(MeshBuilder& kit, const TruckDesign& design, bool round) {
  Vec2 bay = TankBay(design, ShapeOf(design.cab));
  // The tank fills the bay from its front, so any room to spare is left behind it. A bay from
  // -0.72 to -2.88 on a tractor puts the tank from -0.72 to -2.52.
  float back = bay.x - TankLength(design, bay);
  Outline section =
      round ? Circle({0.88f, 0.72f}, 0.31f, 12) : RoundedRectangle({0.86f, 0.7f}, {0.7f, 0.6f}, 0.14f);
  kit.Mirrored([&] {
    kit.Use(Materials::Metal(), design.chromeTrim ? kBrightwork : kAluminium)
        .Extrude(section, back, bay.x, 0.04f);
    kit.Use(Materials::Matte(), kIron)
        .Cylinder({1, 0.95f, bay.x - 0.4f}, {1.05f, 1.05f, bay.x - 0.4f}, 0.05f, 0.05f, 6);
    // Straps 6 cm wide; the negative inset makes them 8 mm larger than the tank all round, so that
    // they show. They take the iron chosen for the filler neck just above, so the order matters.
    for (float z : {bay.x - 0.2f, back + 0.2f}) kit.Extrude(Inset(section, -0.008f), z - 0.03f, z + 0.03f);
  });
}

// In the root's frame. With more than two axles the pin sits 0.35 m behind the first rear axle,
// otherwise 0.45 m ahead of it: with a frame offset of 2 and that axle at 3.6, z is -1.95 or
// -1.15.
Vec3 FifthWheelOf(const TruckDesign& design) {
  float ahead = design.axles.size() > 2 ? -0.35f : 0.45f;  // of the driven axle
  return {0, kFifthWheelHeight, FrameOffset(design) - FirstRearAxle(design) + ahead};
}

TruckRig BuildTruckModel(Object& root, const TruckDesign& design) {
  const CabShape& shape = ShapeOf(design.cab);
  const Parts parts("truck " + design.id);
  const CabJob job{design, shape, parts, parts.GetMaterial("Signs", [&] {
                     return Signs(design.make, design.model, design.index);
                   })};
  TruckRig rig;
  rig.root = &root;
  rig.frame = &root.AddChild("Model", {0, 0, FrameOffset(design)});
  AddAxles(rig, design.axles, design.rims, shape.wheelRadius, shape.wheelReach);
  AddCabExterior(rig, job);
  AddCabInterior(rig, job);
  // Without the doors option AddBody receives null: a closed body still gets its doors, but they
  // are not recorded in the rig and no cargo is built.
  if (!design.IsTractor())
    AddBody(rig, parts, TruckBed(design, shape), design.bodyLivery,
            design.equipment.doors ? &rig.doors : nullptr);
  AddFittings(rig, job);
  rig.lamps = AddLamps(parts, *rig.frame, PlanLamps(design, shape));
  AddPoints(rig, design, shape);
  AddSolids(rig, design, shape);
  root.Add<RenderBatch>();
  return rig;
}

}  // namespace korvo
