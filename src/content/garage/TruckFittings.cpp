// What the workshop sells for a truck, placed by the measurements of its cab.
#include "content/garage/Fittings.h"
#include "content/garage/PartPrices.h"
#include "content/modelling/Materials.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/cab/Cab.h"
#include "content/vehicles/parts/Finishes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animation.h"

namespace korvo {
namespace {

using namespace Finishes;
using Kit = MeshBuilder&;

// Selects the material as well as handing the builder back, so later calls on the same kit stay
// chrome until another Use.
Kit Chrome(Kit kit) { return kit.Use(Materials::Chrome(), kBrightwork); }

/// Where roof parts stand: on the cab's roof, or on its deflector's top.
struct RoofSpot {
  // z grows towards the front, so front is the larger number of the two.
  float y, front, back;  ///< m
};

// Roof parts and the Prancha sign both take their footing from here, so a change moves them
// together.
RoofSpot RoofOf(const TruckDesign& design, const CabShape& cab) {
  // The last level listed counts as the crown, so the shell must have at least one.
  const Shell::Level& crown = cab.body.Levels().back();
  if (!HasDeflector(design, cab)) return {cab.Roof(), crown.front, crown.back};
  // The extra 0.08 lifts the spot clear of the nominal rise. With a rise of 0.5, parts stand at
  // Roof() + 0.58.
  return {cab.Roof() + kDeflectorRise + 0.08f, kDeflectorTopFront,
          cab.Back() + 0.45f};  // it climbs to the back
}

// The builders capture these locals by reference, so they rely on being run before this method
// returns.
void FitRoof(Fitter& fitter, const TruckDesign& design, const CabShape& cab) {
  const RoofSpot crown = RoofOf(design, cab);
  // The half width is measured at the header and not at the crown, so horns and deflector are
  // spaced by the cab's width above the doors.
  float roof = crown.y, side = cab.body.LevelAt(cab.header).halfWidth,
        middle = (crown.front + crown.back) / 2;
  fitter.Sell("Antena PX", [&](Kit kit) {
    Vec3 foot = cab.body.At({Shell::kCornerEnd, cab.header + 0.04f}, 0.03f);
    kit.Mirrored([&] {
      // The whip starts at the same foot as its chrome base and runs up through it: of its 1.2 m
      // height, 0.98 m stands above the 0.22 m base.
      Chrome(kit).Cylinder(foot, foot + kUp * 0.22f, 0.03f, 0.022f, 6);
      kit.Use(Materials::Matte(), kWhite)
          .Tube({foot, foot + Vec3(0, 0.7f, 0.04f), foot + Vec3(0, 1.2f, 0.2f)}, 0.012f, 4);
    });
  });
  fitter.Sell("Buzinas", [&](Kit kit) {
    Chrome(kit).Mirrored([&] {
      Vec3 back(side * 0.68f, roof + 0.08f, crown.front - 0.3f);
      kit.At(back, Euler(90, 0, 0), [&] {
        // Each point is a radius and a distance along the horn, which the turn above lays
        // forwards. The widest ring lies 0.66 ahead of a start 0.3 behind the crown's front, so
        // the mouth juts out 0.36 m. The last point goes back to 0.56 on the axis, which makes the
        // bell hollow.
        kit.Lathe({{0, 0},
                   {0.055f, 0.01f},
                   {0.05f, 0.08f},
                   {0.02f, 0.1f},
                   {0.032f, 0.5f},
                   {0.095f, 0.66f},
                   {0, 0.56f}},
                  8);
      });
      // The horn lies 0.08 above the roof and its struts go down 0.24, so they end 0.16 below roof
      // height and still meet a roof that falls away towards its sides.
      for (float z : {0.05f, 0.4f}) kit.Beam(back + Vec3(0, -0.24f, z), back + kForward * z, Vec2(0.03f));
    });
  });
  // Light cabs get the antenna and horns only. Whatever is sold below this line is for heavy cabs.
  if (cab.Light()) return;
  fitter.Sell(
      "Climatizador",
      [&](Kit kit) {
        // The side profile is given as z and height, then drawn out across x. Its lower corners
        // lie 0.06 under the roof so that no gap shows.
        kit.Use(Materials::Glossy(), Palette::kWhitewash)
            .ExtrudeSide({{middle + 0.42f, roof - 0.06f},
                          {middle + 0.3f, roof + 0.13f},
                          {middle - 0.34f, roof + 0.22f},
                          {middle - 0.4f, roof - 0.06f}},
                         -0.36f, 0.36f, 0.04f);
        // The box ends at x = 0.36 and the slats lie at 0.365, 5 mm outside it, so the two
        // surfaces never coincide.
        for (float way : {-1.f, 1.f})
          Sticker(kit.Use(Details()), {way * 0.365f, roof + 0.07f, middle - 0.05f}, kRight * way,
                  {0.4f, 0.1f}, UvOf(Detail::Slats));
      },
      "roof");
  // With no deflector on the cab, the spot from RoofOf is the bare roof, which the rings below are
  // measured from.
  if (design.cab != CabKind::Highroof && !HasDeflector(design, cab)) {
    fitter.Sell(
        "Defletor Alto",
        [&](Kit kit) {
          float back = cab.Back() + 0.1f;
          // One cross-section of the deflector at a given z. The width is a share of the cab's
          // full width, the height is in metres.
          auto ring = [&](float z, float width, float height) {
            std::vector<Vec3> points;
            // Adding half the height to the centre keeps the lower edge at roof - 0.12 for every
            // ring. The rear ring, 0.8 high, thus tops out at roof + 0.68, while the front one,
            // 0.12 high, ends level with the roof and lets the nose run into it.
            for (Vec2 point :
                 RoundedRectangle({0, roof - 0.12f + height / 2}, {2 * side * width, height}, height * 0.3f))
              points.emplace_back(point, z);
            return points;
          };
          kit.Use(Materials::Glossy(), design.cabLivery.stripe)
              .Loft(
                  {ring(back, 0.9f, 0.8f), ring(middle, 0.8f, 0.6f), ring(crown.front + 0.2f, 0.55f, 0.12f)});
        },
        "roof");
  }
  fitter.Sell("Defletor Lateral", [&](Kit kit) {
    float z = cab.Back(), low = cab.belt - 0.5f, top = cab.header + 0.1f;
    kit.Use(Materials::Glossy(), design.cabLivery.stripe).Mirrored([&] {
      // The panel reaches 0.2 to either side of the cab's back wall, so it bridges the start of
      // the gap behind. It begins 2 cm inside the waist's half width and ends 3 cm outside, which
      // keeps it joined to the cab.
      kit.ExtrudeSide({{z + 0.2f, low}, {z + 0.2f, top}, {z - 0.2f, top}, {z - 0.2f, low + 0.25f}},
                      cab.Waist().halfWidth - 0.02f, cab.Waist().halfWidth + 0.03f, 0.015f);
    });
  });
}

void FitFront(Fitter& fitter, const CabShape& cab) {
  const Bumper& bumper = cab.bumper;
  // The bars run 8 cm ahead of the bumper, and their reach follows its width, so wide and narrow
  // cabs share one design.
  float z = bumper.front + 0.08f, reach = bumper.halfWidth;
  fitter.Sell(
      "Parachoque",
      [&](Kit kit) {
        // The height comes from the first grille listed, so a cab needs at least one. The uprights
        // stand at 52% of the bumper's half width.
        float top = cab.grilles.front().top + 0.03f, x = reach * 0.52f;
        Chrome(kit).Mirrored([&] {
          // Half of the hoop: it ends at x = 0, where its mirror image continues it. An end
          // anywhere else would leave a gap or an overlap in the middle.
          kit.Tube({{x, bumper.bottom + 0.05f, z - 0.15f},
                    {x, bumper.bottom + 0.08f, z},
                    {x, top - 0.1f, z},
                    {x - 0.1f, top, z},
                    {0, top, z}},
                   0.04f);
          kit.Tube({{0, bumper.top + 0.04f, z},
                    {reach - 0.2f, bumper.top + 0.04f, z},
                    {reach - 0.02f, bumper.top - 0.02f, z - 0.25f}},
                   0.032f);
        });
      },
      "bumper");
  fitter.Sell(
      "Bigodinho",
      [&](Kit kit) {
        float y = bumper.bottom - 0.05f;
        Chrome(kit).Mirrored([&] {
          kit.Tube({{0, y, z - 0.06f}, {reach - 0.25f, y, z - 0.08f}, {reach - 0.03f, y + 0.05f, z - 0.3f}},
                   0.04f);
          // The row starts at 0.12 and not at 0, so that no bulb coincides with its own mirror
          // image.
          for (float x : Spread(0.12f, reach - 0.35f, 3))
            BuildBulb(kit, {x, y + 0.02f, z}, 0.03f, Palette::kAmber);
          // Chrome was chosen outside this lambda and the bulbs choose a material of their own.
          // Without this line, another run of the lambda would draw its tubes in the bulbs'
          // material.
          Chrome(kit);
        });
      },
      "bumper");
  fitter.Sell("Foguinho", [&](Kit kit) {
    // Only the height follows the cockpit's scale: at a scale of 1.25 the tip stands 1 m above the
    // foot. The lean of 8 cm outwards stays the same.
    Vec3 foot(reach - 0.04f, bumper.top - 0.03f, bumper.front - 0.18f),
        tip = foot + Vec3(0.08f, 0.8f * cab.cockpit, 0.04f);
    kit.Mirrored([&] {
      Chrome(kit).Cylinder(foot, tip, 0.014f, 0.01f, 5);
      BuildBulb(kit, tip, 0.045f, Color::Hex(0xFF7A1E));
    });
  });
  // Sold one by one instead of mirrored, so each side is an item of its own. A positive way is the
  // right side.
  for (float way : {1.f, -1.f}) {
    fitter.Sell(way > 0 ? "Corujinha Direita" : "Corujinha Esquerda", [&](Kit kit) {
      BuildBulb(kit, cab.body.At({way * 3.5f, cab.header + 0.08f}, 0.05f) + kUp * 0.06f, 0.065f,
                Color::Hex(0x58C8FF));
    });
  }
}

void FitMudFlaps(Fitter& fitter, const CabShape& cab) {
  // Makes the builder for one style of flap. The bottom edge is given as a share of the wheel's
  // radius.
  auto flaps = [&](float bottom, bool cut) {
    // The two settings are copied because they are parameters of the outer lambda and are gone by
    // the time this builder runs. The cab outlives both and can stay a reference.
    return [&cab, bottom, cut](Kit kit) {
      // All sizes follow the wheel, with the front axle at z = 0. For a radius of 0.5 the flap is
      // 0.4 wide, hangs from 0.675 and stands at z = -0.62. Its lower edge is at 0.3 for the
      // ordinary style and at 0.15 for the cut one.
      float outer = cab.wheelReach + 0.02f, inner = outer - cab.wheelRadius * 0.8f,
            top = cab.wheelRadius * 1.35f, z = -cab.wheelRadius * 1.24f;
      float low = cab.wheelRadius * bottom;
      kit.Mirrored([&] {
        // The cut raises the outer lower corner by 0.14, and the chrome edge below repeats that
        // sum so that it follows the slant.
        kit.Use(Materials::Matte(), cut ? Palette::kRed : kRubber)
            .Extrude({{inner, top}, {inner, low}, {outer, low + (cut ? 0.14f : 0)}, {outer, top}}, z - 0.015f,
                     z);
        Chrome(kit).Beam({inner, low, z}, {outer, low + (cut ? 0.14f : 0), z}, Vec2(0.035f));
      });
    };
  };
  // The ordinary flap is hung first and then passed on as an object, not as a builder. Both styles
  // carry the same group name, as they fill the same space.
  fitter.Include("Lameiro Dianteiro", fitter.Hang("Lameiro Dianteiro", flaps(0.6f, false)).Owner(), "flaps");
  fitter.Sell("Lameiro Cortado", flaps(0.3f, true), "flaps");
}

/// Chrome along the chassis, from behind the front wheels to ahead of the rear ones.
void FitSideBar(Fitter& fitter, const TruckRig& rig, const CabShape& cab) {
  // Needs a second axle. With a radius of 0.5 and that axle at z = -3.6, the bar runs from -0.675
  // back to -2.925, clear of both tyres.
  float front = -cab.wheelRadius * 1.35f,
        back = rig.axles[1].object->LocalPosition().z + cab.wheelRadius * 1.35f;
  float x = cab.wheelReach - 0.03f, y = cab.wheelRadius * 0.62f;
  fitter.Sell("Barra Lateral", [&](Kit kit) {
    kit.Mirrored([&] {
      // Both ends turn inwards by 0.25 and up by 0.12, towards the chassis that carries the bar.
      Chrome(kit).Tube({{x - 0.25f, y + 0.12f, front},
                        {x, y, front - 0.12f},
                        {x, y, back + 0.12f},
                        {x - 0.25f, y + 0.12f, back}},
                       0.038f);
      // The lamps keep 0.3 away from either end, where the tube is still bending.
      for (float z : Spaced(front - 0.3f, back + 0.3f, 0.55f))
        BuildBulb(kit, {x + 0.01f, y + 0.05f, z}, 0.026f, Palette::kAmber);
    });
  });
}

void FitSigns(Fitter& fitter, const TruckDesign& design, const CabShape& cab) {
  const Shell& body = cab.body;
  const Vec4 whole(0, 0, 1, 1);
  // The height of one line of lettering, 13 cm at a cockpit scale of 1. The inner signs are
  // stacked in multiples of it.
  float band = 0.13f * cab.cockpit;
  fitter.SellWithPicture("Letreiro Parasol", "Letreiro Parassol", [&](Kit kit) {
    Vec2 size(body.LevelAt(cab.header).halfWidth * 1.7f, band * 1.6f);
    // This is the kit itself under another name, so the lettering has to be drawn before the next
    // Use switches to plastic.
    MeshBuilder& face = kit.Use(SignFace("REI DA ESTRADA", Palette::kCharcoal, Palette::kAmber));
    if (cab.Light()) {
      Vec3 center = body.At({0, cab.header}) + Vec3(0, 0.02f, 0.14f);
      Sticker(face, center, kForward, size, whole);
      // The box is 0.3 deep around a centre 0.155 behind the lettering, so its front face ends 5
      // mm behind the letters and its back reaches into the cab.
      kit.Use(Materials::Glossy(), kPlastic)
          .Box(center + Vec3(0, 0.02f, -0.155f), {size.x + 0.04f, size.y + 0.05f, 0.3f}, 0.02f);
      return;
    }
    // A heavy cab has a visor of its own: the sign hangs from its edge.
    Vec3 center = body.At({0, cab.header}) + Vec3(0, -0.03f - size.y / 2, 0.25f);
    Sticker(face, center, kForward, size, whole);
    kit.Use(Materials::Glossy(), kPlastic)
        .Box(center + Vec3(0, 0, -0.03f), {size.x + 0.04f, size.y + 0.04f, 0.05f}, 0.015f)
        .Mirrored([&] {
          // The hangers start at the sign's upper edge and lean back 5 cm as they rise, towards
          // the visor.
          Vec3 top = center + Vec3(size.x * 0.4f, size.y / 2, -0.03f);
          kit.Beam(top, top + Vec3(0, 0.06f, -0.05f), Vec2(0.025f));
        });
  });
  // These lie on the glass and face outwards only, so they never block the driver's view.
  fitter.SellWithPicture("Letreiro Interno Cima", "Letreiro Interno Cima", [&](Kit kit) {
    // Takes the second band below the header and leaves the first to the high inner sign, so both
    // can be worn at once.
    body.Patch(kit.Use(SignFace("FÉ NA ESTRADA", Palette::kBlue, kWhite)),
               {-1.5f, 1.5f, cab.header - 2 * band, cab.header - band}, 0.012f, whole);
  });
  fitter.SellWithPicture("Letreiro Interno Baixo", "Letreiro Interno Baixo", [&](Kit kit) {
    body.Patch(kit.Use(SignFace("SAUDADE DE CASA", Palette::kRed, kWhite)),
               {-1.5f, 1.5f, cab.belt + 0.05f, cab.belt + 0.05f + band}, 0.012f, whole);
  });
  fitter.SellWithPicture("Bandeira Interna", "Bandeira Interna", [&](Kit kit) {
    Vec3 eye = cab.Eye();
    // Negating the eye's x puts the flag on the side away from the driver.
    TwoFaced(kit.Use(FlagCloth()), {-eye.x, cab.header - 0.2f, body.LevelAt(cab.header).front - 0.12f},
             kForward, Vec2(0.4f, 0.28f) * cab.cockpit);
  });
  fitter.SellWithPicture("Bandeira Externa", "Bandeira Externa", [&](Kit kit) {
    // The pole starts at the header, so the height between header and roof is added to let it rise
    // 0.65 above the roof of any cab.
    BuildFlagPole(kit, body.At({7, cab.header}, 0.02f), cab.Roof() - cab.header + 0.65f);
  });
  fitter.SellWithPicture("Prancha", "Prancha", [&](Kit kit) {
    // Asked for again here so that the board stands on the deflector where the design has one.
    const RoofSpot roof = RoofOf(design, cab);
    Vec3 center(0, roof.y + 0.2f, roof.front + 0.12f);
    Vec2 size(body.LevelAt(cab.header).halfWidth * 1.15f, 0.22f);
    // Half of the board's 0.08 depth is 0.04, so at 0.045 the lettering lies 5 mm in front of it.
    Sticker(kit.Use(SignFace("BOA VIAGEM", Palette::kWhitewash, Palette::kRed)), center + kForward * 0.045f,
            kForward, size, whole);
    Chrome(kit).Box(center, {size + 0.05f, 0.08f}, 0.02f).Mirrored([&] {
      // The board's centre is 0.2 above the roof and the legs go down 0.3, so their feet are sunk
      // 0.1 below roof height.
      kit.Beam(center + Vec3(size.x * 0.35f, -0.3f, 0), center + Vec3(size.x * 0.35f, 0, 0), Vec2(0.035f));
    });
  });
}

/// It keeps its own lettering: the picture signs are those that the stickers panel knows by name.
void FitHighInnerSign(Fitter& fitter, const CabShape& cab) {
  const Shell& body = cab.body;
  float band = 0.13f * cab.cockpit;
  fitter.Sell("Latreiro Interno Alto", [&](Kit kit) {
    // Spans from 0.9 of a band below the header to just under it, a tenth of a band clear of the
    // sign beneath. The offset of 0.014 differs from the 0.009 of the windscreen sticker, which
    // covers much the same strip.
    body.Patch(kit.Use(SignFace("DEUS NO COMANDO", Palette::kCharcoal, Palette::kAmber)),
               {-1.2f, 1.2f, cab.header - band * 0.9f, cab.header - 0.01f}, 0.014f, {0, 0, 1, 1});
  });
}

/// Red lamps on black, as a running sign shows them.
const MaterialPtr& LedFace(const Parts& parts, const std::string& lettering) {
  // The lettering is part of the name, so that two messages cannot end up sharing a material.
  return parts.GetMaterial("led " + lettering, [&] {
    // Holds its own copy of the lettering, since a lazy texture may be painted after this method
    // has returned.
    auto paint = [lettering] {
      Painter painter(512, 64, Color::Hex(0x120C0C));
      // Unlit lamps, 64 across and 8 down. The lettering is painted afterwards and covers those it
      // crosses.
      for (int x = 6; x < 512; x += 8)
        for (int y = 6; y < 64; y += 8) painter.Ellipse(Vec2(x, y), Vec2(2.2f), Color::Hex(0x3A1414));
      return painter.Text(lettering, {256, 32}, 40, Color::Hex(0xFF4A2E), 480).Finish();
    };
    // The size must agree with that of the painter above. Unlit shading keeps the lamps bright
    // whatever light falls on the dash.
    return Material::Make(Shading::Unlit, kWhite, Texture::Lazy(512, 64, paint, {.repeat = false}));
  });
}

/// A lamp panel on the dash, behind the windscreen, that runs through its messages.
void FitRunningSign(Fitter& fitter, const CabShape& cab) {
  constexpr float kShowing = 1.6f;  // s for each message
  const char* messages[] = {"BOA VIAGEM", "DEUS É FIEL", "PAZ NA ESTRADA"};
  // Above the lower inner sign, so that the two can be fitted together.
  Vec3 glass = cab.body.At({0, cab.belt + 0.27f * cab.cockpit});
  Vec3 center = glass + Vec3(0, 0, -0.16f * cab.cockpit);
  // At a scale of 1 the panel's lower edge is 0.27 - 0.045 = 0.225 above the belt, while the lower
  // inner sign ends at 0.18.
  Vec2 size = Vec2(0.62f, 0.09f) * cab.cockpit;
  Accessories& accessory = fitter.Sell("Letreiro Animado", [&](Kit kit) {
    // The front of this box lies 3 mm behind the centre, where the messages are placed. The beam
    // is its foot, reaching down to just below the belt.
    kit.Use(Materials::Matte(), kPlastic)
        .Box(center - Vec3(0, 0, 0.018f), {size + 0.025f, 0.03f}, 0.006f)
        .Beam(center - Vec3(0, size.y / 2, 0.02f), {0, cab.belt - 0.04f, center.z - 0.04f}, Vec2(0.03f));
  });
  // The messages and the player are put on the sold object, so they belong to it and not to the
  // truck's frame.
  Object& sign = *accessory.active[0].Get();
  PartObjects faces;
  for (const char* message : messages) {
    faces.emplace_back(
        fitter.parts
            .Add(sign, std::string("message ") + message,
                 [&](Kit kit) {
                   Sticker(kit.Use(LedFace(fitter.parts, message)), center, kForward, size, {0, 0, 1, 1});
                 })
            .Owner());
  }
  // The panel by itself is blank, so the icon is made from the first message, which exists only
  // after the loop.
  accessory.accIcon = fitter.PictureOf(*faces[0]);
  auto& player = sign.Add<AnimationPlayer>();
  AnimationClip& clip = player.clips["messages"];
  // Three messages of 1.6 s make a loop of 4.8 s.
  clip.length = kShowing * static_cast<float>(faces.size());
  clip.loop = true;
  // The list is copied because the clip lives on after this method. At 3.5 s the division gives
  // 2.19, so the third message shows. The remainder brings 4.8 s, which gives 3, back to the first
  // instead of past the end.
  clip.pose = [faces](float seconds) {
    size_t shown = static_cast<size_t>(seconds / kShowing) % faces.size();
    for (size_t i = 0; i < faces.size(); ++i)
      if (faces[i]) faces[i]->SetActive(i == shown);
  };
  player.Play("messages");
}

/// Every truck has these, clear until they are given a picture.
void FitWindowStickers(Fitter& fitter, const CabShape& cab) {
  auto sticker = [&](const std::string& header, const std::vector<Shell::Area>& areas) {
    MeshRenderer& renderer = fitter.Hang(header, [&](Kit kit) {
      // Each sticker makes a film of its own, so a picture put on one window does not appear on
      // the others.
      MaterialPtr film = Material::Make(Shading::Lit, kWhite, Texture::From(Picture(2, 2, kClear)));
      film->blend = Blend::Cutout;
      for (Shell::Area area : areas) cab.body.Patch(kit.Use(film), area, 0.009f, {0, 0, 1, 1});
    });
    renderer.castShadows = false;
    renderer.Owner().SetActive(true);
    // Keeps the renderer's address, so the hung object must live as long as the fittings are used.
    fitter.fittings.pictures.push_back({header, &renderer});
  };
  // The strip ends at 5.6 and the quarter window begins at 5.65, so their pictures never overlap
  // although they share the same upper edge.
  Shell::Area strip{5.05f, 5.6f, cab.header - 0.2f, cab.header - 0.05f},
      quarter{5.65f, 5.95f, cab.belt + 0.05f, cab.header - 0.05f};
  // Both side strips go under one name and so take one picture, while the two rear windows below
  // can differ.
  sticker("Vidros", {strip, strip.Mirrored()});
  sticker("Vidros frontal", {{-2, 2, cab.header - 0.13f * cab.cockpit, cab.header - 0.02f}});
  sticker("Vidro traseiro esquerdo", {quarter.Mirrored()});
  sticker("Vidro traseiro direito", {quarter});
}

void FitInterior(Fitter& fitter, const TruckRig& rig, const CabShape& cab) {
  // Stays set after this method returns, so parts that are to be pictured from the default side
  // must be fitted earlier.
  fitter.view = kFromBehind;
  // Places a device relative to the driver's eye. Offset and device are both scaled by the
  // cockpit, so it fills the same part of the view in every cab.
  auto onDash = [&](const char* name, Vec3 fromEye, Vec3 size, Color screen) {
    fitter.Sell(name, [&](Kit kit) {
      kit.At(
          cab.Eye() + fromEye * cab.cockpit, Euler(0, 20, 0),
          [&] {
            kit.Use(Materials::Matte(), kPlastic)
                .Box({}, size, 0.008f)
                .Cylinder({}, {0, -0.1f, 0.02f}, 0.012f, 0.03f, 5);
            // The screen lies 2 mm off the side that faces the driver and the bar below lies 4 mm
            // off, so the bar shows on top. The margin leaves the GPS a screen of 0.145 by 0.085.
            Sticker(kit.Use(Materials::Unlit(), screen), {0, 0, -size.z / 2 - 0.002f}, -kForward,
                    Vec2(size) - 0.025f, {});
            Sticker(kit.Tint(kWhite), {0, 0, -size.z / 2 - 0.004f}, -kForward, {size.x * 0.5f, 0.008f}, {});
          },
          Vec3(cab.cockpit));
    });
  };
  onDash("GPS", {0.4f, -0.24f, 0.78f}, {0.17f, 0.11f, 0.025f}, Color::Hex(0x4F9E6A));
  onDash("Radio PX", {0.64f, -0.26f, 0.74f}, {0.19f, 0.06f, 0.14f}, Palette::kAmber);

  // Relies on the wheel that the truck comes with being the first child.
  Object& standard = rig.cab.steeringWheel->Child(0);
  // Hung on the steering wheel and not on the frame, so that it turns with it.
  MeshRenderer& sport = fitter.Hang(
      "Esporte",
      [](Kit kit) {
        constexpr float kRadius = 0.19f;
        kit.Use(Materials::Glossy(), Palette::kRed).At({}, Euler(90, 0, 0), [&] {
          kit.Lathe(ArcPoints({kRadius, 0}, 0.021f, 0, 360, 8), 22);
        });
        for (Vec2 end : ArcPoints({}, kRadius, 180, 360, 2))
          Chrome(kit).Beam({0, 0, 0.04f}, {end, 0}, {0.012f, 0.04f});
        kit.Use(Materials::Matte(), kPlastic).Cylinder({0, 0, 0.01f}, {0, -0.02f, 0.08f}, 0.045f, 0.05f, 10);
      },
      rig.cab.steeringWheel);
  sport.castShadows = false;
  // The standard wheel comes first and has no price. Exhausts and tanks keep the same order.
  fitter.fittings.steers = {{{}, "Normal", fitter.PictureOf(standard), {standard}},
                            {{.price = PartPrice("steeringWheels", "Esporte")},
                             "Esporte",
                             fitter.PictureOf(sport.Owner()),
                             {sport.Owner()}}};
}

void FitExhausts(Fitter& fitter, const TruckDesign& design, const TruckRig& rig, const CabShape& cab) {
  auto& exhausts = fitter.fittings.exhausts;
  // The number in the name is the place in the list, so the order of the calls below decides what
  // each pipe is called.
  auto list = [&](Object& object, float price) {
    exhausts.push_back({{.price = price},
                        "Cano " + std::to_string(exhausts.size() + 1),
                        fitter.PictureOf(object),
                        {object}});
  };
  // Past the one it comes with, a truck's exhausts cost what their place in the list does.
  const char* prices = cab.Light() ? "lightTruckExhausts" : "truckExhausts";
  auto sell = [&](float radius, const std::vector<Vec3>& path) {
    // Hangs the pipe, then lists it. Both names are worked out before the list grows: with one
    // entry present, the object is Exhaust 1 and the price is looked up for Cano 2, the same name
    // that list then gives it. Moving a sale therefore changes its price too.
    list(fitter
             .Hang("Exhaust " + std::to_string(exhausts.size()),
                   [&](Kit kit) {
                     kit.Mirrored([&] {
                       Chrome(kit).Tube(path, radius, 8);
                       // The direction of the last stretch, so a path needs at least two points
                       // and the last two must differ.
                       Vec3 way = Normalized(path.back() - path[path.size() - 2]);
                       // A black disc just past the end, a little narrower than the pipe, makes it
                       // look open.
                       RoundSticker(kit.Use(Materials::Matte(), kBlack), path.back() + way * 0.002f, way,
                                    radius * 0.85f, {}, 8);
                     });
                   })
             .Owner(),
         PartPrice(prices, "Cano " + std::to_string(exhausts.size() + 1)));
  };
  // Has to come before any sale, as it takes the first place and costs nothing.
  list(*rig.exhaust, 0);
  float side = cab.Waist().halfWidth, z = cab.Back() - 0.12f, top = cab.Roof(), x = side - 0.02f;
  if (cab.Light()) {
    float y = cab.wheelRadius * 0.85f;
    // Ends 0.2 behind the tail: with a tail of 5, the pipe runs from z = -4.4 to -5.2.
    sell(0.05f, {{0.5f, y, 0.6f - design.tail}, {0.55f, y, -0.2f - design.tail}});
    // Leaves here, so the stacks below are for heavy trucks only.
    return sell(0.045f, {{side - 0.2f, y, -0.6f},
                         {side + 0.03f, y, -0.75f},
                         {side + 0.03f, y, cab.Back()},
                         {side + 0.12f, y, cab.Back() - 0.15f}});
  }
  sell(0.09f,
       {{0.5f, 1, z}, {x - 0.1f, 1.05f, z}, {x, 1.25f, z}, {x, top + 0.4f, z}, {x, top + 0.5f, z - 0.02f}});
  sell(0.105f, {{0.5f, 1, z},
                {x - 0.1f, 1.05f, z},
                {x, 1.25f, z},
                {x, top + 0.1f, z},
                {x + 0.08f, top + 0.35f, z},
                {x + 0.3f, top + 0.52f, z}});
  sell(0.07f, {{0.6f, 0.5f, -0.75f},
               {side, 0.36f, -0.85f},
               {side + 0.03f, 0.34f, -2.1f},
               {side + 0.16f, 0.34f, -2.35f}});
}

// Offers the shape that the truck does not come with. The flag has to match the tanks already on
// the rig, or both entries would be mislabelled.
void FitTanks(Fitter& fitter, const TruckDesign& design, const TruckRig& rig, bool comesRound) {
  auto name = [](bool round) { return round ? "Tanque Redondo" : "Tanque Quadrado"; };
  Object& other = fitter.Hang("Tanks", [&](Kit kit) { BuildSaddleTanks(kit, design, !comesRound); }).Owner();
  fitter.fittings.tanks = {{{}, name(comesRound), fitter.PictureOf(*rig.tanks), {rig.tanks}},
                           {{.price = PartPrice("tanks", name(!comesRound))},
                            name(!comesRound),
                            fitter.PictureOf(other),
                            {other}}};
}

}  // namespace

Fittings FitTruck(const TruckDesign& design, const TruckRig& rig) {
  const CabShape& cab = ShapeOf(design.cab);
  // Gathers the results of all the calls below, which share its state, so their order matters.
  Fitter fitter(design.id, *rig.frame, "truckAccessories");
  FitRoof(fitter, design, cab);
  FitFront(fitter, cab);
  FitMudFlaps(fitter, cab);
  FitSigns(fitter, design, cab);
  FitWindowStickers(fitter, cab);
  FitHighInnerSign(fitter, cab);
  FitRunningSign(fitter, cab);
  FitSideBar(fitter, rig, cab);
  FitExhausts(fitter, design, rig, cab);
  // Only heavy trucks reach FitTanks, which uses the rig's tanks without checking that there are
  // any. A cab with a bonnet counts as coming with round ones.
  if (!design.IsLight()) {
    FitTanks(fitter, design, rig, cab.bonnet.has_value());
    fitter.SellForWheels("Rodoar", Slot2::Rodoar);
    fitter.SellForWheels("Tampas Rodas", Slot2::Tampa);
  }
  // Comes after the outside parts because it changes the fitter's view. The cab ornaments follow
  // it and find that view in place.
  FitInterior(fitter, rig, cab);
  FitCabOrnaments(fitter, rig, cab);
  // A member of a local object is not moved on return by itself, so without the explicit move the
  // lists would be copied.
  return std::move(fitter.fittings);
}

}  // namespace korvo
