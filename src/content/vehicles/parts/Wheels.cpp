/*
 * Spins tyres and rims from profiles, paints their textures and hangs them on the axles of a rig.
 * Models come from kWheels under a text key, so whatever a builder's result depends on has to be
 * in its key. The models have the standard radius and an outer face towards +X; AddAxles brings in
 * the real radius by scaling and the left side by mirroring.
 */
#include "content/vehicles/parts/Wheels.h"

#include <fmt/core.h>

#include "content/modelling/Materials.h"
#include "content/modelling/Painter.h"
#include "content/vehicles/parts/Finishes.h"
#include "content/vehicles/parts/RunningGear.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

constexpr float kRimRadius = 0.315f;  // m
constexpr float kTyreWidth = 0.30f, kTwinWidth = 0.60f;
constexpr int kTyreSegments = 18, kFarTyreSegments = 10, kRimSegments = 14;
constexpr float kFarDistance = 22;  // m

const Parts kWheels("wheels");

/// One pitch of the pattern: the tread fills the upper half and the wall the lower.
Picture TyrePicture() {
  constexpr Color kGroove = Color::Hex(0x0C0C0D);
  Painter tyre(64, 128, Color::Hex(0x2C2C2E));
  tyre.Rectangle({0, 64}, {64, 64}, Color::Hex(0x39393B));
  // Each zigzag stands at y - 2 at both x = 0 and x = 64, so one pitch joins the next without a
  // step.
  for (float y : {79.f, 96.f, 113.f})
    tyre.Stroke({{-16, y + 2}, {0, y - 2}, {16, y + 2}, {32, y - 2}, {48, y + 2}, {64, y - 2}}, 4, kGroove);
  for (float x : {16.f, 48.f})
    tyre.Stroke({{x, 56}, {x, 79}}, 6, kGroove).Stroke({{x, 115}, {x, 128}}, 6, kGroove);
  tyre.Rectangle({0, 12}, {64, 2}, Color::Hex(0x1C1C1E)).Rectangle({0, 40}, {64, 2}, Color::Hex(0x3A3A3D));
  return tyre.Finish();
}

MaterialPtr TyreMaterial() {
  MaterialPtr rubber = Material::Make(Shading::Vehicle, kWhite, Texture::Lazy(64, 128, TyrePicture));
  rubber->Set("_Smoothness", 0.12f);
  rubber->Set("_DirtLevel", 0.f);
  rubber->Set("_NivelPretinho", 0.f);
  return rubber;
}

/// The points of a profile are (radius, x, texture's v).
void SpinTyre(MeshBuilder& kit, const std::vector<Vec3>& profile, int segments) {
  // Every profile point becomes a ring whose last vertex repeats the place of the first, so that u
  // can run from 0 to 18. The number of pitches has to be whole for the picture to meet at that
  // seam.
  constexpr float kPitches = 18;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Outline turn = ArcPoints({}, 1, 0, 360, segments);
  for (size_t row = 0; row < profile.size(); ++row) {
    Vec3 point = profile[row];
    // The neighbours on both sides give the slope, and a quarter turn makes it the normal. That
    // points outwards only if the profile runs from the inner side (-X) to the outer one.
    Vec2 slope =
        Normalized(Vec2(profile[std::min(row + 1, profile.size() - 1)] - profile[row ? row - 1 : 0]));
    for (int i = 0; i <= segments; ++i) {
      // With 18 segments a ring has 19 vertices, so vertex 20 pairs with vertex 1. In the first
      // row `below` wraps round, but the test on `row` keeps it unused.
      auto at = static_cast<uint32_t>(vertices.size()), below = at - segments - 1;
      vertices.push_back(
          {{point.y, turn[i] * point.x}, {-slope.x, turn[i] * slope.y}, {kPitches * i / segments, point.z}});
      if (row > 0 && i > 0) indices.insert(indices.end(), {below - 1, below, at, below - 1, at, at - 1});
    }
  }
  kit.Add(vertices, indices);
}

const Model& TyreModel(bool dual, int segments) {
  return kWheels.Get(fmt::format("tyre {} {}", dual, segments), [&](MeshBuilder& kit) {
    constexpr float kTop = kStandardWheelRadius;
    float half = (dual ? kTwinWidth : kTyreWidth) / 2;
    // Starting at radius 0 closes the inner side with a disc. A twin is a single body too: between
    // its treads the profile only dips by 9 cm.
    std::vector<Vec3> profile{{0, -half, 0.05f}, {kTop - 0.04f, -half, 0.4f}, {kTop, 0.035f - half, 0.98f}};
    if (dual)
      profile.insert(profile.end(),
                     {{kTop, -0.045f, 0.52f}, {kTop - 0.09f, 0, 0.45f}, {kTop, 0.045f, 0.98f}});
    profile.insert(profile.end(), {{kTop, half - 0.04f, 0.52f},
                                   {kTop - 0.07f, half + 0.005f, 0.4f},
                                   {kRimRadius - 0.02f, half - 0.02f, 0.02f}});
    SpinTyre(kit.Use(kWheels.GetMaterial("Tyre", TyreMaterial)), profile, segments);
  });
}

/// A rim seen from the side, in greys that its colour multiplies.
Picture RimPicture(RimKind kind) {
  constexpr Color kHole = Color::Hex(0x111113);
  const Vec2 center(128);
  Painter rim(256, 256, Color::Grey(0.92f));
  rim.Arc(center, 112, 0, 360, 5, Color::Grey(0.62f));
  auto studs = [&](float radius, int count) {
    for (Vec2 stud : Circle(center, radius, count))
      rim.Ellipse(stud, Vec2(7), Color::Grey(0.3f)).Ellipse(stud, Vec2(4.5f), kWhite);
  };
  if (kind == RimKind::Spoked || kind == RimKind::Own) {
    int spokes = kind == RimKind::Own ? 5 : 6;
    rim.Ellipse(center, Vec2(100), kHole).Ellipse(center, Vec2(56), Color::Grey(0.85f));
    for (Vec2 end : Circle(center, 96, spokes))
      rim.Stroke({center, end}, 34, Color::Grey(0.85f)).Stroke({center, end}, 12, kWhite);
    studs(kind == RimKind::Own ? 42 : 100, spokes);
  } else {
    int holes = kind == RimKind::Steel ? 8 : kind == RimKind::Polished ? 10 : 20;
    for (int i = 0; i < holes; ++i) {
      // Steel gets slots 18 degrees long. The other arcs span 0.2 degrees, about a third of a
      // pixel at radius 89, so the stroke's width sets the size of their holes.
      float angle = 360.f * i / holes, length = kind == RimKind::Steel ? 9 : 0.1f;
      rim.Arc(center, 89, angle - length, angle + length, kind == RimKind::Alloy ? 14 : 21, kHole);
    }
    studs(60, 10);
  }
  return rim.Arc(center, 44, 0, 360, 4, Color::Grey(0.45f)).Finish();
}

MaterialPtr RimMaterial(RimKind kind) {
  bool bright = kind == RimKind::Polished || kind == RimKind::Alloy;
  // The painter runs later, so it holds its own copy of `kind`.
  MaterialPtr metal =
      Material::Make(Shading::Vehicle, kWhite, Texture::Lazy(256, 256, [kind] { return RimPicture(kind); }));
  metal->Set("_Metalic", bright ? 0.7f : 0.2f);
  metal->Set("_Smoothness", bright ? 0.8f : 0.5f);
  metal->Set("_DirtLevel", 0.f);
  return metal;
}

Outline RimProfile(RimKind kind, bool dual) {
  if (dual) return {{kRimRadius, 0.29f}, {0.28f, 0.28f}, {0.255f, 0.1f}, {0.17f, -0.02f}, {0, -0.02f}};
  float face = kind == RimKind::Spoked ? 0.11f : kind == RimKind::Own ? 0.13f : 0.17f;
  return {{kRimRadius, 0.14f}, {0.285f, 0.135f}, {0.265f, 0.07f}, {0.17f, face}, {0, face}};
}

}  // namespace

const Model& RimModel(RimKind kind, bool dual) {
  int style = static_cast<int>(kind);
  return kWheels.Get(fmt::format("rim {} {}", style, dual), [&](MeshBuilder& kit) {
    Outline profile = RimProfile(kind, dual);
    MeshBuilder disc;
    LatheAcross(disc, {}, profile, kRimSegments);
    Mesh mesh = *disc.Build().mesh;
    // Projects the picture along the axle: the middle gets 0.5, and the edge, 0.315 m out, reaches
    // 0 and 1.
    for (Vertex& vertex : mesh.vertices)
      vertex.uv = Vec2(vertex.position.z, vertex.position.y) / (2 * kRimRadius) + 0.5f;
    kit.Use(kWheels.GetMaterial(fmt::format("Rim {}", style), [&] { return RimMaterial(kind); }))
        .Add(mesh.vertices, mesh.slots[0]);

    // A twin's face lies deep, so its hub is longer: it ends at -0.02 + 0.2 + 0.01 = 0.19, still
    // behind the rim's edge at 0.29.
    float face = profile.back().y, hub = dual ? 0.2f : kind == RimKind::Own ? 0.015f : 0.05f;
    bool bright = kind != RimKind::Steel && kind != RimKind::Spoked;
    kit.Use(Materials::Metal(), bright ? Finishes::kAluminium : Color::Hex(0x55585E));
    LatheAcross(kit, {}, {{0.105f, face}, {0.08f, face + hub}, {0, face + hub + 0.01f}}, 8);
  });
}

void AddAxles(VehicleRig& rig, const std::vector<AxleDesign>& axles, RimKind rims, float radius,
              float halfWidth) {
  float scale = radius / kStandardWheelRadius;
  for (const AxleDesign& design : axles) {
    size_t number = rig.axles.size() + 1;
    AxleRig& axle = rig.axles.emplace_back(
        AxleRig{design, &rig.frame->AddChild(fmt::format("Eixo {}", number), {0, 0, -design.offset})});
    axle.radius = radius;
    axle.width = (design.dual ? kTwinWidth : kTyreWidth) * scale;
    for (int right : {0, 1}) {
      std::string label = fmt::format("{}{}", number, right ? 'R' : 'L');
      float side = right ? 1 : -1;
      WheelRig& wheel = axle.wheels[right];
      // The mount sits in the middle of the tyre's width: with a `halfWidth` of 1 and a single
      // tyre 0.3 wide it is at 0.85, and the outer wall at 1.
      wheel.mount = &axle.object->AddChild(
          "Mount " + label, {side * ((design.dual ? kHeavyReach : halfWidth) - axle.width / 2), radius, 0});
      wheel.wheel = &wheel.mount->AddChild("rodas " + label);
      wheel.wheel->SetLocalScale(Vec3(scale));

      auto tyre = [&](int segments) {
        // The extra field for the side keeps this key apart from TyreModel's, which is in the same
        // kWheels. The left tyre has mirrored vertices, while both rims share one mesh and the
        // left one's object is flipped.
        return kWheels.Get(fmt::format("tyre {} {} {}", design.dual, segments, right), [&](MeshBuilder& kit) {
          kit.Add(TyreModel(design.dual, segments), Compose({}, {}, {side, 1, 1}));
        });
      };
      tyre(kTyreSegments).AddTo(*wheel.wheel).details = {{kFarDistance, tyre(kFarTyreSegments).mesh}};
      wheel.rim = &RimModel(rims, design.dual).AddTo(wheel.wheel->AddChild("Rim"));
      wheel.rim->Owner().SetLocalScale({side, 1, 1});
      wheel.rim->castShadows = false;
    }
  }
}

}  // namespace korvo
