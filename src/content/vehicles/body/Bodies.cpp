/*
 * Turns a kind of body into its measurements and then into meshes, doors, a solid and loads. BedOf
 * gives the Bed, which the caller may adjust before handing it to AddBody. AddBody shares one
 * paint material between body and doors, records both for repainting, and adds a hidden model for
 * each cargo that the body can show.
 */
#include "content/vehicles/body/Bodies.h"

#include "content/vehicles/body/BodyShapes.h"
#include "content/vehicles/cargo/Cargo.h"
#include "content/vehicles/parts/Finishes.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

constexpr float kDoorSwing = 115;  // degrees

/// Paint first, so that it is slot 0, then the trim.
void BuildPainted(MeshBuilder& kit, const MaterialPtr& material, const Bed& bed,
                  const std::function<void(MeshBuilder& paint, MeshBuilder& trim)>& build) {
  // Two builders let the shape code switch between paint and trim as it likes, while the paint
  // still goes in first. WrapBody is applied to the paint alone.
  MeshBuilder paint, trim;
  build(paint.Use(material), trim);
  kit.Add(WrapBody(paint.Build(), bed)).Add(trim.Build());
}

// Both leaves come from one shape, mirrored by a scale of -1 in x, and so does the hinge. The
// swing changes sign as well: 115 degrees for the left leaf, -115 for the right.
Pair<DoorRig> AddLoadDoors(VehicleRig& rig, const Parts& parts, const Bed& bed, const MaterialPtr& material) {
  auto door = [&](const char* name, float side) {
    MeshRenderer& leaf = parts.Add(
        *rig.frame, name,
        [&](MeshBuilder& kit) {
          kit.At({}, {},
                 [&] {
                   BuildPainted(kit, material, bed,
                                [&](auto& paint, auto& trim) { BuildLoadDoor(paint, trim, bed); });
                 },
                 {side, 1, 1});
        },
        LoadDoorHinge(bed) * Vec3(side, 1, 1));
    rig.bodyPaint.renderers.push_back(&leaf);
    return DoorRig{&leaf.Owner(), -side * kDoorSwing};
  };
  return {door("Left door", -1), door("Right door", 1)};
}

/// The part of the bed that a load may fill.
Hold HoldOf(const Bed& bed) {
  // The hold stands on the floor, centred along the bed. A heavy box is 2 * 1.28 - 0.2 = 2.36 m
  // wide inside, a van's 2 * 0.87 - 0.2 - 0.3 = 1.24 m.
  Hold hold{{0, bed.floor, bed.Middle()}, {2 * bed.halfWidth - 0.2f, bed.wall, bed.Length() - 0.3f}};
  hold.bulk = bed.kind == BodyKind::Tipper || bed.kind == BodyKind::Grain;
  hold.roofed = bed.kind == BodyKind::Box || bed.kind == BodyKind::VanBox;
  if (bed.kind == BodyKind::Tipper) hold.size += Vec3(-0.03f, 0, 0.14f);
  if (bed.kind == BodyKind::Grain) hold.size += Vec3(0.08f, 0, 0.18f);
  if (bed.kind == BodyKind::PickupBed || bed.kind == BodyKind::VanBox) hold.size.x -= 0.3f;
  // Shift and cut together take the whole neck off the front of the hold and 0.4 m off its back.
  if (bed.kind == BodyKind::Lowboy) {
    hold.floor.z -= kLowboyNeck / 2 - 0.2f;
    hold.size.z -= kLowboyNeck + 0.4f;
  }
  return hold;
}

}  // namespace

Bed BedOf(BodyKind kind, float front, float back, bool onTrailer) {
  float floor = onTrailer ? 1.44f : 1.34f;
  auto heavy = [&](float wall) { return Bed{kind, front, back, floor, 1.28f, wall, floor - 0.17f}; };
  switch (kind) {
    case BodyKind::PickupBed:
      return {kind, front, back, 0.88f, 0.99f, 0.46f, 0.44f};
    case BodyKind::VanBox:
      return {kind, front, back, 0.56f, 0.87f, 1.33f, 0.28f};
    case BodyKind::Box:
      return heavy(onTrailer ? 2.6f : 2.2f);
    case BodyKind::Cattle:
      return heavy(1.9f);
    case BodyKind::Tipper:
      return heavy(onTrailer ? 1.6f : 1.3f);
    case BodyKind::Grain:
      return heavy(1.7f);
    case BodyKind::Tank:
      return heavy(2);
    case BodyKind::Stakes:
      return heavy(2.3f);
    case BodyKind::Lowboy:
      // The wall is as high as the drop, so floor plus wall comes to the undropped floor plus 4
      // cm, whatever the drop is.
      return {
          kind, front, back, floor - kLowboyDrop + 0.04f, 1.36f, kLowboyDrop, floor - kLowboyDrop - 0.18f};
    // A dolly also ends up here, though BuildTrailerUnit never gives it a body.
    default:
      return heavy(0.66f);
  }
}

void AddBody(VehicleRig& rig, const Parts& parts, const Bed& bed, const Livery& livery,
             Pair<DoorRig>* doors) {
  bool shiny = bed.kind == BodyKind::PickupBed || bed.kind == BodyKind::VanBox || bed.kind == BodyKind::Tank;
  const MaterialPtr& material = parts.GetMaterial("Body paint", [&] {
    return Finishes::Paint(livery.paint, BodyLivery(bed, livery), shiny ? 0.75f : 0.4f);
  });
  MeshRenderer& body = parts.Add(*rig.frame, "Body", [&](MeshBuilder& kit) {
    BuildPainted(kit, material, bed,
                 [&](auto& paint, auto& trim) { BuildBodyShape(paint, trim, bed, livery); });
  });
  // This replaces the whole record, so it must come before AddLoadDoors, which appends its leaves
  // to the renderers.
  rig.bodyPaint = {{&body}, livery.paint, material->GetTexture("_BaseTexture")};
  bool closed = bed.kind == BodyKind::Box || bed.kind == BodyKind::VanBox;
  if (closed) {
    Pair<DoorRig> made = AddLoadDoors(rig, parts, bed, material);
    if (doors) *doors = made;
  }
  // The box starts no lower than 0.45 m: a van's hem at 0.28 is raised to that.
  rig.solids.push_back(
      {{-bed.halfWidth, std::max(bed.hem, 0.45f), bed.back}, {bed.halfWidth, bed.Top(), bed.front}});

  if (closed && !doors) return;  // nobody could ever see the load
  Object& load = rig.frame->AddChild("Carga");
  for (CargaEnum model : CargoShownBy(bed.kind)) {
    Object& object =
        parts.Add(load, CargoName(model), [&](MeshBuilder& kit) { BuildCargo(kit, model, HoldOf(bed)); })
            .Owner();
    // Each load starts hidden and is listed in `rig.cargo` with its model, so that it can be found
    // and shown later.
    object.SetActive(false);
    rig.cargo.push_back({model, &object});
  }
}

}  // namespace korvo
