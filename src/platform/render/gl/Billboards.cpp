/*
 * Builds camera-facing particles and lines, and cards for sprites and texts, into one shared list
 * of quads for a view. Gather walks the live lists, lets the Add methods append quads and closes a
 * surface after each thing, covering the indices added since the last. The surfaces point at this
 * object's mesh, identity and materials, so they hold until the next Gather and no longer than the
 * object.
 */
#include "platform/render/gl/Billboards.h"

#include "platform/render/LiveList.h"
#include "platform/render/gl/Patterns.h"

namespace korvo::gl {
namespace {

MaterialPtr UnlitMaterial(Blend blend) {
  MaterialPtr material = Material::Make(Shading::Unlit);
  material->blend = blend;
  material->twoSided = true;
  material->decalLevel = 1;
  return material;
}

/// How bright white smoke looks in this light.
Color Daylight(const View& view) {
  // The sum is linear light, capped at 1; the root brings it roughly to display brightness, so
  // 0.25 becomes 0.5.
  Vec3 light = glm::sqrt(glm::min(Linear(view.air.skyLight) * 1.2f + view.sunLight * 0.55f, 1.f));
  return {light.r, light.g, light.b};
}

}  // namespace

Billboards::Billboards() : blended(UnlitMaterial(Blend::Alpha)), glowing(UnlitMaterial(Blend::Additive)) {}

void Billboards::Gather(const View& view, std::vector<Surface>& surfaces) {
  quads.Clear();
  uint32_t first = 0;
  auto closeSurface = [&](Texture* map, const MaterialPtr& material) {
    // Whatever was culled added no indices and gets no surface.
    if (quads.IndexCount() == first) return;
    // A point between the first and the last quad stands for the whole surface when its distance
    // is taken.
    Vec3 middle =
        (quads.vertices[quads.indices[first]].position + quads.vertices[quads.indices.back() - 1].position) /
        2.f;
    surfaces.push_back({.mesh = &mesh,
                        .range = {first, quads.IndexCount() - first},
                        .material = material.get(),
                        .objectToWorld = &identity,
                        .map = map,
                        .distance = view.DepthOf(middle)});
    first = quads.IndexCount();
  };

  for (const ParticleEmitter* emitter : LiveList<ParticleEmitter>::All()) {
    if (emitter->Particles().empty() || !view.Sees(*emitter)) continue;
    const ParticleSettings& settings = emitter->settings;
    AddParticles(view, *emitter);
    closeSurface(settings.look ? settings.look.get() : &Patterns::SoftDot(),
                 settings.glowing ? glowing : blended);
  }
  for (const LineRenderer* line : LiveList<LineRenderer>::All()) {
    if (view.Sees(*line)) AddLine(view, *line);
    closeSurface(nullptr, blended);
  }
  for (const WorldSprite* card : LiveList<WorldSprite>::All()) {
    if (!card->sprite || !card->sprite->texture || !view.Sees(*card)) continue;
    const Sprite& sprite = *card->sprite;
    AddCard(view, card->Owner(), sprite.Size() / card->pixelsPerUnit, card->faceCamera, card->color,
            sprite.uv);
    closeSurface(sprite.texture.get(), blended);
  }
  for (WorldText* text : LiveList<WorldText>::All()) {
    if (text->text.empty() || !view.Sees(*text)) continue;
    Texture& lettering = text->Lettering();
    // The width follows the picture's proportions: 320 by 64 pixels at a height of 0.2 m is 1 m
    // wide.
    Vec2 size(text->height * lettering.Width() / std::max(lettering.Height(), 1), text->height);
    AddCard(view, text->Owner(), size, text->faceCamera, text->color, {0, 0, 1, 1});
    closeSurface(&lettering, blended);
  }
  // Streamed once at the end, as all surfaces are ranges of the same mesh.
  mesh.Stream(quads.vertices, quads.indices);
}

void Billboards::AddParticles(const View& view, const ParticleEmitter& emitter) {
  const ParticleSettings& settings = emitter.settings;
  Color light = settings.glowing ? kWhite : Daylight(view);
  for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
    float half = Lerp(settings.startSize, settings.endSize, particle.age) / 2;
    Vec3 streak = particle.velocity * (settings.stretch / 2);
    if (!view.frustum.Touches(particle.position, half + Length(streak))) continue;
    if (Distance(particle.position, view.eye) < settings.clearance + Length(streak)) continue;
    // A puff fades as the camera enters it: it would pop, and cost a whole screen of pixels.
    Color color = Lerp(settings.startColor, settings.endColor, particle.age) * light;
    // With a half size of 0.5 the puff is gone at depth 1 and has its full alpha at 2.5.
    color.a *= InverseLerp(2 * half, 5 * half, view.DepthOf(particle.position));
    if (color.a < 0.01f) continue;

    Vec3 side = Normalized(Cross(streak, view.RayTo(particle.position)));
    // Without stretch, or when flying straight along the line of sight, there is no side
    // direction, and the puff is drawn as a square turned by its roll.
    if (side != Vec3()) {
      quads.Add(particle.position, side * half, streak + Normalized(streak) * half, color);
    } else {
      float sine = std::sin(particle.roll) * half, cosine = std::cos(particle.roll) * half;
      quads.Add(particle.position, view.right * cosine + view.up * sine, view.up * cosine - view.right * sine,
                color);
    }
  }
}

void Billboards::AddLine(const View& view, const LineRenderer& line) {
  const std::vector<Vec3>& points = line.Points();
  // Neighbouring stretches share the edge at their common point, so bends have no gaps.
  auto sideAt = [&](size_t i) {
    // At either end the point is subtracted from itself, so that direction is zero and the other
    // one alone decides.
    Vec3 before = Normalized(points[i] - points[i > 0 ? i - 1 : i]);
    Vec3 after = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i]);
    Vec3 along = Normalized(before + after);
    // Widens the joint so that the ribbon keeps its width through a bend: a right angle gives 1 /
    // 0.707, about 1.41. The floor of 0.5 stops sharp bends at twice the width.
    float mitre = 1 / std::max({Dot(along, before), Dot(along, after), 0.5f});
    return Normalized(Cross(along, view.RayTo(points[i]))) * (line.width / 2 * mitre);
  };
  auto corner = [&](Vec3 position) { return Vertex{.position = position, .color = line.color}; };
  // Fewer than two points draw nothing.
  for (size_t i = 1; i < points.size(); ++i) {
    Vec3 from = points[i - 1], to = points[i];
    if (!view.frustum.Touches((from + to) / 2.f, Distance(from, to) / 2 + line.width)) continue;
    Vec3 fromSide = sideAt(i - 1), toSide = sideAt(i);
    quads.Add(corner(from - fromSide), corner(from + fromSide), corner(to + toSide), corner(to - toSide));
  }
}

void Billboards::AddCard(const View& view, const Object& object, Vec2 size, bool faceCamera, Color color,
                         Vec4 uv) {
  Vec3 right = Vec3(object.WorldMatrix()[0]) * (size.x / 2),
       up = Vec3(object.WorldMatrix()[1]) * (size.y / 2);
  // The two half sides added together are never shorter than the half diagonal, so no visible
  // corner is culled.
  if (!view.frustum.Touches(object.Position(), Length(right) + Length(up))) return;
  if (faceCamera) {
    // The lengths carry the object's scale over to the camera's axes.
    right = view.right * Length(right);
    up = view.up * Length(up);
  }
  quads.Add(object.Position(), right, up, color, uv);
}

}  // namespace korvo::gl
