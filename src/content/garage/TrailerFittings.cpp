// What the workshop sells for a trailer. It all goes on the last unit.
#include <utility>

#include "content/garage/Fittings.h"
#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/parts/Finishes.h"
#include "content/vehicles/parts/RunningGear.h"
#include "platform/scene/Object.h"

namespace korvo {
namespace {

using namespace Finishes;
using Kit = MeshBuilder&;

// Include has to come before the sales, because List gives the other flaps their way back to the
// factory part only if it is already in the group.
void FitMudFlaps(Fitter& fitter, Object& standard) {
  Vec3 hinge = standard.LocalPosition();
  fitter.Include("Lameiro Normal", standard, "flaps");
  auto sell = [&](const char* name, Color color, float outerDrop, float innerDrop) {
    fitter.Sell(
        name,
        [&](Kit kit) {
          kit.At(hinge, {}, [&] {
            kit.Mirrored([&] {
              // The profile runs from the inner edge at x = 0 to the outer edge at 1.22 m, and
              // unequal drops slant its lower edge: "Lameiro Cortado" falls from 0.14 m inside to
              // 0.42 m outside. The chrome bar follows the same two corners.
              kit.Use(Materials::Matte(), color)
                  .Extrude({{0, 0}, {0, -innerDrop}, {1.22f, -outerDrop}, {1.22f, 0}}, -0.01f, 0.01f);
              kit.Use(Materials::Chrome(), kBrightwork)
                  .Beam({0, -innerDrop, 0}, {1.22f, -outerDrop, 0}, Vec2(0.04f));
            });
          });
        },
        "flaps");
  };
  sell("Lameiro Curto", Palette::kBlue, 0.2f, 0.2f);
  sell("Lameiro Cortado", Palette::kRed, 0.42f, 0.14f);
  sell("Lameiro Longo", Palette::kWhitewash, 0.46f, 0.46f);
}

void FitLanterns(Fitter& fitter, Vec3 hinge) {
  auto sell = [&](const char* name, const std::vector<Color>& lenses, bool round) {
    fitter.Sell(
        name,
        [&](Kit kit) {
          kit.Mirrored([&] {
            Vec3 center = hinge + Vec3(0.8f, 0.16f, -0.06f);
            kit.Use(Materials::Chrome(), kBrightwork).Box(center, {0.8f, 0.2f, 0.08f}, 0.02f);
            // Shares 0.74 m among the lenses and centres the row. Five lenses give a pitch of
            // 0.148 m and places from -0.296 to 0.296 m.
            float pitch = 0.74f / static_cast<float>(lenses.size()), x = (pitch - 0.74f) / 2;
            for (Color lens : lenses) {
              // The exchange yields this lens's place and steps x on to the next. The housing's
              // rear face is 0.04 m behind its center, so the lenses stand 4 mm clear of it.
              Vec3 at = center + Vec3(std::exchange(x, x + pitch), 0, -0.044f);
              kit.Use(Materials::Unlit(), lens);
              round ? RoundSticker(kit, at, -kForward, 0.07f, {}, 10)
                    : Sticker(kit, at, -kForward, {pitch - 0.025f, 0.14f}, {});
            }
          });
        },
        "lanterns");
  };
  // Each list runs from the middle of the trailer outward, so the amber lens of "Lantena
  // Guerrilha" is the outermost.
  const Color red = Color::Hex(0xD8261C), amber = Palette::kAmber, clear = Color::Grey(0.9f);
  sell("Lantena Guerrilha", {red, red, red, red, amber}, true);
  sell("Lantena MB", {clear, red, amber}, false);
  sell("Lantena Nemo", {amber, clear, amber, clear, amber}, false);
  sell("Lantena Rondan", {clear, red, amber}, true);
}

/// One water tank on the right, with its straps and its tap on the outer side.
void BuildWaterTank(Kit kit, Vec3 center, float length, bool round) {
  kit.Use(round ? Materials::Glossy() : Materials::Chrome(), round ? Palette::kWhitewash : kBrightwork);
  if (round)
    kit.Cylinder(center + kForward * length / 2.f, center - kForward * length / 2.f, 0.25f, 0.25f, 14);
  else
    kit.Box(center, {0.46f, 0.46f, length}, 0.05f);
  kit.Use(Materials::Matte(), kIron);
  for (float z : {-0.3f, 0.3f}) {
    Vec3 strap = center + kForward * z;
    // The crossbar lies 0.3 m above the center, over the top of either tank: the round one reaches
    // 0.25 m, the square one 0.23 m.
    kit.Beam(strap + Vec3(-0.27f, 0.3f, 0), strap + Vec3(0.27f, 0.3f, 0), Vec2(0.05f, 0.03f));
    for (float x : {-0.24f, 0.24f})
      kit.Beam(strap + Vec3(x, 0.3f, 0), strap + Vec3(x, -0.05f, 0), Vec2(0.03f, 0.05f));
  }
  // Right is outward on this side; the mirrored copy turns its tap outward as well.
  Vec3 tap = center + Vec3(0.24f, -0.1f, 0.2f), out = tap + kRight * 0.07f;
  kit.Use(Materials::Chrome(), kBrightwork)
      .Cylinder(tap, out, 0.018f, 0.018f, 6)
      .Cylinder(out, out - kUp * 0.06f, 0.014f, 0.01f, 6)
      .Use(Materials::Matte(), Palette::kBlue)
      .Cylinder(out - kForward * 0.03f, out + kForward * 0.03f, 0.025f, 0.025f, 8);
}

/// Water tanks under the frame, one a side, since the browser shows the left and the workshop the right;
/// behind the kitchen boxes where there are some. A bay too short for them goes without.
void FitWaterTanks(Fitter& fitter, float bayFront, float bayBack) {
  constexpr float kLength = 0.9f, kBottom = 0.57f;  // m; the kitchen box's bottom
  // z falls toward the rear, so this asks for a bay of more than 2 m, and the tanks then start 1.2
  // m further back.
  bool kitchen = bayBack + 2 < bayFront;
  float front = bayFront - (kitchen ? 1.2f : 0) - 0.15f;
  // A bay of up to 2 m has to measure at least 1.15 m, a longer one 2.35 m because of the boxes;
  // one of 2.2 m therefore gets no tanks.
  if (front - kLength < bayBack + 0.1f) return;
  // 0.25 m is the round tank's radius, which puts its underside exactly at kBottom.
  Vec3 center(kHeavyReach - 0.5f, kBottom + 0.25f, front - kLength / 2);
  for (bool round : {true, false}) {
    fitter.Sell(
        round ? "Tanque Redondo" : "Tanque Quadrado",
        [&](Kit kit) { kit.Mirrored([&] { BuildWaterTank(kit, center, kLength, round); }); }, "tanks");
  }
}

}  // namespace

// List takes each picture with the view of that moment, so a new sale belongs below the right
// `fitter.view` line. The order of the calls also numbers the pictures: "Bandeira" is 0 and
// "Prancha" 1, and swapping them would swap the numbers.
Fittings FitTrailer(const TrailerDesign& design, const TrailerRig& rig) {
  const TrailerUnitRig& unit = rig.units.back();
  Fitter fitter(design.id, *unit.frame, "trailerAccessories");
  Vec3 hinge = unit.mudFlap->LocalPosition();
  // The bay lies between the legs and the first axle. Offsets count rearward while z counts
  // forward, hence the minus: an axle at 7 m ends the bay at z = -6.25.
  float bayFront = -kLegsBehindKingpin - 0.3f, bayBack = 0.75f - unit.axles.front().design.offset;

  fitter.view = kFromTheRight;
  fitter.Sell("Barra Lateral", [&](Kit kit) {
    kit.Mirrored([&] {
      float x = kHeavyReach + 0.04f;
      kit.Use(Materials::Chrome(), kBrightwork)
          .Tube({{x - 0.3f, 0.6f, bayFront},
                 {x, 0.44f, bayFront - 0.1f},
                 {x, 0.44f, bayBack + 0.1f},
                 {x - 0.3f, 0.6f, bayBack}},
                0.05f);
      for (float z : Spaced(bayFront - 0.2f, bayBack + 0.2f, 0.9f))
        BuildBulb(kit, {x + 0.04f, 0.48f, z}, 0.035f, Palette::kAmber);
    });
  });
  fitter.SellWithPicture("Bandeira", "Bandeira Externa",
                         [&](Kit kit) { BuildFlagPole(kit, hinge + Vec3(1.18f, 0.1f, -0.08f), 2.2f); });
  fitter.SellForWheels("Rodoar", Slot2::Rodoar);

  fitter.view = kFromBehind;
  fitter.SellWithPicture("Prancha", "Prancha", [&](Kit kit) {
    Vec3 center = hinge + Vec3(0, 0.95f, -0.1f);
    // The sign has to be the first material used, since the player's picture replaces slot 0. It
    // stands 5 mm behind the board, whose rear face is 0.025 m from the center.
    Sticker(kit.Use(SignFace("MANTENHA DISTÂNCIA", Palette::kAmber, Palette::kCharcoal)),
            center - kForward * 0.03f, -kForward, {2, 0.26f}, {0, 0, 1, 1});
    kit.Use(Materials::Matte(), kIron).Box(center, {2.06f, 0.32f, 0.05f}).Mirrored([&] {
      kit.Beam(hinge + Vec3(0.3f, 0.1f, 0), center + Vec3(0.3f, 0, 0.03f), Vec2(0.04f));
    });
  });
  fitter.Sell("Foguinho", [&](Kit kit) {
    Vec3 foot = hinge + Vec3(1.2f, 0.1f, 0.02f), tip = foot + Vec3(0.22f, 0.3f, 0);
    kit.Mirrored([&] {
      kit.Use(Materials::Matte(), kRubber).Cylinder(foot, tip, 0.02f, 0.016f, 5);
      BuildBulb(kit, tip, 0.055f, Color::Hex(0xFF7A1E));
    });
  });
  FitMudFlaps(fitter, *unit.mudFlap);
  FitLanterns(fitter, hinge);
  fitter.view = kFromTheRight;
  if (design.units.back().body != BodyKind::Lowboy) FitWaterTanks(fitter, bayFront, bayBack);
  // A member is not moved out by a plain return, so without std::move all the lists would be
  // copied.
  return std::move(fitter.fittings);
}

}  // namespace korvo
