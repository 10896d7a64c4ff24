/*
 * Builds a person as a tree of jointed parts and moves it by turning the joints. Each part is
 * modelled about its own joint, so a rotation there bends the limb and carries along everything
 * below it. A clip turns its time into a phase, a function makes a Posture from that phase, and
 * Apply writes the Posture to the Skeleton. The meshes depend only on the look, which is why KeyOf
 * has to cover all of it.
 */
#include "content/world/Figure.h"

#include <fmt/core.h>

#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/parts/Parts.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animation.h"

namespace korvo {
namespace {

// These lengths both shape the meshes and place the joints. Thigh and shin add up to the hip
// height, which puts the soles on the origin when the legs are straight.
constexpr float kThigh = 0.44f, kShin = 0.48f, kUpperArm = 0.29f, kForearm = 0.27f;  // m
constexpr float kHipHeight = kThigh + kShin;

/// Each level is (y, half width, half depth, z).
void BuildLimb(MeshBuilder& kit, Color color, const std::vector<Vec4>& levels, int segments = 6) {
  std::vector<std::vector<Vec3>> rings;
  for (Vec4 level : levels) {
    auto& ring = rings.emplace_back();
    for (Vec2 point : Circle({}, 1, segments))
      ring.emplace_back(point.x * level.y, level.x, level.w + point.y * level.z);
  }
  kit.creaseAngle = 75;
  kit.Use(Materials::Matte(), color).Loft(rings);
}

void BuildTrunk(MeshBuilder& kit, const FigureLook& look) {
  // The belly moves forwards as the girth grows: 1.4 gives 0.04 m. The levels from 0.42 up ignore
  // the girth, so the shoulders still fit the arms.
  float girth = look.girth, belly = (girth - 1) * 0.1f;
  BuildLimb(
      kit, look.trousers,
      {{-0.1f, 0.15f, 0.09f, 0}, {0, 0.185f, 0.125f, 0}, {0.09f, 0.165f * girth, 0.115f * girth, belly / 2}},
      8);
  // A belt in the colour of the shoes. It stands out from the trousers and shirt and hides the
  // seam between them, at 0.09 to 0.1.
  BuildLimb(kit, look.shoes,
            {{0.07f, 0.175f * girth, 0.125f * girth, belly / 2},
             {0.11f, 0.175f * girth, 0.127f * girth, belly / 2}},
            8);
  BuildLimb(kit, look.shirt,
            {{0.1f, 0.165f * girth, 0.118f * girth, belly / 2},
             {0.25f, 0.175f * girth, 0.128f * girth, belly},
             {0.42f, 0.2f, 0.135f, 0.005f},
             {0.52f, 0.21f, 0.095f, 0},
             {0.57f, 0.06f, 0.06f, 0}},
            8);
}

void BuildHeadwear(MeshBuilder& kit, const FigureLook& look) {
  using enum FigureLook::Head;
  // The hair is there under every hat. Its centre lies behind that of the head, which leaves the
  // face free.
  kit.Tint(look.hair).Ellipsoid({0, 0.175f, -0.018f}, {0.104f, 0.108f, 0.108f}, 8);
  kit.Tint(look.hat);
  if (look.head == LongHair) kit.Tint(look.hair).Ellipsoid({0, 0.06f, -0.06f}, {0.115f, 0.19f, 0.085f}, 6);
  if (look.head == StrawHat)
    kit.Lathe({{0, 0.215f}, {0.23f, 0.225f}, {0.112f, 0.24f}, {0.095f, 0.33f}, {0, 0.32f}}, 10);
  if (look.head == Cap)
    kit.Lathe({{0.122f, 0.2f}, {0.1f, 0.27f}, {0, 0.3f}}, 8)
        .Ellipsoid({0, 0.21f, 0.11f}, {0.09f, 0.012f, 0.1f}, 6);
  if (look.head != Nightcap) return;
  kit.Cylinder({0, 0.23f, 0}, {0, 0.46f, -0.1f}, 0.11f, 0.01f, 8);
  kit.Tint(look.hair)
      .Cylinder({0, 0.2f, -0.005f}, {0, 0.255f, -0.01f}, 0.125f, 0.125f, 8)
      .Ellipsoid({0, 0.46f, -0.1f}, Vec3(0.04f), 6);
}

void BuildHead(MeshBuilder& kit, const FigureLook& look) {
  kit.Use(Materials::Matte(), look.skin).Cylinder({0, -0.03f, 0}, {0, 0.08f, 0.005f}, 0.052f, 0.048f, 6);
  kit.Ellipsoid({0, 0.145f, 0.01f}, {0.095f, 0.122f, 0.105f}, 8)
      .Cylinder({0, 0.115f, 0.112f}, {0, 0.165f, 0.105f}, 0.022f, 0.004f, 4);
  kit.Tint(Palette::kCharcoal).Mirrored([&] {
    RoundSticker(kit, {0.038f, 0.16f, 0.1f}, {0.4f, 0, 1}, 0.012f, {}, 6);
  });
  if (look.beard) kit.Tint(look.hair).Ellipsoid({0, 0.04f, 0.065f}, {0.088f, 0.085f, 0.07f}, 6);
  BuildHeadwear(kit, look);
}

void BuildUpperArm(MeshBuilder& kit, const FigureLook& look) {
  // A long sleeve runs 2 cm past the elbow, into the forearm. A short one ends at -0.17, and the
  // narrower bare arm starts 1 cm up inside it.
  BuildLimb(kit, look.shirt,
            {{0.045f, 0.025f, 0.03f, 0},
             {0, 0.06f, 0.066f, 0},
             {look.longSleeves ? -kUpperArm - 0.02f : -0.17f, 0.052f, 0.058f, 0}});
  if (!look.longSleeves)
    BuildLimb(kit, look.skin, {{-0.16f, 0.045f, 0.05f, 0}, {-kUpperArm - 0.02f, 0.039f, 0.043f, 0}});
}

void BuildForearm(MeshBuilder& kit, const FigureLook& look) {
  BuildLimb(kit, look.longSleeves ? look.shirt : look.skin,
            {{0.02f, 0.042f, 0.047f, 0}, {0.03f - kForearm, 0.03f, 0.034f, 0}});
  kit.Tint(look.skin).Ellipsoid({0, -kForearm - 0.02f, 0}, {0.03f, 0.07f, 0.046f}, 5);
}

void BuildShin(MeshBuilder& kit, const FigureLook& look) {
  BuildLimb(
      kit, look.trousers,
      {{0.04f, 0.06f, 0.066f, 0}, {-0.14f, 0.066f, 0.074f, -0.005f}, {0.07f - kShin, 0.052f, 0.06f, 0}});
  // The outline is in (z, y), with the toe towards +Z. The shoe's back reaches 4 cm above the end
  // of the trouser leg, so no gap opens at the ankle.
  kit.Tint(look.shoes)
      .ExtrudeSide({{-0.07f, -kShin},
                    {0.19f, -kShin},
                    {0.18f, 0.05f - kShin},
                    {0.05f, 0.1f - kShin},
                    {-0.065f, 0.11f - kShin}},
                   -0.05f, 0.05f);
}

struct Skeleton {
  struct Side {
    Ref<Object> shoulder, elbow, hip, knee;
  };
  Ref<Object> pelvis, trunk;
  Side sides[2];  ///< left, right
};

/// Degrees; positive swings a limb forwards, and bends a knee or an elbow its natural way.
struct Posture {
  struct Side {
    float shoulder = 0, elbow = 8, hip = 0, knee = 0;
  };
  float pelvis = kHipHeight, lean = 0, twist = 0;
  Side sides[2];
};

// Sets every joint the clips use, so nothing of the previous clip's pose stays behind.
void Apply(const Skeleton& body, const Posture& posture) {
  body.pelvis->SetLocalPosition(kUp * posture.pelvis);
  body.trunk->SetLocalRotation(Euler(posture.lean, posture.twist, 0));
  for (int right : {0, 1}) {
    const Skeleton::Side& joints = body.sides[right];
    const Posture::Side& angles = posture.sides[right];
    // The 7 degrees hold each arm away from the trunk. Shoulder, elbow and hip are negated because
    // a positive turn about X takes a hanging limb backwards, which only the knee wants.
    joints.shoulder->SetLocalRotation(Euler(-angles.shoulder, 0, right ? 7 : -7));
    joints.elbow->SetLocalRotation(Euler(-angles.elbow, 0, 0));
    joints.hip->SetLocalRotation(Euler(-angles.hip, 0, 0));
    joints.knee->SetLocalRotation(Euler(angles.knee, 0, 0));
  }
}

// Each takes the phase of its cycle in radians.

Posture Stride(float phase, float reach) {
  // The pelvis is lowest when the legs are furthest apart, twice in a cycle. A reach of 1 leans
  // the trunk by 3 degrees, and 1.7 by 12.8.
  Posture posture{kHipHeight - 0.045f * reach * std::pow(std::sin(phase), 2.f), 14 * reach - 11,
                  -6 * std::sin(phase)};
  for (int right : {0, 1}) {
    // The two sides are half a cycle apart, and each arm swings against the leg of its own side.
    // The knee bends beyond 6 degrees only around the time its leg comes forwards, up to 54 at a
    // reach of 1.
    float own = phase + right * kPi, swing = std::sin(own) * reach;
    posture.sides[right] = {-24 * swing, 90 * reach - 70, 24 * swing + 6,
                            6 + 48 * reach * std::max(0.f, std::cos(own + 0.45f))};
  }
  return posture;
}

Posture Idle(float phase) {
  float breath = std::sin(phase);
  return {.lean = breath, .twist = 2 * std::cos(phase), .sides = {{breath * 2}, {breath * 2}}};
}

Posture Punch(float phase) {
  // Each arm has one half of the cycle and keeps its guard in the other. At full thrust the
  // shoulder goes from 30 to 90 degrees and the elbow opens from 110 to 10.
  float thrust = std::sin(phase), left = Clamp01(thrust), right = Clamp01(-thrust);
  return {kHipHeight - 0.04f,
          10,
          25 * thrust,
          {{30 + 60 * left, 110 - 100 * left, 24, 22}, {30 + 60 * right, 110 - 100 * right, -8, 14}}};
}

// The trunk reaches 0.1 m below the pelvis, so this height rests it on the origin.
Posture Seated(float phase) { return {0.1f, std::sin(phase) - 6, 0, {{16, 48, 88, 62}, {16, 48, 88, 62}}}; }

Animator& Animate(Object& root, const Skeleton& body) {
  auto& animator = root.Add<Animator>();
  auto add = [&](const char* name, float length, Posture (*at)(float phase)) {
    // The clip outlives BuildFigure's local Skeleton, so it captures a copy of it. The animator
    // can be a reference because it holds the clip itself.
    animator.clips[name] = {length, true, [=, &animator](float seconds) {
                              Posture posture = at(2 * kPi * seconds / length);
                              // Replaces only the right arm's angles, before Apply, so the rest of
                              // any clip plays on.
                              if (animator.GetBool("Vap")) {
                                posture.sides[1].shoulder = 50;
                                posture.sides[1].elbow = 35;
                              }
                              Apply(body, posture);
                            }};
  };
  add("idle", 4, Idle);
  add("walk", 1, [](float phase) { return Stride(phase, 1); });
  add("run", 0.62f, [](float phase) { return Stride(phase, 1.7f); });
  add("attack", 0.9f, Punch);
  add("sit", 4, Seated);
  // Calls Play only when "Walk" changes, so another clip started from elsewhere runs on until
  // then. `walking` starts as false to agree with the "idle" below.
  animator.drive = [walking = false](Animator& self, float) mutable {
    if (walking == self.GetBool("Walk")) return;
    walking = !walking;
    self.Play(walking ? "walk" : "idle");
  };
  animator.Play("idle");
  return animator;
}

std::string KeyOf(const FigureLook& look) {
  // A field that shapes or colours a mesh but is left out here would let two different looks share
  // one key.
  std::string key = fmt::format("figure {} {} {} {}", static_cast<int>(look.head), look.beard,
                                look.longSleeves, look.girth);
  for (Rgba8 color : {look.skin, look.hair, look.shirt, look.trousers, look.shoes, look.hat})
    key += fmt::format(" {},{},{}", color.r, color.g, color.b);
  return key;
}

}  // namespace

FigureLook DriverLook() {
  return {Color::Hex(0xC08A62),
          Color::Hex(0x2E221A),
          Palette::kAmber,
          Color::Hex(0x34507A),
          Color::Hex(0x4A3020),
          Palette::kGreen,
          FigureLook::Head::Cap,
          false,
          false,
          1.08f};
}

FigureLook PedestrianLook(int number) {
  static constexpr uint32_t kSkins[] = {0xEBBF9C, 0xD09A70, 0xA9704A, 0x70462E},
                            kHair[] = {0x1E1814, 0x4A301C, 0x8A6A3C, 0xB8B4AC};
  static constexpr uint32_t kTrousers[] = {0x34507A, 0x2A2E36, 0xB09A70, 0x5E7FA8};
  static constexpr Color kShirts[] = {Palette::kWhitewash, Palette::kRed, Palette::kBlue, Palette::kGreen,
                                      Palette::kAmber};
  Random random(number);
  // The braces evaluate from left to right, so the order of the draws is fixed; moving or adding
  // one changes the people that the numbers stand for. `number & 3` picks among the first four
  // heads, as 6 gives Cap, and never Nightcap.
  return {Color::Hex(random.Pick(kSkins)),
          Color::Hex(random.Pick(kHair)),
          random.Pick(kShirts),
          Color::Hex(random.Pick(kTrousers)),
          Palette::kCharcoal,
          Palette::kSand,
          static_cast<FigureLook::Head>(number & 3),
          false,
          random.Chance(0.3f),
          random.Range(0.92f, 1.15f)};
}

FigureLook AnyPedestrianLook() { return PedestrianLook(Random::Shared().Range(0, kPedestrianLooks)); }

FigureLook SantaLook() {
  return {Color::Hex(0xF0B898),       kWhite, Palette::kRed, Palette::kRed, Palette::kCharcoal, Palette::kRed,
          FigureLook::Head::Nightcap, true,   true,          1.4f};
}

FigureRig BuildFigure(Object& root, const FigureLook& look) {
  const Parts parts(KeyOf(look));
  auto add = [&](Object& parent, const char* name, void (*build)(MeshBuilder&, const FigureLook&),
                 Vec3 at) -> Object& {
    return parts
        .Add(
            parent, name, [&](MeshBuilder& kit) { build(kit, look); }, at)
        .Owner();
  };
  auto thigh = [](MeshBuilder& kit, const FigureLook& own) {
    BuildLimb(kit, own.trousers,
              {{0.03f, 0.085f, 0.1f, 0}, {-0.12f, 0.092f, 0.105f, 0}, {-kThigh - 0.03f, 0.064f, 0.072f, 0}});
  };
  Skeleton body;
  body.pelvis = root.AddChild("Pelvis", kUp * kHipHeight);
  body.trunk = add(*body.pelvis, "Trunk", BuildTrunk, {});
  // Both sides use the same part names and so the same meshes, which works because the limbs are
  // symmetrical in X.
  for (int right : {0, 1}) {
    float side = right ? 1 : -1;
    Skeleton::Side& joints = body.sides[right];
    joints.shoulder = add(*body.trunk, "Upper arm", BuildUpperArm, {side * 0.215f, 0.48f, 0});
    joints.elbow = add(*joints.shoulder, "Forearm", BuildForearm, -kUp * kUpperArm);
    joints.hip = add(*body.pelvis, "Thigh", thigh, {side * 0.092f, 0, 0});
    joints.knee = add(*joints.hip, "Shin", BuildShin, -kUp * kThigh);
  }
  // Gives the figure a pose before its first clip is evaluated.
  Apply(body, Idle(0));
  return {&Animate(root, body), &add(*body.trunk, "Head", BuildHead, kUp * 0.55f),
          &body.sides[1].elbow->AddChild("Hand", -kUp * (kForearm + 0.03f))};
}

}  // namespace korvo
