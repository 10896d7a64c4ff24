/*
 * Builds meshes and materials once per owner and name and hands out references to the shared
 * results, next to a few helpers that shape geometry. Add fetches the near model through Get and a
 * lighter one through GetFar, which run the same callback with only kit.far different. The caches
 * are function statics, so all Parts with the same owner share them.
 */
#include "content/vehicles/parts/Parts.h"

#include <map>
#include <optional>

#include "platform/render/MeshRenderer.h"

namespace korvo {

const Model& Parts::Get(const std::string& name, const Build& build) const {
  static std::map<std::string, Model> models;
  // Only the first build for a key runs; later callbacks are ignored. References into a std::map
  // survive later insertions, so callers may keep them.
  Model& model = models[owner + "/" + name];
  if (!model.mesh) {
    MeshBuilder kit;
    build(kit);
    model = kit.Build();
  }
  return model;
}

const MeshPtr& Parts::GetFar(const std::string& name, const Build& build) const {
  constexpr float kWorthIt = 0.8f;  // of the near level's triangles
  // An empty optional means not yet tried, while a null mesh means tried and not worth it, which
  // saves building it again on each call.
  static std::map<std::string, std::optional<MeshPtr>> meshes;
  std::optional<MeshPtr>& far = meshes[owner + "/" + name];
  if (!far) {
    const Model& near = Get(name, build);
    MeshBuilder kit;
    kit.far = true;
    build(kit);
    Model made = kit.Build();
    bool lighter = made.mesh->TriangleCount() < kWorthIt * near.mesh->TriangleCount();
    // Add passes on only the far mesh, so both levels must list the same materials. Against 1000
    // near triangles, 700 pass and 900 don't.
    far = lighter && made.materials == near.materials ? made.mesh : nullptr;
  }
  return *far;
}

MeshRenderer& Parts::Add(Object& parent, const std::string& name, const Build& build, Vec3 position,
                         Quat rotation) const {
  MeshRenderer& renderer = Get(name, build).AddTo(parent.AddChild(name, position, rotation));
  if (const MeshPtr& far = GetFar(name, build)) renderer.details = {{kFarBeyond, far}};
  return renderer;
}

const MaterialPtr& Parts::GetMaterial(const std::string& name,
                                      const std::function<MaterialPtr()>& make) const {
  static std::map<std::string, MaterialPtr> materials;
  MaterialPtr& material = materials[owner + "/" + name];
  if (!material) {
    material = make();
    material->name = name;
  }
  return material;
}

void Sticker(MeshBuilder& kit, Vec3 center, Vec3 facing, Vec2 size, Vec4 uv) {
  Vec2 half = size * 0.5f;
  // The picture faces local -Z, hence the negated direction.
  kit.At(center, LookRotation(-facing), [&] {
    kit.Quad({-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, uv);
  });
}

void RoundSticker(MeshBuilder& kit, Vec3 center, Vec3 facing, float radius, Vec4 uv, int segments) {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (Vec2 point : Circle({}, 1, segments))
    vertices.push_back({{point * radius, 0},
                        -kForward,
                        glm::mix(Vec2(uv.x, uv.y), Vec2(uv.z, uv.w), point * 0.5f + 0.5f),
                        kit.PresentColor()});
  for (uint32_t i = 2; i < vertices.size(); ++i) indices.insert(indices.end(), {0, i, i - 1});
  kit.At(center, LookRotation(-facing), [&] { kit.Add(vertices, indices); });
}

void Block(MeshBuilder& kit, Vec3 corner, Vec3 opposite, float bevel) {
  // The size is a plain difference, so `opposite` must be the greater on each axis.
  kit.Box((corner + opposite) * 0.5f, opposite - corner, bevel);
}

void LatheAcross(MeshBuilder& kit, Vec3 center, const Outline& profile, int segments, float fromAngle,
                 float toAngle) {
  // The turn brings the lathe's axis onto +X and its X axis downwards, so the angles are negated,
  // and swapped to stay in rising order.
  kit.At(center, Euler(0, 0, -90), [&] { kit.Lathe(profile, segments, -toAngle, -fromAngle); });
}

std::vector<float> Spread(float from, float to, int count) {
  std::vector<float> values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) values.push_back(Lerp(from, to, count > 1 ? i / (count - 1.f) : 0.5f));
  return values;
}

std::vector<float> Spaced(float from, float to, float step) {
  // From 0 to 5 with step 1.6, 3.125 rounds to 3 gaps, so 4 values lie 1.67 apart. A distance
  // under half a step leaves one value, in the middle.
  return Spread(from, to, RoundToInt(std::abs(to - from) / step) + 1);
}

}  // namespace korvo
