/*
 * Turns a material, a mesh and the current view into one draw call, with a shader program chosen
 * by a 32-bit key of features. Begin must come first, since the draws read the view and its
 * shadows through pointers stored there. Draw lets a Finish work out what the material asks for,
 * adds the bits that depend on the surface, its shadow and its lamps, and hands the key to Use,
 * which makes the program when the key is new. The view's uniforms are set once per program and
 * view, the surface's own with each draw.
 */
#include "platform/render/gl/SurfacePainter.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <cmath>

#include "platform/render/gl/Driver.h"
#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/Patterns.h"
#include "platform/render/gl/Quality.h"

namespace korvo::gl {
namespace {

/// The switches of surface.vert and surface.frag. The bits above them count the lamps.
enum Feature : uint32_t {
  // Each bit's position is its index in kSwitches, so a switch must stand at the same place in
  // both lists. The lamp count starts right after the last of them, at bit 20.
  kUnlit = 1 << 0,
  kMap = 1 << 1,
  kCutout = 1 << 2,
  kTranslucent = 1 << 3,
  kAdditive = 1 << 4,
  kTwoSided = 1 << 5,
  kGloss = 1 << 6,
  kGlow = 1 << 7,
  kGlowMap = 1 << 8,
  kSkin = 1 << 9,
  kDirt = 1 << 10,
  kWet = 1 << 11,
  kFoliage = 1 << 12,
  kWater = 1 << 13,
  kDrops = 1 << 14,
  kShadow = 1 << 15,
  kWideShadow = 1 << 16,
  kCrisp = 1 << 17,
  kBatched = 1 << 18,
  kVertexLight = 1 << 19,
};
constexpr const char* kSwitches[] = {"UNLIT",     "MAP",         "CUTOUT",  "TRANSLUCENT", "ADDITIVE",
                                     "TWO_SIDED", "GLOSS",       "GLOW",    "GLOW_MAP",    "SKIN",
                                     "DIRT",      "WET",         "FOLIAGE", "WATER",       "DROPS",
                                     "SHADOW",    "WIDE_SHADOW", "CRISP",   "BATCHED",     "VERTEX_LIGHT"};
constexpr int kLampShift = std::size(kSwitches);

constexpr float kFaint = 0.01f;       ///< less dirt or water than this cannot be seen
constexpr float kMatteBelow = 0.25f;  ///< smoothness whose sheen is not worth its cost
constexpr float kBeaconGlow = 0.25f, kBeaconBeam = 2.75f;
const Vec3 kBounce{0.24f, 0.23f, 0.22f};  ///< the share of the sun that the ground throws onto walls

// The lamp count is given even when it is 0. A key of 3 << 20 | kMap yields "LAMPS 3" and "MAP".
std::vector<std::string> SwitchesOf(uint32_t features) {
  std::vector<std::string> switches{"LAMPS " + std::to_string(features >> kLampShift)};
  for (int bit = 0; bit < kLampShift; ++bit)
    if (features >> bit & 1) switches.emplace_back(kSwitches[bit]);
  return switches;
}

float GlowStrength(const Material& material, float seconds) {
  const Material::Values& values = material.Resolved();
  // A beam that sweeps past the eye once a turn, over a faint glow that keeps the lamp from looking dead.
  if (values.flashing) {
    // This runs from 0 to 1, and the sixth power makes the flash brief: 1 gives 0.25 + 2.75 = 3,
    // while 0.5 gives only about 0.29.
    float facing = 0.5f + 0.5f * std::cos(seconds * Material::kFlashesPerSecond * 2 * kPi);
    return kBeaconGlow + kBeaconBeam * std::pow(facing, 6.f);
  }
  return material.glowGlobal.empty() ? values.emissive : Graphics::Global(material.glowGlobal);
}

}  // namespace

/// What a material asks of the shaders at this moment.
struct SurfacePainter::Finish {
  Finish(const Material& material, float seconds);

  uint32_t features = 0;
  Color base;
  Vec3 glow;
  float metallic, smoothness;
  float coating = 0;  ///< how much dirt, wetness or drops
};

SurfacePainter::Finish::Finish(const Material& material, float seconds) {
  const Material::Values& values = material.Resolved();
  base = values.base;
  metallic = values.metallic;
  smoothness = values.smoothness;
  if (material.blend == Blend::Cutout) features |= kCutout;
  if (material.blend == Blend::Alpha) features |= kTranslucent;
  if (material.blend == Blend::Additive) features |= kTranslucent | kAdditive;

  switch (material.shading) {
    case Shading::Lit:
      break;
    case Shading::Unlit:
      features |= kUnlit;
      return;
    case Shading::RainGlass:
      // Assigned, not added, so the bits of the material's own blend are dropped. Draw blends by
      // kDrops for the same reason.
      features = kUnlit | kTranslucent | kDrops;
      coating = values.drops;
      return;
    case Shading::Vehicle:
      coating = values.dirt;
      features |= (values.skin ? kSkin : 0u) | (coating > kFaint ? kDirt : 0u);
      // At full shine the base is shaded by 0.55 and the smoothness becomes 0.7, whatever it was.
      base = base.Shaded(1 - 0.45f * values.tyreShine);
      smoothness = Lerp(smoothness, 0.7f, values.tyreShine);
      break;
    case Shading::Road:
      coating = values.wetness;
      // Water makes even a matte road glossy, so this does not wait for the test of smoothness
      // below.
      if (coating > kFaint) features |= kWet | kGloss;
      if (values.map && std::min<float>(Driver::Get().maxAnisotropy, Quality::Current().anisotropy) <= 1)
        features |= kCrisp;
      break;
    case Shading::Foliage:
      features |= kFoliage;
      break;
    case Shading::Water:
      features |= kWater;
      smoothness = std::max(smoothness, 0.9f);
      break;
  }
  if (smoothness >= kMatteBelow || metallic >= kMatteBelow) features |= kGloss;
  // Foliage goes without this switch, but SetFaces still leaves its faces unculled if the material
  // is two-sided.
  if (material.twoSided && material.shading != Shading::Foliage) features |= kTwoSided;
  // At a strength of 0 both glow switches stay off, so a lamp that goes dark moves to a program
  // without glow, and its map is not bound.
  if (float strength = GlowStrength(material, seconds); strength > 0) {
    glow = Linear(values.emission) * strength;
    features |= kGlow | (values.emissionMap ? kGlowMap : 0u);
  }
}

// Blended surfaces leave the depth alone, so that they do not hide what is drawn behind them
// later. The mask stays as it was last set, and glClear obeys it too, so it must be on again
// before the depth is cleared.
void SetBlend(Blend blend) {
  bool solid = blend == Blend::Opaque || blend == Blend::Cutout;
  glDepthMask(solid);
  if (solid) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // Alpha adds up as coverage, whatever the colours do: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void SetFaces(bool twoSided, const Mat4& objectToWorld) {
  twoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
  // A negative determinant means that the matrix mirrors, which reverses the winding on screen.
  // Without the swap, culling would remove the near sides and keep the far ones.
  glFrontFace(glm::determinant(glm::mat3(objectToWorld)) < 0 ? GL_CCW : GL_CW);
}

// All three indices are 0, so the corners coincide and no pixel is covered.
SurfacePainter::SurfacePainter() { speck.Stream(std::array<Vertex, 1>(), std::array<uint32_t, 3>()); }

void SurfacePainter::Begin(const View& newView, const ShadowMap& newShadows) {
  view = &newView;
  shadows = &newShadows;
  // The new number differs from the one each program was prepared for, so each gets the new view's
  // uniforms when it is next used.
  ++viewNumber;
  lamps.Gather(newView);
}

void SurfacePainter::End() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
}

// Needs a Begin before it, as it draws with the current view. The weak pointer shows whether the
// material seen at this address still lives; a new one at a reused address finds it expired and is
// rehearsed too.
void SurfacePainter::Rehearse(const MaterialPtr& material) {
  if (!rehearsed[material.get()].expired()) return;
  rehearsed[material.get()] = material;
  std::erase_if(rehearsed, [](const auto& entry) { return entry.second.expired(); });
  Mat4 identity(1);
  Surface surface{.mesh = &speck, .range = {0, 3}, .material = material.get(), .objectToWorld = &identity};
  Draw(surface, false);
  // Shadows change the key and so the program, hence a second draw with them.
  if (shadows->InUse()) Draw(surface, true);
}

void SurfacePainter::Draw(const Surface& surface) { Draw(surface, shadows->Covers(surface.bounds)); }

bool SurfacePainter::LampsFit(const Bounds& bounds) const {
  return lamps.Fit(bounds, Quality::Current().lamps);
}

void SurfacePainter::Draw(const Surface& surface, bool shadowed) {
  const Material& material = *surface.material;
  const Material::Values& values = material.Resolved();
  Finish finish(material, view->seconds);
  uint32_t features = finish.features;
  Texture* map = surface.map ? surface.map : values.map;
  if (map) features |= kMap;
  if (Quality::Current().vertexLight) features |= kVertexLight;
  // Dirt lies where the part's own shape puts it, which a batch's vertices remember.
  const GpuMesh* mesh = surface.mesh;
  if (surface.placed && (features & kDirt)) {
    features |= kBatched;
    mesh = surface.placed;
  }
  // Unlit surfaces skip the choice, so chosenLamps may still hold an earlier surface's lamps and
  // is read for lit ones only.
  if (!(features & kUnlit)) {
    if (shadowed) features |= kShadow | (shadows->Wide() ? kWideShadow : 0u);
    lamps.Choose(surface.bounds, Quality::Current().lamps, chosenLamps);
    features |= chosenLamps.count << kLampShift;
  }

  if (map) GpuTexture::Bind(TextureUnit::Map, *map);
  if (features & kSkin) GpuTexture::Bind(TextureUnit::Skin, *values.skin);
  if (features & kGlowMap) GpuTexture::Bind(TextureUnit::GlowMap, *values.emissionMap);
  if (features & (kDirt | kWet | kWater)) GpuTexture::Bind(TextureUnit::Noise, Patterns::Noise());

  Program& program = Use(features);
  program.Set("uObjectToOffset", view->FromEye(*surface.objectToWorld));
  program.Set("uBase", Rgba(finish.base));
  if (features & (kDirt | kWet | kDrops)) program.Set("uCoating", finish.coating);
  if (!(features & kUnlit)) SetLitUniforms(program, finish, *surface.objectToWorld);

  SetBlend(features & kDrops ? Blend::Alpha : material.blend);
  SetFaces(material.twoSided, *surface.objectToWorld);
  material.decalLevel > 0 ? glEnable(GL_POLYGON_OFFSET_FILL) : glDisable(GL_POLYGON_OFFSET_FILL);
  // Negative offsets pull a decal towards the eye, off the surface it lies on. Level 2 gives -1
  // and -8, so a higher level wins over a lower one in the same plane.
  if (material.decalLevel > 0) glPolygonOffset(-0.5f * material.decalLevel, -4.f * material.decalLevel);
  mesh->Draw(surface.range);
}

Program& SurfacePainter::Use(uint32_t features) {
  auto found = programs.find(features);
  if (found == programs.end()) found = programs.try_emplace(features, "surface", SwitchesOf(features)).first;
  Program& program = found->second;
  program.Use();
  // A program keeps its uniforms between draws, so the view's are set again only after a Begin.
  // Whatever varies within a view must be set in Draw or SetLitUniforms instead.
  if (program.preparedFor != viewNumber) SetViewUniforms(program, features);
  program.preparedFor = viewNumber;
  return program;
}

void SurfacePainter::SetViewUniforms(Program& program, uint32_t features) const {
  const Atmosphere& air = view->air;
  view->SetFogUniforms(program);
  program.Set("uOffsetToClip", view->offsetToClip);
  program.Set("uEye", view->eye);
  program.Set("uSeconds", view->seconds);
  program.Set("uToSun", view->toSun);
  program.Set("uSunLight", view->sunLight);
  program.Set("uSkyLight", Linear(air.skyLight));
  program.Set("uGroundLight", Linear(air.groundLight));
  // The root keeps a low sun's bounce strong: a height of 0.25 still gives half. Below the horizon
  // it is 0, and the clamp keeps the root from a negative number.
  program.Set("uBounceLight", view->sunLight * kBounce * std::sqrt(std::max(view->toSun.y, 0.f)));
  // Squared, so that light cloud hardly greys the zenith: a coverage of 0.5 goes a quarter of the
  // way.
  program.Set("uZenith", Linear(Lerp(air.zenith, air.cloudShade, air.cloudCoverage * air.cloudCoverage)));
  program.Set("uHorizon", Linear(air.horizon));
  if (features & kShadow) shadows->SetUniforms(program, *view);
}

void SurfacePainter::SetLitUniforms(Program& program, const Finish& finish, const Mat4& objectToWorld) const {
  // The inverse transpose keeps normals at right angles to surfaces that are scaled unevenly,
  // which the plain matrix would not.
  program.Set("uNormalToWorld", glm::inverseTranspose(glm::mat3(objectToWorld)));
  if (finish.features & kGloss) program.Set("uPolish", Vec2(finish.metallic, finish.smoothness));
  if (finish.features & kGlow) program.Set("uGlow", finish.glow);
  if (chosenLamps.count > 0)
    program.Set("uLamps", chosenLamps.vectors.data(), chosenLamps.count * Lamps::kVectorsPerLamp);
}

}  // namespace korvo::gl
