/*
 * Builds a trailer as a chain of units, each modelled in a frame whose z is 0 at the kingpin and
 * negative towards the tail; axle, tail and coupling offsets are measured backwards and so enter
 * with a minus sign. BuildTrailerUnit gathers the derived sizes in a UnitJob for the mesh
 * builders, then adds lamps, solids and hitch to the rig. BuildTrailerModel puts the first unit on
 * the caller's root and sets the others behind it, kingpin on coupling.
 */
#include <fmt/core.h>

#include "content/modelling/Materials.h"
#include "content/vehicles/body/Bodies.h"
#include "content/vehicles/parts/Finishes.h"
#include "content/vehicles/parts/RunningGear.h"
#include "content/vehicles/parts/Wheels.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBatch.h"

namespace korvo {
namespace {

using namespace Finishes;

constexpr float kNose = 1.0f;            // m of body ahead of the kingpin
constexpr float kDrawbarHeight = 0.78f;  // m
constexpr float kLowRailTop = 1.04f;     // m, under a fifth wheel
constexpr float kSmallWheelRadius = 0.42f;

struct UnitJob {
  const TrailerDesign& design;
  const TrailerUnitDesign& unit;
  Bed bed;
  MaterialPtr signs;

  bool IsDolly() const { return unit.body == BodyKind::Dolly; }
  bool IsLowboy() const { return unit.body == BodyKind::Lowboy; }
  /// Its frame runs on behind the body, to carry the next unit's kingpin.
  bool CarriesKingpin() const { return unit.coupling && (IsDolly() || *unit.coupling > unit.tail); }
  // The z where the unit ends: the body's tail or 0.75 m behind the last axle, whichever is
  // farther back. A tail of 7 with the last axle at 8 gives -8.75. There must be at least one
  // axle.
  float End() const { return -std::max(unit.tail, unit.axles.back().offset + 0.75f); }
  float LampHeight() const { return IsLowboy() ? 0.82f : CarriesKingpin() ? 0.92f : 1.12f; }
};

void BuildDollyFrame(MeshBuilder& kit, const UnitJob& job) {
  float front = 0.65f - job.unit.axles.front().offset;
  BuildFrame(kit, front, job.End() + 0.05f, kLowRailTop, job.unit.axles);
  kit.Mirrored([&] {
    kit.Beam({0.02f, kDrawbarHeight, -0.1f}, {0.42f, kDrawbarHeight + 0.08f, front}, {0.09f, 0.12f});
  });
  kit.Cylinder({0, kDrawbarHeight - 0.04f, 0}, {0, kDrawbarHeight + 0.04f, 0}, 0.13f, 0.13f, 8);
}

void BuildSemiFrame(MeshBuilder& kit, const UnitJob& job) {
  const Bed& bed = job.bed;
  // Both are z values: `wheels` is the front edge of the space the wheels need, `bay` the front of
  // the free side behind the legs.
  float wheels = 0.72f - job.unit.axles.front().offset, bay = -kLegsBehindKingpin - 0.3f;
  kit.Use(Materials::Matte(), kIron).Box({0, kFifthWheelHeight + 0.05f, -0.1f}, {1.3f, 0.09f, 1.8f});
  kit.Cylinder({0, kFifthWheelHeight - 0.08f, 0}, {0, kFifthWheelHeight + 0.02f, 0}, 0.04f, 0.04f, 6);
  // A lowboy has one central beam and leaves here, without rails, kitchen box or side guards.
  if (job.IsLowboy())
    return Block(kit, {-0.55f, 0.45f, bed.back + 0.2f}, {0.55f, bed.hem + 0.01f, bay + 0.4f});
  BuildFrame(kit, -2, job.End() + 0.05f, kLowRailTop, job.unit.axles);
  kit.Mirrored([&] {
    kit.ExtrudeSide({{0.6f, bed.floor - 0.1f},
                     {bed.back + 0.1f, bed.floor - 0.1f},
                     {bed.back + 0.1f, kLowRailTop},
                     {-2, kLowRailTop},
                     {-1.6f, kFifthWheelHeight + 0.02f},
                     {0.6f, kFifthWheelHeight + 0.02f}},
                    0.38f, 0.46f);
    Block(kit, {0.62f, 0.62f, -kLegsBehindKingpin - 0.07f},
          {0.76f, bed.floor - 0.1f, 0.07f - kLegsBehindKingpin});
  });
  kit.Box({0, 1, -kLegsBehindKingpin}, {1.3f, 0.08f, 0.08f});
  // The box needs more than 2 m clear. It moves `bay` back by 1.2, so at least 0.8 m remains for
  // the guards: with `bay` at -3 and `wheels` at -6 they start at -4.2.
  if (wheels + 2 < bay) {
    // The driver's kitchen box.
    kit.Use(Materials::Glossy(), job.design.livery.paint).Mirrored([&] {
      Block(kit, {0.6f, 0.55f, bay - 1.1f}, {1.24f, bed.hem, bay}, 0.03f);
    });
    kit.Use(Materials::Metal(), kAluminium).Mirrored([&] {
      kit.Box({1.245f, 1.05f, bay - 0.55f}, {0.02f, 0.05f, 0.2f});
    });
    bay -= 1.2f;
  }
  BuildSideGuards(kit, bay, wheels, bed.hem);
}

void BuildWarningSign(MeshBuilder& kit, const Bed& bed) {
  const Vec2 size(1.6f, 0.47f);
  Vec3 center(0, bed.floor + 0.9f, bed.back - 0.04f);
  kit.Use(Materials::Matte(), kIron).Box(center, {size, 0.06f});
  // The plate reaches 0.03 m from its centre, so the sticker stands 6 mm proud and the two faces
  // don't coincide.
  Sticker(kit.Use(Details()), center - kForward * 0.036f, -kForward, size, UvOf(Detail::LongVehicle));
}

void BuildChassis(MeshBuilder& kit, const UnitJob& job) {
  if (job.IsDolly())
    BuildDollyFrame(kit, job);
  else
    BuildSemiFrame(kit, job);
  if (job.CarriesKingpin()) BuildFifthWheel(kit, -*job.unit.coupling);
  if (!job.IsLowboy()) BuildMudguards(kit, job.unit.axles, kPlastic);
  BodyKind body = job.unit.body;
  bool flatBack = body == BodyKind::Box || body == BodyKind::Grain || body == BodyKind::Tipper;
  if (flatBack && !job.unit.coupling) BuildWarningSign(kit, job.bed);
  BuildTail(kit, job.End(), job.LampHeight(), !job.unit.coupling, job.signs);
}

void BuildLegs(MeshBuilder& kit) {
  kit.Use(Materials::Metal(), Color::Hex(0x6A6E75)).Mirrored([&] {
    kit.Box({0.69f, 0.48f, 0}, {0.1f, 0.9f, 0.1f}).Box({0.69f, 0.025f, 0}, {0.26f, 0.05f, 0.3f});
  });
}

}  // namespace

// In the unit's root frame. The body runs from kNose to -tail around the kingpin, and this puts
// the root midway along it: with a tail of 9 the kingpin is 4 m ahead, and the body spans 5 to -5.
Vec3 KingpinOf(const TrailerUnitDesign& unit) {
  return {0, unit.body == BodyKind::Dolly ? kDrawbarHeight : kFifthWheelHeight, (unit.tail - kNose) / 2};
}

// The height comes from the next unit's kingpin, so that the two meet level. The unit must have a
// coupling and a successor, or value() or at() throws.
Vec3 CouplingOf(const TrailerDesign& design, size_t unit) {
  const TrailerUnitDesign& towing = design.units.at(unit);
  return {0, KingpinOf(design.units.at(unit + 1)).y, KingpinOf(towing).z - towing.coupling.value()};
}

namespace {

/// One unit of a trailer, on a root of its own.
TrailerUnitRig BuildTrailerUnit(Object& root, const TrailerDesign& design, size_t index) {
  const TrailerUnitDesign& unit = design.units.at(index);
  const Parts parts(fmt::format("trailer {} {}", design.id, index));
  const UnitJob job{design, unit, BedOf(unit.body, kNose, -unit.tail, true),
                    Parts("trailer " + design.id).GetMaterial("Signs", [&] {
                      return Signs("Carretel", design.name, 100 + design.index);
                    })};
  TrailerUnitRig rig;
  rig.root = &root;
  rig.frame = &root.AddChild("Model", Flat(KingpinOf(unit)));
  rig.kingpin = &root.AddChild("Kingpin", KingpinOf(unit));
  if (unit.coupling) rig.hitch = &root.AddChild("Coupling", CouplingOf(design, index));
  AddAxles(rig, unit.axles, design.rims, job.IsLowboy() ? kSmallWheelRadius : kStandardWheelRadius,
           kHeavyReach);
  parts.Add(*rig.frame, "Chassis", [&](MeshBuilder& kit) { BuildChassis(kit, job); });
  if (index == 0)
    rig.legs = &parts.Add(*rig.frame, "pezinho", BuildLegs, {0, 0, -kLegsBehindKingpin}).Owner();

  LampPlan lamps;
  PlanTailLamps(lamps, job.End(), job.LampHeight());
  if (!job.IsDolly()) {
    AddBody(rig, parts, job.bed, design.livery);
    bool railed = unit.body == BodyKind::Tank || unit.body == BodyKind::Stakes;
    lamps.AddSideMarkers({railed ? 0.56f : job.bed.halfWidth + 0.02f, job.bed.hem + (railed ? 0.04f : -0.02f),
                          job.IsLowboy() ? -2.4f : 0.6f},
                         job.bed.back + 0.3f);
  }
  rig.lamps = AddLamps(parts, *rig.frame, lamps);
  if (!unit.coupling) AddGuardFlap(rig, parts, job.End(), job.signs);

  // Nothing solid may hang low where a tractor reverses under the nose.
  float wheels = job.IsDolly() ? 0.65f - unit.axles.front().offset : -kLegsBehindKingpin;
  // Runs before the running gear's box is added below, since that one has to stay low. Lifting the
  // bottom of a low deck's box could carry it past the top, so 0.4 m of height is kept.
  for (Bounds& solid : rig.solids) {
    solid.min.y = kFifthWheelHeight + 0.08f;
    solid.max.y = std::max(solid.max.y, solid.min.y + 0.4f);
  }
  // Where the next unit's nose rests on this frame, the box stops at the rails to leave it room.
  rig.solids.push_back(
      {{-kHeavyReach, 0.55f, job.End()},
       {kHeavyReach, job.CarriesKingpin() ? kLowRailTop : kFifthWheelHeight + 0.08f, wheels}});
  MeasureRig(rig);
  return rig;
}

/// The name of the root of a unit other than the first.
std::string FollowerName(const TrailerUnitDesign& unit) {
  return unit.body == BodyKind::Dolly ? "Dolly" : "Rear";
}

}  // namespace

TrailerRig BuildTrailerModel(Object& root, const TrailerDesign& design) {
  TrailerRig rig{{BuildTrailerUnit(root, design, 0)}};
  Vec3 origin;
  for (size_t i = 1; i < design.units.size(); ++i) {
    // The followers are all children of the first root, so the steps add up. Each lays the next
    // kingpin on the coupling: with tails of 9 and 7 and the coupling at 10, z is (4 - 10) - 3 =
    // -9. The heights cancel out, so y stays 0.
    origin += CouplingOf(design, i - 1) - KingpinOf(design.units[i]);
    rig.units.push_back(BuildTrailerUnit(root.AddChild(FollowerName(design.units[i]), origin), design, i));
  }
  // A batch of its own for each unit, since the units swing apart.
  for (const TrailerUnitRig& unit : rig.units) unit.root->Add<RenderBatch>();
  return rig;
}

}  // namespace korvo
