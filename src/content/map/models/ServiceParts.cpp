/*
 * Builds the street lamp into a Site, and returns the boom, the pistol and the rotor as separate
 * models in their own frames, so that whoever holds them can place and move them.
 */
#include "content/map/models/ServiceParts.h"

#include "content/map/art/MapMaterials.h"
#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {

using namespace Palette;

void StreetLamp(Site& site) {
  constexpr float kPole = 7.8f;
  // From -0.6 by 8.5 the pole ends at 7.9 m, 10 cm above where the arm starts, so the two overlap.
  Post(site.trim.Use(MapMaterials::Thin(), kConcrete), -kUp * 0.6f, kPole + 0.7f, 0.13f);
  Ribbon(site.trim.Tint(kSteel), kUp * kPole, kLampHead, 0.12f);
  site.trim.Box(kLampHead + kUp * 0.08f, {0.4f, 0.16f, 0.95f});
  site.LampGlow(kLampHead, 13);
  Post(site.solid, -kUp, 6, 0.16f, 3);
}

Model BoomModel() {
  MeshBuilder kit;
  // Seven stripes of 0.7 m run from the pivot to 4.9 m, red at both ends because the count is odd.
  for (int stripe = 0; stripe < 7; ++stripe)
    kit.Use(Materials::Glossy(), stripe % 2 ? kWhite : kRed)
        .Box({0, 0, 0.35f + stripe * 0.7f}, {0.08f, 0.18f, 0.7f});
  return kit.Tint(kCharcoal).Box({0, 0, -0.2f}, {0.2f, 0.3f, 0.5f}).Build();
}

Model HangingPistolModel() {
  MeshBuilder kit;
  kit.Use(Materials::Glossy(), kAmber).Box({0.2f, 1.25f, 0.38f}, {0.06f, 0.3f, 0.07f}, 0.015f);
  kit.Tint(kCharcoal).Beam({0.2f, 1.35f, 0.38f}, {0.03f, 1.41f, 0.38f}, {0.045f, 0.05f});
  return kit.Use(Materials::Metal(), kSteel)
      .Cylinder({0.2f, 1.1f, 0.38f}, {0.2f, 0.45f, 0.38f}, 0.012f, 0.02f, 6)
      .Build();
}

Model RotorModel() {
  MeshBuilder kit;
  for (int blade = 0; blade < 14; ++blade)
    kit.Use(MapMaterials::Thin(), blade % 2 ? kWhitewash : kSteel)
        .At({}, Euler(0, 0, blade * 360.f / 14), [&] {
          kit.Quad({-0.03f, 0, 0}, {-0.36f, 2.2f, -0.12f}, {0.36f, 2.2f, 0.12f}, {0.03f, 0, 0});
        });
  return kit.Build();
}

}  // namespace korvo::mapping
