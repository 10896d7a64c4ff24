// Hangs models on a vehicle. Each is built the first time that its owner asks for it, and shared after.
#pragma once

#include <string>

#include "content/modelling/MeshBuilder.h"

namespace korvo {

class Parts {
 public:
  using Build = std::function<void(MeshBuilder& kit)>;

  /// The owner and a part's name must together settle what the part looks like.
  explicit Parts(std::string owner) : owner(std::move(owner)) {}

  /// Parts are drawn at their far level beyond this, where that saves enough.
  static constexpr float kFarBeyond = 40;  ///< m

  const Model& Get(const std::string& name, const Build& build) const;
  /// A new child of `parent` that shows the part, at both levels.
  MeshRenderer& Add(Object& parent, const std::string& name, const Build& build, Vec3 position = {},
                    Quat rotation = {}) const;
  const MaterialPtr& GetMaterial(const std::string& name, const std::function<MaterialPtr()>& make) const;

 private:
  /// The part built for the far level, or null where that would hardly be lighter.
  const MeshPtr& GetFar(const std::string& name, const Build& build) const;

  std::string owner;
};

/// An upright picture that looks along `facing`.
void Sticker(MeshBuilder& kit, Vec3 center, Vec3 facing, Vec2 size, Vec4 uv);
/// A round one.
void RoundSticker(MeshBuilder& kit, Vec3 center, Vec3 facing, float radius, Vec4 uv, int segments = 12);
/// A box between two opposite corners.
void Block(MeshBuilder& kit, Vec3 corner, Vec3 opposite, float bevel = 0);
/// Spins (radius, x) points about the X axis through `center`. Angle 0 is ahead and 90 is up.
void LatheAcross(MeshBuilder& kit, Vec3 center, const Outline& profile, int segments, float fromAngle = 0,
                 float toAngle = 360);
/// `count` values from `from` to `to`, ends included; the middle when there is one.
std::vector<float> Spread(float from, float to, int count);
/// The same with as many as lie about `step` apart.
std::vector<float> Spaced(float from, float to, float step);

}  // namespace korvo
