// How a surface looks: a shading and its named properties.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/render/Texture.h"

namespace korvo {

/// Every shading reads "_BaseColor", "_BaseMap" and the vertex colour. All but Unlit also read "_Metalic"
/// and "_Smoothness" (0..1, both 0 when unset), and glow with "_EmissionColor" x "_EmissionMap" while the
/// keyword "_EMISSION" is on. With "_Mode" above 0 the glow flashes like a beacon, whatever the keyword says.
enum class Shading {
  Lit,
  Unlit,
  /// Bodywork and tyres: adds the skin picture "_BaseTexture" (which replaces the base colour where it is
  /// opaque), "_DirtLevel" and the tyre shine "_NivelPretinho", both 0..1.
  Vehicle,
  /// Darkens and reflects with the wetness "_Rain_Reflection", which saturates at 1.
  Road,
  /// Leaves and grass: lit softly from both sides.
  Foliage,
  /// Drops on a windscreen, as many as "_NivelDaChuva" (0..1).
  RainGlass,
  Water,
};

enum class Blend { Opaque, Cutout, Alpha, Additive };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  /// How often a beacon's glow comes round.
  static constexpr float kFlashesPerSecond = 2.5f;

  static MaterialPtr Make(Shading shading, Color color = kWhite, TexturePtr map = nullptr);
  MaterialPtr Clone() const;

  std::string name;
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  /// Draws over surfaces in the same plane: lane markings, lettering. Higher wins.
  int decalLevel = 0;
  /// When set, the glow is multiplied by this Graphics::Global, whatever the keyword says.
  std::string glowGlobal;

  /// A material has the properties that were set on it.
  bool Has(const std::string& property) const;
  void Set(const std::string& property, float value);
  void Set(const std::string& property, Color value);
  void Set(const std::string& property, TexturePtr value);
  float GetFloat(const std::string& property) const;
  Color GetColor(const std::string& property) const;
  TexturePtr GetTexture(const std::string& property) const;
  void SetKeyword(const std::string& keyword, bool on);
  bool HasKeyword(const std::string& keyword) const { return keywords.contains(keyword); }

  /// The properties that the shadings read, looked up once after each change instead of at every draw.
  struct Values {
    Color base, emission;
    Texture *map = nullptr, *skin = nullptr, *emissionMap = nullptr;
    float metallic = 0, smoothness = 0, dirt = 0, tyreShine = 0, wetness = 0, drops = 0;  ///< 0..1
    bool emissive = false, flashing = false;
  };
  const Values& Resolved() const;

 private:
  mutable std::optional<Values> resolved;
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, TexturePtr> textures;
  std::set<std::string> keywords;
};

}  // namespace korvo
