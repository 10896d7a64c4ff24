/*
 * Draws a model in software: Gather flattens the object tree into batches of triangles in the
 * view's frame, Project turns them into pixel positions, and Draw fills them against a depth
 * buffer, asking Shade for the colour of each pixel that passes. Portrait runs these in order, at
 * a larger size that it reduces at the end. Opaque batches come first, because translucent ones
 * blend with what is already there.
 */
#include "content/modelling/Portrait.h"

#include "content/modelling/Outline.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

constexpr int kOversampling = 2;
constexpr float kDistance = 2.2f;  // in lengths of the model
constexpr float kFill = 0.94f;     // of the picture

/// One material's triangles, with their vertices in the view's frame.
struct Batch {
  std::vector<Vertex> corners;
  Color color;
  // Null when the material has no such pixels; otherwise they point into the texture, which must
  // outlive the batch.
  const Picture *map, *skin;
  float metallic, smoothness;
  bool translucent;
};

const Picture* PixelsOf(const TexturePtr& texture) {
  return texture && !texture->Pixels().pixels.empty() ? &texture->Pixels() : nullptr;
}

// Ignores the object's own active state and placement, which is why a subject that is off still
// shows. A child that is off is left out with everything below it.
void Gather(const Object& object, const Mat4& toView, std::vector<Batch>& batches) {
  if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->Enabled()) {
    for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
      const Material& material = *renderer->materials[slot];
      Batch batch{{},
                  material.GetColor("_BaseColor"),
                  PixelsOf(material.GetTexture("_BaseMap")),
                  PixelsOf(material.GetTexture("_BaseTexture")),
                  material.GetFloat("_Metalic"),
                  material.GetFloat("_Smoothness"),
                  material.blend != Blend::Opaque};
      for (uint32_t index : renderer->mesh->slots[slot]) {
        Vertex& corner = batch.corners.emplace_back(renderer->mesh->vertices[index]);
        corner.position = toView * Vec4(corner.position, 1);
        // The 0 keeps the frame's translation out of the direction.
        corner.normal = Normalized(Vec3(toView * Vec4(corner.normal, 0)));
      }
      batches.push_back(std::move(batch));
    }
  }
  for (const Object* child : object.Children())
    if (child->ActiveSelf() && !child->Doomed())
      Gather(*child, toView * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
             batches);
}

/// Puts the positions in perspective and fits them to the picture: x and y in pixels, z the nearness.
void Project(std::vector<Batch>& batches, Vec2 size) {
  auto each = [&](const auto& visit) {
    for (Batch& batch : batches)
      for (Vertex& corner : batch.corners) visit(corner.position);
  };
  Bounds solid, flat;
  each([&](Vec3& point) { solid.Include(point); });
  // A point is at most half a diagonal in front of the centre, so with the eye 2.2 diagonals away
  // its depth stays at 1.7 diagonals or more and the division below cannot meet zero in a model
  // that has any size.
  Vec3 eye = solid.Center() - kForward * Length(solid.Size()) * kDistance;
  // One over depth varies evenly across the screen, so Draw can interpolate it.
  each([&](Vec3& point) { flat.Include(point = Vec3(Vec2(point - eye), 1) / (point.z - eye.z)); });
  float scale = kFill * std::min(size.x / flat.Size().x, size.y / flat.Size().y);
  each([&](Vec3& point) { point = {Vec2(point - flat.Center()) * scale + size * 0.5f, point.z}; });
}

Color Texel(const Picture& picture, Vec2 uv) {
  // The factor keeps uv 1 on the last texel: 0.9999 * 256 = 255.97 gives 255, where a plain fract
  // would wrap to 0.
  Vec2 spot = glm::fract(uv * 0.9999f) * Vec2(picture.width, picture.height);
  return picture.At(std::min<int>(spot.x, picture.width - 1), std::min<int>(spot.y, picture.height - 1))
      .ToColor();
}

Color Shade(const Batch& batch, Color tint, Vec3 normal, Vec2 uv) {
  static const Vec3 kToLamp = Normalized(Vec3(-0.15f, 0.65f, -0.75f));
  Color color = batch.color;
  if (batch.skin) {
    Color skin = Texel(*batch.skin, uv);
    // The base colour's alpha is kept, so a skin cannot change how translucent the material is.
    color = Lerp(color, skin.WithAlpha(color.a), skin.a);
  }
  color = color * tint * (batch.map ? Texel(*batch.map, uv) : kWhite);
  Vec3 mirrored = glm::reflect(kForward, normal);
  float diffuse = 0.6f + 0.1f * normal.y + 0.5f * std::max(0.f, Dot(normal, kToLamp));
  // Metal takes its brightness from this mock reflection, which is lighter where the mirrored ray
  // points up.
  float surroundings = Lerp(0.6f, 1.1f, 0.7f + mirrored.y * 1.2f);
  float shine = batch.smoothness * 0.4f * std::pow(std::max(0.f, Dot(mirrored, kToLamp)), 14.f);
  return color.Shaded(Lerp(diffuse, surroundings, batch.metallic)) + Color::Grey(shine, 0);
}

void Draw(const Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c, Picture& picture,
          std::vector<float>& nearness) {
  float area = Turn(a.position, b.position, c.position);
  if (area == 0) return;
  glm::ivec2 low = glm::min(a.position, glm::min(b.position, c.position)),
             high = glm::max(a.position, glm::max(b.position, c.position));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      Vec2 spot = Vec2(x, y) + 0.5f;
      // Dividing by the signed area makes the weights positive inside for either winding, so both
      // faces are drawn.
      float u = Turn(spot, b.position, c.position) / area, v = Turn(a.position, spot, c.position) / area,
            w = 1 - u - v;
      float near = a.position.z * u + b.position.z * v + c.position.z * w;
      float& nearest = nearness[static_cast<size_t>(y) * picture.width + x];
      if (u < 0 || v < 0 || w < 0 || near <= nearest) continue;
      // Perspective-correct: halfway between nearness 1 and 0.5, the nearer corner's uv weighs 0.5
      // / 0.75, or two thirds.
      Vec2 uv = (a.uv * u * a.position.z + b.uv * v * b.position.z + c.uv * w * c.position.z) / near;
      Color color =
          Shade(batch, a.color.ToColor(), Normalized(a.normal * u + b.normal * v + c.normal * w), uv);
      Color behind = picture.At(x, y).ToColor();
      picture.At(x, y) = batch.translucent ? Lerp(behind, color.WithAlpha(1), color.a) : color.WithAlpha(1);
      // Translucent surfaces leave the depth alone, so later ones behind them still blend in.
      if (!batch.translucent) nearest = near;
    }
  }
}

}  // namespace

Picture Portrait(const Object& subject, Quat view, int width, int height) {
  std::vector<Batch> batches;
  Gather(subject, Compose({}, Inverse(view)), batches);
  std::stable_partition(batches.begin(), batches.end(),
                        [](const Batch& batch) { return !batch.translucent; });
  Picture picture(width * kOversampling, height * kOversampling);
  Project(batches, Vec2(picture.width, picture.height));
  // Zero stands for infinitely far, so the first surface on a pixel passes the depth test.
  std::vector<float> nearness(picture.pixels.size());
  for (const Batch& batch : batches)
    for (size_t i = 0; i < batch.corners.size(); i += 3)
      Draw(batch, batch.corners[i], batch.corners[i + 1], batch.corners[i + 2], picture, nearness);
  return picture.Resized(width, height);
}

}  // namespace korvo
