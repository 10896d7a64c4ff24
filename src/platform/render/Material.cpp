/*
 * Stores a material's properties by name in one map per type, and derives from them the plain
 * values that drawing needs. Each setter drops the derived set, and Resolved rebuilds it on the
 * next call, so several changes in a row cost one rebuild.
 */
#include "platform/render/Material.h"

namespace korvo {
namespace {

template <class T>
T ValueOr(const std::map<std::string, T>& values, const std::string& name, T fallback) {
  auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

MaterialPtr Material::Make(Shading shading, Color color, TexturePtr map) {
  auto material = std::make_shared<Material>();
  material->shading = shading;
  material->Set("_BaseColor", color);
  // A null map is not stored, so Has("_BaseMap") stays false; calling Set with a null texture
  // would make it true.
  if (map) material->Set("_BaseMap", std::move(map));
  return material;
}

// Textures stay shared with the copy. A derived set that is copied along remains valid, since the
// copy's own map holds the same textures.
MaterialPtr Material::Clone() const { return std::make_shared<Material>(*this); }

bool Material::Has(const std::string& property) const {
  return floats.contains(property) || colors.contains(property) || textures.contains(property);
}

void Material::Set(const std::string& property, float value) {
  floats[property] = value;
  resolved.reset();
}

void Material::Set(const std::string& property, Color value) {
  colors[property] = value;
  resolved.reset();
}

void Material::Set(const std::string& property, TexturePtr value) {
  textures[property] = std::move(value);
  resolved.reset();
}

float Material::GetFloat(const std::string& property) const { return ValueOr(floats, property, 0.f); }

Color Material::GetColor(const std::string& property) const { return ValueOr(colors, property, kWhite); }

TexturePtr Material::GetTexture(const std::string& property) const {
  return ValueOr(textures, property, TexturePtr());
}

void Material::SetKeyword(const std::string& keyword, bool on) {
  if (on)
    keywords.insert(keyword);
  else
    keywords.erase(keyword);
  resolved.reset();
}

// The raw texture pointers are kept alive by the textures map, so replacing a texture must also
// reset this set. Do not hold the returned reference across a Set or SetKeyword. Shares are
// clamped here: a "_Rain_Reflection" of 1.4 gives a wetness of 1.
const Material::Values& Material::Resolved() const {
  if (!resolved)
    resolved = Values{
        .base = GetColor("_BaseColor"),
        .emission = GetColor("_EmissionColor"),
        .map = GetTexture("_BaseMap").get(),
        .skin = GetTexture("_BaseTexture").get(),
        .emissionMap = GetTexture("_EmissionMap").get(),
        .metallic = Clamp01(GetFloat("_Metalic")),
        .smoothness = Clamp01(GetFloat("_Smoothness")),
        .dirt = Clamp01(GetFloat("_DirtLevel")),
        .tyreShine = Clamp01(GetFloat("_NivelPretinho")),
        .wetness = Clamp01(GetFloat("_Rain_Reflection")),
        .drops = Clamp01(GetFloat("_NivelDaChuva")),
        .emissive = HasKeyword("_EMISSION"),
        .flashing = GetFloat("_Mode") > 0,
    };
  return *resolved;
}

}  // namespace korvo
