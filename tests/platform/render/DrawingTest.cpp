/*
 * Puts small scenes in front of a camera and checks the colour of single pixels. Seen photographs
 * the camera afresh on each call, so a change made between two calls shows in the second without a
 * frame being run. The tests of the window itself run frames instead and read a capture or the
 * window's own framebuffer. Graphics::Settings, Graphics::Air and Overlay::source are reached
 * statically, not through the fixture; a test that replaces the overlay source puts it back.
 */
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>

#include "content/modelling/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/Particles.h"
#include "platform/render/WorldGraphics.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A camera at the origin that looks along +Z at a black background.
class WindowDrawing : public WindowTest {
 protected:
  WindowDrawing() { camera.background = kBlack; }

  /// A square that faces the camera.
  static MeshRenderer& Card(Vec3 position, float half, const MaterialPtr& material) {
    // The corners go up the -X side and down the +X side, which makes the side towards -Z the
    // front. half is half the side: 3 spans -3 to 3.
    Object& object = Object::Create("Card");
    object.SetPosition(position);
    return MeshBuilder()
        .Use(material)
        .Quad({-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}, {0, 0, 1, 1})
        .Build()
        .AddTo(object);
  }
  static MaterialPtr Flat(Color color) { return Material::Make(Shading::Unlit, color); }

  /// The colour of the pixel where a point of the world appears.
  Color Seen(Vec3 point = {0, 0, 10}) const {
    Picture picture = *Graphics::Photograph(camera, 320, 180);
    // The point only picks a pixel, which shows whatever lies in that direction: (0, 0, 10) also
    // reads a wall at 400. Places are fractions of the picture, so the centre gives pixel (160,
    // 90).
    Vec3 place = camera.WorldToViewport(point);
    return picture.At(static_cast<int>(place.x * 320), static_cast<int>(place.y * 180)).ToColor();
  }

  Camera& camera = Make<Camera>();
};

TEST_F(WindowDrawing, FacesShowFromTheFrontOnlyEvenWhenMirrored) {
  MeshRenderer& card = Card({4, 2, 10}, 1, Flat(kRed));
  EXPECT_EQ(Seen({4, 2, 10}), kRed);
  EXPECT_EQ(Seen({-4, 2, 10}), kBlack);
  camera.lensShift = {0.2f, -0.1f};
  // A negative scale reverses the order in which the corners appear, yet the front must stay the
  // front.
  card.Owner().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Seen({4, 2, 10}), kRed);
  card.Owner().SetRotation(Euler(0, 180, 0));
  EXPECT_EQ(Seen({4, 2, 10}), kBlack);
  card.materials[0]->twoSided = true;
  EXPECT_EQ(Seen({4, 2, 10}), kRed);
}

TEST_F(WindowDrawing, MasksDistancesAndDecalsChooseWhatShows) {
  Card({0, 0, 10}, 3, Flat(kGreen));
  MeshRenderer& decal = Card({0, 0, 10}, 4, Flat(kRed));
  // Both squares lie at z = 10, so depth cannot choose between them; the decal level puts the red
  // one on top.
  decal.materials[0]->decalLevel = 1;
  decal.Owner().layer = 5;
  EXPECT_EQ(Seen(), kRed);
  camera.cullingMask = MaskOf(0);
  EXPECT_EQ(Seen(), kGreen);
  camera.cullingMask = kAllLayers;
  decal.drawDistance = 3;
  EXPECT_EQ(Seen(), kGreen);
}

TEST_F(WindowDrawing, TheSunCastsShadowsAndLampsLightTheirCones) {
  Card({0, 0, 20}, 15, Material::Make(Shading::Lit));
  Card({-5, 0, 15}, 1, Flat(kRed));
  Light& light = Make<Light>();
  light.kind = Light::Kind::Sun;
  // The sun shines along +X and +Z equally, so the red square at x = -5, z = 15 throws its shadow
  // 5 further on both axes. On the wall it covers x from -1 to 1, which leaves (4, 0, 20) lit.
  light.Owner().SetRotation(Euler(0, 45, 0));
  float lit = Seen({0, 0, 20}).g;
  for (Shadows shadows : {Shadows::Hard, Shadows::Soft}) {
    light.shadows = shadows;
    EXPECT_LT(Seen({0, 0, 20}).g, lit - 0.2f);
    EXPECT_NEAR(Seen({4, 0, 20}).g, lit, 0.01f);
  }

  light.kind = Light::Kind::Spot;
  light.intensity = 350;
  light.range = 30;
  // The lamp is 8 from the wall; (9, 0, 20) is about 48 degrees off its axis but only 12 away,
  // well within the range of 30.
  light.Owner().SetPose({0, 0, 12}, {});
  EXPECT_GT(Seen({0, 0, 20}).g, Seen({9, 0, 20}).g + 0.2f);
}

TEST_F(WindowDrawing, EitherFogTermHidesTheDistance) {
  Card({0, 0, 400}, 100, Flat(kRed));
  camera.background.reset();
  Atmosphere& air = Graphics::Air();
  air.fogColor = kBlue;
  EXPECT_GT(Seen().r, 0.8f);
  air.fogEnd = 0.4f;
  EXPECT_EQ(Seen(), kBlue);
  // With the end moved far behind the wall at 400, the density has to hide it: 0.0088 * 400 =
  // 3.52. A plain exp(-3.52) would leave about 0.03 of the red, over the limit; with the exponent
  // squared next to nothing is left.
  air.fogEnd = 5000;
  air.fogDensity = 0.0088f;
  EXPECT_LT(Seen().r, 0.02f);
}

TEST_F(WindowDrawing, ADisabledCameraFillsItsTargetOnlyOnRequest) {
  Camera& mirror = Make<Camera>();
  mirror.target = Texture::Target(32, 32);
  mirror.background = kGreen;
  mirror.SetEnabled(false);
  Card({0, 0, 10}, 1, Material::Make(Shading::Unlit, kWhite, mirror.target));
  mirror.Render();
  Frames();
  // The target was filled with green on request. Were the disabled camera still drawn each frame,
  // the card would turn blue.
  mirror.background = kBlue;
  Frames();
  EXPECT_EQ(Seen(), kGreen);
}

TEST_F(WindowDrawing, FlaresHideBehindThings) {
  Flare& flare = Make<Flare>();
  flare.size = 4;
  flare.Owner().SetPose({0, 0, 10}, Euler(0, 180, 0));
  EXPECT_GT(Seen().g, 0.5f);
  Card({0, 0, 5}, 1, Flat(kBlack));
  EXPECT_EQ(Seen(), kBlack);
}

TEST_F(WindowDrawing, FlaresFadeAndShrinkWithDistance) {
  Flare& flare = Make<Flare>();
  flare.size = 4;
  flare.Owner().SetPose({0, 0, 10}, Euler(0, 180, 0));
  flare.fadeDistance = 9;
  EXPECT_EQ(Seen(), kBlack);
  flare.fadeDistance = 200;
  EXPECT_GT(Seen().g, 0.5f);
  EXPECT_GT(Seen({0.4f, 0, 10}).g, 0.05f);
  flare.shrinkDistance = 1;
  EXPECT_EQ(Seen({0.4f, 0, 10}), kBlack);
}

TEST_F(WindowDrawing, LinesSpritesTextAndParticlesAppear) {
  Make<LineRenderer>().SetPoints({{-8, 4, 10}, {0, 4, 10}, {0, 9, 10}});
  WorldSprite& sprite = Make<WorldSprite>();
  sprite.sprite = MakeSprite(Picture(100, 100, kGreen));
  sprite.Owner().SetPosition({4, 0, 10});
  WorldText& text = Make<WorldText>();
  text.text = "I";
  text.height = 4;
  text.Owner().SetPosition({-4, 0, 10});
  Make<ParticleEmitter>([](ParticleEmitter& emitter) { emitter.settings = {.rate = 200, .spread = 0}; })
      .Owner()
      .SetPosition({0, 0, 10});
  engine->Frame(0.05);

  EXPECT_EQ(Seen({-4, 4, 10}), kWhite);
  EXPECT_EQ(Seen({4, 0, 10}), kGreen);
  EXPECT_GT(Seen({-4, 0, 10}).r, 0.5f);
  EXPECT_GT(Seen().r, 0.1f);

  camera.orthographicSize = 50;
  sprite.Owner().SetLocalScale(Vec3(4));
  sprite.Owner().SetPosition({40, 0, 10});
  // Without perspective, depth does not move a point in the picture, so z = 900 reads the same
  // pixel as z = 10.
  EXPECT_EQ(Seen({40, 0, 900}), kGreen);
}

TEST_F(WindowDrawing, SkinsReplacePaintAndGlowFollowsItsSwitch) {
  Material& paint = *Card({0, 0, 10}, 3, Material::Make(Shading::Vehicle, kRed)).materials[0];
  TexturePtr skin = Texture::From(Picture(2, 2, kClear));
  paint.Set("_BaseTexture", skin);
  paint.Set("_EmissionColor", kBlue);
  EXPECT_GT(Seen().r, 0.2f);
  // The picture is replaced inside the texture that the material already holds, and in another
  // size; the opaque green must cover the paint entirely.
  skin->Edit() = Picture(4, 4, kGreen);
  EXPECT_EQ(Seen().r, 0);
  EXPECT_EQ(Seen().b, 0);

  paint.SetKeyword("_EMISSION", true);
  EXPECT_GT(Seen().b, 0.9f);
  // The glow now also depends on a global of this name, which leaves it dark until the global is
  // set to 1.
  paint.glowGlobal = "Nivel";
  EXPECT_EQ(Seen().b, 0);
  Graphics::SetGlobal("Nivel", 1);
  EXPECT_GT(Seen().b, 0.9f);
}

TEST_F(WindowDrawing, CaptureHoldsTheWorldAndTheClippedScreensAtAnyScale) {
  camera.background = kBlue;
  Graphics::Settings().renderScale = 0.25f;
  auto screens = std::exchange(Overlay::source, [](Overlay& overlay, float) {
    overlay.vertices = {{{0, 0}, {}, kRed}, {{400, 0}, {}, kRed}, {{0, 400}, {}, kRed}};
    overlay.indices = {0, 1, 2};
    // The triangle reaches well past the clip, so the clip makes the edges: 100 x 50 at scale 2
    // ends at column 199 and row 99. The render scale of 0.25 must not show in them.
    overlay.runs = {{.clip = {0, 0, 100, 50}, .indexCount = 3}};
  });
  Picture picture = *Graphics::Capture(2);
  Overlay::source = screens;

  ASSERT_EQ(picture.width, 2560);
  EXPECT_EQ(picture.At(199, 99).ToColor(), kRed);
  EXPECT_EQ(picture.At(200, 99).ToColor(), kBlue);
  EXPECT_EQ(picture.At(199, 100).ToColor(), kBlue);
}

// The software driver shades the world a frame ahead, and the shadows go to it before the window's picture is
// put together; whatever state they leave must not keep the window's picture from being drawn.
TEST_F(WindowDrawing, TheWindowShowsEveryNewFrameUnderAShadowCastingSun) {
  Card({0, 0, 20}, 15, Material::Make(Shading::Lit));
  Card({-5, 0, 15}, 1, Flat(kRed));
  Make<Light>([](Light& sun) {
    sun.kind = Light::Kind::Sun;
    sun.shadows = Shadows::Hard;
  })
      .Owner()
      .SetRotation(Euler(0, 45, 0));
  Color shown = kRed;
  auto screens = std::exchange(Overlay::source, [&shown](Overlay& overlay, float) {
    overlay.vertices = {
        {{0, 0}, {}, shown}, {{100, 0}, {}, shown}, {{100, 100}, {}, shown}, {{0, 100}, {}, shown}};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    overlay.runs = {{.clip = {0, 0, 100, 100}, .indexCount = 6}};
  });
  // What the window was last given; this driver keeps it in the drawing buffer after showing it.
  auto onWindow = [] {
    Rgba8 pixel;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(50, 50, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    pixel.a = 255;
    return pixel.ToColor();
  };
  Frames(3);
  EXPECT_EQ(onWindow(), kRed);
  for (Color next : {kGreen, kBlue}) {
    shown = next;
    Frames(2);
    EXPECT_EQ(onWindow(), next);
  }
  // The replacement refers to the local shown, so it must not outlive this test.
  Overlay::source = screens;
}

TEST_F(WindowDrawing, FollowsTheWindowsSizeAndTheFrameCap) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1100, 200);
  Frames(2);
  EXPECT_EQ(Graphics::ScreenSize(), Vec2(1100, 600));
  EXPECT_EQ(Graphics::Capture()->width, 1100);

  Graphics::Settings().frameCap = 10;
  auto start = std::chrono::steady_clock::now();
  // A cap of 10 means 100 ms a frame. The first frame may come without a wait, so four frames
  // ensure only three full waits.
  Frames(4);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(WindowDrawing, EveryShadingDrawsAtEveryQuality) {
  camera.background.reset();
  Light& sun = Make<Light>();
  sun.kind = Light::Kind::Sun;
  sun.shadows = Shadows::Soft;
  Make<Light>().range = 20;
  MeshRenderer& card = Card({0, 0, 10}, 3, Flat(kRed));
  TexturePtr map = Texture::From(Picture(4, 4, kWhite));
  int turn = 0;
  for (Shading shading : {Shading::Lit, Shading::Unlit, Shading::Vehicle, Shading::Road, Shading::Foliage,
                          Shading::Water, Shading::RainGlass}) {
    SCOPED_TRACE(turn);
    // turn picks the settings, so each shading meets one mixture: Water, on turn 5, gets quality
    // 1, cloud quality 2, post-processing on and blend 2.
    Graphics::Settings() = {.quality = turn % 4, .cloudQuality = turn % 3, .postProcessing = turn % 2 == 1};
    Graphics::Air().stars = static_cast<float>(turn % 2);
    Material& material = *(card.materials[0] = Material::Make(shading, kRed, map));
    material.blend = static_cast<Blend>(turn % 3);
    // turn moves on here, so nothing below may use it for this round.
    material.twoSided = turn++ % 2 == 0;
    material.SetKeyword("_EMISSION", true);
    material.Set("_EmissionColor", kRed);
    for (const char* name : {"_BaseTexture", "_EmissionMap"}) material.Set(name, map);
    for (const char* name : {"_DirtLevel", "_Rain_Reflection", "_NivelDaChuva"}) material.Set(name, 0.5f);
    Frames();
    EXPECT_EQ(Graphics::LastFrame().triangles, 2);
    Color seen = Seen({2.5f, 2.5f, 10});  // away from the highlights
    EXPECT_EQ(seen.r > seen.b, shading != Shading::RainGlass);
  }
}

}  // namespace
}  // namespace korvo
