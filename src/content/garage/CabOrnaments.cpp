// What a driver puts in the cab: figures and gadgets along the dash, and company on the passenger seat.
#include "content/garage/Fittings.h"
#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/cab/Cab.h"
#include "content/vehicles/parts/Finishes.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

using namespace Finishes;
using Kit = MeshBuilder&;

constexpr Color kSkin = Color::Hex(0xB9825A), kAlien = Color::Hex(0x7CCB5B), kLeather = Color::Hex(0x7A4A2A);

/// Stands `build`, made with its foot at the origin facing ahead, on the dash at `across` (0 by the driver's
/// door, 1 by the passenger's), turned towards the cab.
void OnDash(Fitter& fitter, const CabShape& cab, const std::string& name, float across,
            const Parts::Build& build) {
  // Everything is captured by reference, `across` and `build` included, so Sell has to run this
  // before OnDash returns.
  fitter.Sell(name, [&](Kit kit) {
    Vec3 eye = cab.Eye();
    float reach = cab.Waist().halfWidth * 0.72f;
    // With a waist half-width of 1.2 m the reach is 0.864 m, so `across` 0.02 lands at -0.83, 0.5
    // in the middle and 0.92 at 0.73. The drop below the eye and the distance ahead of it grow
    // with the cockpit's scale, as the ornament itself does.
    Vec3 foot(Lerp(-reach, reach, across), eye.y - 0.34f * cab.cockpit, eye.z + 0.76f * cab.cockpit);
    kit.At(
        foot, Euler(0, 180, 0), [&] { build(kit); }, Vec3(cab.cockpit));
  });
}

void BuildAlien(Kit kit, bool hat) {
  kit.Use(Materials::Glossy(), kAlien)
      .Cylinder({0, 0, 0}, {0, 0.06f, 0}, 0.022f, 0.016f, 8)
      .Ellipsoid({0, 0.1f, 0}, {0.038f, 0.045f, 0.036f}, 10)
      .Mirrored([&] {
        // Both mirrored parts name their tint, so neither depends on which colour was used last.
        kit.Tint(kAlien).Cylinder({0.015f, 0.05f, 0}, {0.04f, 0.02f, 0.012f}, 0.006f, 0.005f, 4);
        kit.Tint(kBlack).Ellipsoid({0.016f, 0.102f, 0.03f}, {0.012f, 0.018f, 0.007f}, 6);
      });
  // Only the bare head gets the antenna: it rises from 0.14 to 0.18 and would come out through the
  // hat's crown, which ends at 0.175. It is drawn outside the mirrored part, so there is just one.
  if (!hat) {
    kit.Tint(kAlien).Cylinder({0.012f, 0.14f, 0}, {0.024f, 0.18f, 0}, 0.003f, 0.003f, 4);
    kit.Use(Materials::Unlit(), Palette::kAmber).Ellipsoid({0.024f, 0.182f, 0}, Vec3(0.008f), 5);
    return;
  }
  // The brim, the crown and a red band. The band's radius of 0.0365 is slightly more than the
  // crown's 0.036, or it would be hidden inside.
  kit.Use(Materials::Matte(), Color::Hex(0x9B6B3A))
      .Cylinder({0, 0.132f, 0}, {0, 0.136f, 0}, 0.068f, 0.066f, 14)
      .Cylinder({0, 0.134f, 0}, {0, 0.175f, 0}, 0.036f, 0.03f, 10)
      .Tint(Palette::kRed)
      .Cylinder({0, 0.138f, 0}, {0, 0.146f, 0}, 0.0365f, 0.0365f, 10);
}

void BuildCat(Kit kit) {
  constexpr Color kFur = Color::Hex(0x6E6A66);
  kit.Use(Materials::Matte(), kFur)
      .Ellipsoid({0, 0.05f, 0}, {0.07f, 0.055f, 0.13f}, 8)
      .Ellipsoid({0, 0.09f, 0.12f}, {0.05f, 0.045f, 0.045f}, 8)
      .Tube({{0.03f, 0.03f, -0.11f}, {0.08f, 0.02f, -0.12f}, {0.1f, 0.02f, -0.02f}, {0.08f, 0.02f, 0.06f}},
            0.012f, 4)
      .Mirrored([&] {
        kit.Tint(kFur).Cylinder({0.025f, 0.12f, 0.12f}, {0.032f, 0.155f, 0.115f}, 0.018f, 0.002f, 4);
        kit.Tint(kWhite).Ellipsoid({0.035f, 0.01f, 0.1f}, {0.02f, 0.012f, 0.035f}, 5);
        kit.Tint(Palette::kGreen).Ellipsoid({0.018f, 0.1f, 0.158f}, Vec3(0.008f), 5);
      });
  // The nose is centred on the very front of the head, 0.12 + 0.045 = 0.165.
  kit.Tint(Color::Hex(0xD88A8A)).Ellipsoid({0, 0.083f, 0.165f}, Vec3(0.006f), 4);
}

void BuildToyTruck(Kit kit) {
  // The windscreen is centred on the cab's front face, 0.07 + 0.025 = 0.095, so half of its 2 mm
  // stands out and stays visible.
  kit.Use(Materials::Glossy(), Palette::kRed)
      .Box({0, 0.045f, 0.07f}, {0.07f, 0.06f, 0.05f}, 0.006f)
      .Use(Materials::Glossy(), Palette::kWhitewash)
      .Box({0, 0.05f, -0.03f}, {0.075f, 0.07f, 0.13f}, 0.004f)
      .Use(Materials::Glossy(), Color::Hex(0x9ACDE8))
      .Box({0, 0.058f, 0.095f}, {0.06f, 0.025f, 0.002f});
  // The wheels' centres are one radius, 0.014, above the origin, so that they rest on the dash.
  kit.Use(Materials::Matte(), kRubber).Mirrored([&] {
    for (float z : {0.07f, -0.06f}) kit.Cylinder({0.032f, 0.014f, z}, {0.042f, 0.014f, z}, 0.014f, 0.014f, 8);
  });
}

void BuildPhone(Kit kit) {
  kit.Use(Materials::Matte(), kPlastic)
      .Cylinder({}, {0, 0.012f, 0}, 0.03f, 0.025f, 8)
      .Tube({{0, 0.01f, 0}, {0, 0.07f, 0.02f}, {0, 0.1f, 0}}, 0.006f, 4)
      .Box({0, 0.16f, -0.004f}, {0.08f, 0.15f, 0.012f}, 0.004f);
  // The body's front is at 0.002; the screen lies 1.5 mm ahead of it and the bar on the screen
  // another 0.5 mm, so that the layers do not flicker through each other.
  Sticker(kit.Use(Materials::Unlit(), Color::Hex(0x3F86C9)), {0, 0.162f, 0.0035f}, kForward, {0.066f, 0.13f},
          {});
  Sticker(kit.Tint(Color::Hex(0xF2F6FA)), {0, 0.205f, 0.004f}, kForward, {0.05f, 0.012f}, {});
}

void BuildCan(Kit kit) {
  kit.Use(Materials::Glossy(), Palette::kRed)
      .Cylinder({0, 0.01f, 0}, {0, 0.11f, 0}, 0.033f, 0.033f, 12)
      .Use(Materials::Chrome(), kBrightwork)
      .Cylinder({}, {0, 0.01f, 0}, 0.028f, 0.033f, 12)
      .Cylinder({0, 0.11f, 0}, {0, 0.122f, 0}, 0.033f, 0.027f, 12);
  // The label is flat, so it is set 0.5 mm beyond the can's radius of 0.033 to clear the curve at
  // its middle.
  Sticker(kit.Use(Materials::Unlit(), kWhite), {0, 0.06f, 0.0335f}, kForward, {0.03f, 0.012f}, {});
}

/// Seated on the cushion, looking ahead.
void BuildPassenger(Kit kit) {
  constexpr Color kShirt = Color::Hex(0x3A7FC1), kJeans = Color::Hex(0x2F3F5F);
  kit.Use(Materials::Matte(), kJeans).Mirrored([&] {
    // The origin is on the cushion, so the shins and shoes go below zero. Thigh and shin share the
    // knee point, as upper arm and forearm share the elbow; move both ends together or the limb
    // comes apart.
    kit.Tube({{0.1f, 0.08f, -0.05f}, {0.11f, 0.1f, 0.38f}}, 0.075f, 8);
    kit.Tube({{0.11f, 0.1f, 0.38f}, {0.12f, -0.36f, 0.42f}}, 0.06f, 8);
    kit.Tint(kLeather).Box({0.12f, -0.4f, 0.47f}, {0.1f, 0.07f, 0.22f}, 0.02f);
  });
  kit.Use(Materials::Matte(), kShirt).Ellipsoid({0, 0.36f, -0.05f}, {0.2f, 0.3f, 0.13f}, 10).Mirrored([&] {
    kit.Tint(kShirt).Tube({{0.2f, 0.55f, -0.05f}, {0.24f, 0.3f, 0.02f}}, 0.052f, 6);
    kit.Tint(kSkin).Tube({{0.24f, 0.3f, 0.02f}, {0.16f, 0.2f, 0.26f}}, 0.042f, 6);
  });
  kit.Tint(kSkin).Cylinder({0, 0.62f, -0.04f}, {0, 0.7f, -0.03f}, 0.05f, 0.05f, 8);
  kit.Ellipsoid({0, 0.79f, -0.02f}, {0.095f, 0.115f, 0.105f}, 10);
  // The cap is a little larger than the head and tops out at 0.91 against 0.905, so no skin shows
  // through.
  kit.Tint(Palette::kRed)
      .Ellipsoid({0, 0.85f, -0.03f}, {0.1f, 0.06f, 0.11f}, 10)
      .Box({0, 0.845f, 0.09f}, {0.15f, 0.012f, 0.1f}, 0.005f);
}

void BuildSuitcase(Kit kit) {
  kit.Use(Materials::Matte(), kLeather).Box({0, 0.27f, 0}, {0.5f, 0.5f, 0.2f}, 0.03f);
  kit.Use(Materials::Matte(), Color::Hex(0x3B2414)).Mirrored([&] {
    // The straps are 5 mm taller and deeper than the case, which leaves 2.5 mm showing on each
    // side.
    kit.Box({0.13f, 0.27f, 0}, {0.04f, 0.505f, 0.205f});
  });
  kit.Use(Materials::Chrome(), kBrightwork)
      .Tube({{-0.08f, 0.52f, 0}, {-0.06f, 0.57f, 0}, {0.06f, 0.57f, 0}, {0.08f, 0.52f, 0}}, 0.012f, 4);
}

/// Two woofers that look up through the windscreen.
void BuildSpeakerBox(Kit kit) {
  kit.Use(Materials::Matte(), kPlastic).Box({0, 0.12f, 0}, {0.5f, 0.24f, 0.3f}, 0.015f);
  for (float x : {-0.12f, 0.12f}) {
    kit.Use(Materials::Chrome(), kBrightwork).Cylinder({x, 0.24f, 0}, {x, 0.25f, 0}, 0.1f, 0.095f, 14);
    // Given from the rim down, narrowing from 0.09 to 0.03, so that the cone sinks towards the
    // dust cap.
    kit.Use(Materials::Matte(), kRubber).Cylinder({x, 0.25f, 0}, {x, 0.235f, 0}, 0.09f, 0.03f, 14);
    kit.Use(Materials::Glossy(), Palette::kCharcoal).Ellipsoid({x, 0.24f, 0}, {0.03f, 0.015f, 0.03f}, 8);
  }
}

/// A seated dog, its paws at the origin, looking ahead.
void BuildDog(MeshBuilder& kit) {
  constexpr Color kCaramel = Color::Hex(0xC98A45);
  kit.Use(Materials::Matte(), kCaramel)
      .Ellipsoid({0, 0.27f, 0.1f}, {0.14f, 0.29f, 0.16f}, 8)
      .Ellipsoid({0, 0.62f, 0.18f}, Vec3(0.11f), 8);
  kit.Cylinder({0, 0.6f, 0.24f}, {0, 0.58f, 0.37f}, 0.06f, 0.04f, 6).Mirrored([&] {
    kit.Tint(kCaramel).Cylinder({0.07f, 0.35f, 0.2f}, {0.07f, 0, 0.29f}, 0.045f, 0.035f, 5);
    kit.Tint(kCaramel.Shaded(0.6f)).Ellipsoid({0.11f, 0.61f, 0.15f}, {0.025f, 0.09f, 0.05f}, 5);
    kit.Tint(kBlack).Ellipsoid({0.045f, 0.66f, 0.27f}, Vec3(0.015f), 4);
  });
  // The nose names no tint and takes the one in force after the mirrored parts, so check its
  // colour if those change.
  kit.Ellipsoid({0, 0.595f, 0.375f}, Vec3(0.022f), 4);
}

}  // namespace

void FitCabOrnaments(Fitter& fitter, const TruckRig& rig, const CabShape& cab) {
  // The view is kept in the fitter and holds for the sales that follow, so it must be set before
  // each group.
  fitter.view = kFromBehind;
  OnDash(fitter, cab, "Lata", 0.02f, BuildCan);
  OnDash(fitter, cab, "Celular", 0.34f, BuildPhone);
  OnDash(fitter, cab, "ET Sem Chapéu", 0.6f, [](Kit kit) { BuildAlien(kit, false); });
  OnDash(fitter, cab, "ET Com Chapéu", 0.67f, [](Kit kit) { BuildAlien(kit, true); });
  // The same dog as on the seat at 0.3 of its size: 0.73 m to the top of the head becomes about
  // 0.22 m, before the cockpit's scale.
  OnDash(fitter, cab, "Cachorrinho", 0.75f, [](Kit kit) {
    kit.At(
        {}, {}, [&] { BuildDog(kit); }, Vec3(0.3f));
  });
  OnDash(fitter, cab, "Carrinho", 0.82f, BuildToyTruck);
  // This turn comes on top of the half turn in OnDash, so the cat lies mostly sideways along the
  // dash.
  OnDash(fitter, cab, "Gato", 0.92f, [](Kit kit) { kit.At({}, Euler(0, 70, 0), [&] { BuildCat(kit); }); });

  // The seat takes one of them at a time, and they look ahead.
  fitter.view = kFromAhead;
  // The rig must already have its passenger seat, since the pieces below are placed from it.
  Vec3 seat = rig.cab.passengerSeat->LocalPosition();
  auto onSeat = [&](const char* name, const Parts::Build& build) {
    fitter.Sell(
        name,
        [&](Kit kit) {
          // No half turn here, unlike on the dash, so that what is built looking ahead keeps
          // looking ahead.
          kit.At(
              seat, {}, [&] { build(kit); }, Vec3(cab.cockpit));
        },
        "seat");
  };
  onSeat("Cachorro", BuildDog);
  onSeat("Carona", BuildPassenger);
  // Moved back and tipped 12 degrees, so that the case leans on the backrest. The shift is inside
  // the scaled frame and grows with the cockpit.
  onSeat("Mala", [](Kit kit) { kit.At({0, 0, -0.05f}, Euler(-12, 0, 0), [&] { BuildSuitcase(kit); }); });
  // Stands on the cab's centre line at the seat's height and names no "seat" slot, so it does not
  // compete with the passenger, the dog or the suitcase.
  fitter.Sell("Caixa De Som", [&](Kit kit) {
    kit.At(
        {0, seat.y, seat.z - 0.05f}, {}, [&] { BuildSpeakerBox(kit); }, Vec3(cab.cockpit));
  });
}

}  // namespace korvo
