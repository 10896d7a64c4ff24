/*
 * Turns a LampPlan, which holds only the right side's lamps, into housings, lenses and named
 * points for both sides. Housings go into the caller's mesh with the material it has selected,
 * while AddLamps gives each group of lenses its own renderer, so that a group can be lit
 * separately. A lamp's zero height selects the round shape in lens and housing alike.
 */
#include "content/vehicles/parts/Lamps.h"

#include "content/vehicles/parts/Finishes.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

using Finishes::Detail;

constexpr float kProud = 0.03f;  // m that a lens stands out from its seat

// `name` is the key under which AddLamps caches the glass material, so glasses with different
// glows need different names.
struct Glass {
  const char* name;
  Color tint, glow;
};
constexpr Glass kClearGlass{"Clear lamp", kWhite, Color::Hex(0xFFF6DC)};
constexpr Glass kRedGlass{"Red lamp", Color::Hex(0xC01C16), Color::Hex(0xFF1E10)};
constexpr Glass kAmberGlass{"Amber lamp", Color::Hex(0xD9800F), Color::Hex(0xFFA81E)};

void BuildLens(MeshBuilder& kit, const Lamp& lamp, bool headlamp) {
  Vec3 face = lamp.position + Normalized(lamp.facing) * kProud;
  if (lamp.size.y == 0)
    RoundSticker(kit, face, lamp.facing, lamp.size.x / 2, UvOf(headlamp ? Detail::RoundLamp : Detail::Lens));
  else
    Sticker(kit, face, lamp.facing, lamp.size, UvOf(headlamp ? Detail::BlockLamp : Detail::Lens));
}

}  // namespace

// Works inwards or downwards from the outer end: blinker, two brake lamps, reversing lamp. Side by
// side from x 1.2 with width 0.2, the centres lie at 1.1, 0.9, 0.7 and 0.5.
void LampPlan::AddTailLamps(Vec3 corner, Vec2 lampSize, bool stacked) {
  Vec3 step = stacked ? Vec3(0, -lampSize.y, 0) : Vec3(-lampSize.x, 0, 0);
  Vec3 at = corner - Vec3(lampSize.x / 2, 0, 0);
  for (auto* group : {&blinkers, &brake, &brake, &reverse}) {
    group->push_back({at, -kForward, lampSize});
    at += step;
  }
}

void LampPlan::AddSideMarkers(Vec3 front, float back) {
  // BuildLens adds kProud again, so the face ends up 8 mm outside front.x.
  for (float z : Spaced(front.z, back, 1.6f))
    markers.push_back({{front.x - kProud + 0.008f, front.y, z}, kRight, {0.11f, 0.045f}});
}

void BuildLampHousings(MeshBuilder& kit, const std::vector<Lamp>& lamps) {
  // The housing ends 5 mm behind the lens, which keeps the two surfaces from flickering through
  // each other.
  constexpr float kFront = kProud - 0.005f, kDepth = 0.12f;
  kit.Mirrored([&] {
    for (const Lamp& lamp : lamps) {
      kit.At(lamp.position, LookRotation(lamp.facing), [&] {
        float radius = lamp.size.x / 2 + 0.022f;
        if (lamp.size.y == 0)
          kit.Cylinder({0, 0, -kDepth}, {0, 0, kFront}, radius * 0.8f, radius, 12);
        else
          kit.Extrude(RoundedRectangle({}, lamp.size + 0.04f, 0.025f, 1), -kDepth, kFront);
      });
    }
  });
}

Pair<Object*> AddLampPoints(Object& frame, const std::string& name, const Lamp& lamp) {
  auto point = [&](const char* mark, Vec3 side) {
    Vec3 along(0, 0, Sign(lamp.facing.z));
    return &frame.AddChild(name + mark, lamp.position * side + along * (3 * kProud), LookRotation(along));
  };
  return {point(" L", {-1, 1, 1}), point(" R", {1, 1, 1})};
}

LampRig AddLamps(const Parts& parts, Object& frame, const LampPlan& plan) {
  // An empty group gives null. The mesh is cached by owner and group name, so vehicles with the
  // same owner must have the same plan.
  auto group = [&](const char* name, const std::vector<Lamp>& lamps, const Glass& glass,
                   std::vector<float> sides = {-1, 1}) -> MeshRenderer* {
    if (lamps.empty()) return nullptr;
    MeshRenderer& renderer = parts.Add(frame, name, [&](MeshBuilder& kit) {
      kit.Use(Parts("lamps").GetMaterial(glass.name, [&] { return Finishes::LampGlass(glass.glow); }),
              glass.tint);
      // Clear glass is recognised by its address, so `glass` must stay a reference. Facing decides
      // the rest: reversing lamps are clear too, but look backwards and get the plain lens
      // picture.
      for (float side : sides)
        for (const Lamp& lamp : lamps)
          kit.At({}, {}, [&] { BuildLens(kit, lamp, &glass == &kClearGlass && lamp.facing.z > 0); },
                 {side, 1, 1});
    });
    renderer.castShadows = false;
    return &renderer;
  };
  // The points call back() on the brake and blinker lists, so both need at least one lamp; without
  // reversing lamps their points stay null.
  return {
      .lowBeam = group("Low beams", plan.lowBeam, kClearGlass),
      .highBeam = group("High beams", plan.highBeam, kClearGlass),
      .brake = group("Brake lamps", plan.brake, kRedGlass),
      .reverse = group("Reversing lamps", plan.reverse, kClearGlass),
      .blinkers = {group("Left blinkers", plan.blinkers, kAmberGlass, {-1}),
                   group("Right blinkers", plan.blinkers, kAmberGlass, {1})},
      .extra = group("Marker lamps", plan.markers, kAmberGlass),
      .brakePoints = AddLampPoints(frame, "Freio", plan.brake.back()),
      .reversePoints =
          plan.reverse.empty() ? Pair<Object*>{} : AddLampPoints(frame, "Re", plan.reverse.back()),
      .blinkerPoints = AddLampPoints(frame, "Seta", plan.blinkers.back()),
  };
}

}  // namespace korvo
