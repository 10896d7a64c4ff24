/*
 * Builds the marks from meshes and painted icon pictures. Bays and beacons trace an outline on the
 * ground into a MeshBuilder, where Border, Curtain and Fading add strips that run out to zero
 * alpha, and AddModel hangs the finished mesh under the parent. World pins and map pins take their
 * picture from the same cache, PinOf, so an icon is painted for both at once. Map marks hang from
 * an anchor on the map layer, and map pins also need the minimap's camera object.
 */
#include "content/freight/Markers.h"

#include <map>

#include "content/freight/Minimap.h"
#include "content/modelling/MeshBuilder.h"
#include "content/modelling/Painter.h"
#include "content/screens/HudIcons.h"
#include "freight/route/MapMarkers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldGraphics.h"
#include "shell/Layers.h"

namespace korvo::Markers {
namespace {

constexpr float kPaintHeight = 0.07f;  // m, clear of the paving
constexpr float kBayDistance = 260;    // m within which bays are drawn
// PaintPin's coordinates are written for a picture of this size, with 64 as its middle, so the two
// have to change together.
constexpr int kPinPixels = 128;
constexpr float kMapPinSize = 52, kMapRingRadius = 24;  // m

// Takes the resting place once, on creation, and writes the position anew each frame, so moving
// the object later has no lasting effect; move its parent instead.
class Bobbing : public Component {
 public:
  explicit Bobbing(float reach) : reach(reach) {}

 protected:
  void OnCreate() override { rest = Owner().LocalPosition(); }
  void OnFrame() override {
    // The factor runs from 0 to 2, so the object rises by up to twice `reach` and never dips below
    // its resting place.
    Owner().SetLocalPosition(rest + kUp * reach * static_cast<float>(1 + std::sin(Time::Now() * 2.6)));
  }

 private:
  float reach;  ///< m
  Vec3 rest;
};

MaterialPtr Unlit(Blend blend, TexturePtr map = nullptr) {
  MaterialPtr material = Material::Make(Shading::Unlit, kWhite, std::move(map));
  material->blend = blend;
  material->twoSided = true;
  return material;
}

// One material shared by all the glowing strips; their colours come from the mesh, so a change to
// it here shows on each bay and beacon.
const MaterialPtr& Glow() {
  static const MaterialPtr glow = [] {
    MaterialPtr material = Unlit(Blend::Alpha);
    material->decalLevel = 4;
    return material;
  }();
  return glow;
}

/// A drop with its tip at the bottom edge.
Picture PaintPin(const Look& look) {
  const Vec2 head{64, 78};
  Painter painter(kPinPixels, kPinPixels, kWhite.WithAlpha(0));
  // The same drop is painted twice: white at radius 48, then the look's colour at 42, which leaves
  // a white rim 6 pixels wide.
  for (auto [inset, color] : {std::pair{0.f, kWhite}, {6.f, look.color.Shaded(0.86f)}})
    painter.Ellipse(head, Vec2(48 - inset), color)
        .Polygon({{64, 1 + inset * 1.6f}, {101 - inset, 48 + inset / 2}, {27 + inset, 48 + inset / 2}},
                 color);
  return painter.Stamp(HudIcons::Icon(std::string(look.icon))->texture->Pixels().Resized(60, 60), head)
      .Finish();
}

const SpritePtr& PinOf(const Look& look) {
  // Keyed by icon alone, so two looks with one icon would share the colour of whichever came
  // first. The key is a view, so the icon's text must outlive the cache.
  static std::map<std::string_view, SpritePtr> pins;
  SpritePtr& pin = pins[look.icon];
  if (!pin)
    pin = MakeSprite(
        Texture::Lazy(kPinPixels, kPinPixels, [look] { return PaintPin(look); }, {.repeat = false}));
  return pin;
}

Vec3 OnGround(Vec2 point) { return {point.x, kPaintHeight, point.y}; }

/// A band that fades from the edge `a`-`b` to nothing at `c`-`d`.
void Fading(MeshBuilder& kit, Color color, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  Color clear = color.WithAlpha(0);
  kit.Use(Glow()).Add({{a, kUp, {}, color}, {b, kUp, {}, color}, {c, kUp, {}, clear}, {d, kUp, {}, clear}},
                      {0, 1, 2, 0, 2, 3});
}

void Curtain(MeshBuilder& kit, const Outline& outline, Color color, float height) {
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec3 a = OnGround(outline[i]), b = OnGround(outline[(i + 1) % outline.size()]);
    Fading(kit, color, a, b, b + kUp * height, a + kUp * height);
  }
}

/// A painted line that glows inwards and upwards.
void Border(MeshBuilder& kit, const Outline& outline, Color color, float glow) {
  // Both insets are indexed with the outline's own indices below, so Inset must return as many
  // points, in the same order.
  const Outline inner = Inset(outline, 0.28f), faded = Inset(outline, 1.1f);
  for (size_t i = 0, next = 1; i < outline.size(); ++i, next = (i + 1) % outline.size()) {
    kit.Use(Glow(), color)
        .Quad(OnGround(outline[i]), OnGround(outline[next]), OnGround(inner[next]), OnGround(inner[i]));
    Fading(kit, color.WithAlpha(0.45f), OnGround(inner[i]), OnGround(inner[next]), OnGround(faded[next]),
           OnGround(faded[i]));
  }
  Curtain(kit, outline, color.WithAlpha(0.5f), glow);
}

MeshRenderer& AddModel(Object& parent, const MeshBuilder& kit) {
  MeshRenderer& renderer = kit.Build().AddTo(parent.AddChild("Mark"));
  renderer.castShadows = false;
  return renderer;
}

Object& OnMap(Object& parent) {
  Object& anchor = parent.AddChild("OnMap");
  anchor.layer = Layers::kMap;
  anchor.Add<GPSGhostIcon>();
  return anchor;
}

}  // namespace

void AddBay(Object& parent, const Look& look, Vec2 size, float glow) {
  MeshBuilder kit;
  Border(kit, RoundedRectangle({}, size, 1.2f, 4), look.color, glow);
  // The arrows sit at fractions of the length: in a bay 16 m long they are at -3.52, 0 and 3.52 m.
  for (float ahead : {-0.22f, 0.f, 0.22f}) {
    auto at = [&](float x, float z) { return OnGround({x, ahead * size.y + z}); };
    kit.Use(Glow(), look.color.WithAlpha(0.8f)).Mirrored([&] {
      kit.Quad(at(0, 0.8f), at(1.1f, -0.1f), at(1.1f, -0.8f), at(0, 0.1f));
    });
  }
  AddModel(parent, kit).drawDistance = kBayDistance;
}

void AddBeacon(Object& parent, const Look& look, float radius) {
  MeshBuilder kit;
  Border(kit, Circle({}, radius, 40), look.color, 2);
  // It starts above a truck's roof, so that it does not veil the driver who has arrived.
  kit.At(kUp * 10.f, {}, [&] {
    // From 10 m up, one curtain fades out 90 m higher and the other 3 m lower, which softens the
    // column's bottom edge.
    for (float height : {90.f, -3.f}) Curtain(kit, Circle({}, 0.9f, 10), look.color.WithAlpha(0.4f), height);
  });
  AddModel(parent, kit);
}

void AddPin(Object& parent, const Look& look, Vec3 tip, float size) {
  // The picture's tip is at its bottom edge, so the centre goes half a height above `tip`.
  Object& pin = parent.AddChild("Pin", tip + kUp * size / 2.f);
  pin.Add<Bobbing>(size * 0.05f);
  auto& sprite = pin.Add<WorldSprite>();
  sprite.sprite = PinOf(look);
  sprite.pixelsPerUnit = kPinPixels / size;
  sprite.faceCamera = true;
}

void AddMapPin(Object& parent, const Look& look) {
  constexpr float kHalf = kMapPinSize / 2;
  Object& anchor = OnMap(parent);
  // Cut out rather than blended, so that the route's line cannot be sorted over it.
  MeshBuilder kit;
  kit.Use(Unlit(Blend::Cutout, PinOf(look)->texture))
      .Quad({kHalf, 0, 0}, {kHalf, kMapPinSize, 0}, {-kHalf, kMapPinSize, 0}, {-kHalf, 0, 0}, {0, 0, 1, 1});
  auto& billboard = anchor.Add<BillBoardIcones>();
  billboard.icones = {AddModel(anchor, kit).Owner()};
  // Looked up once, here, so BuildMinimap has to run before the pin is added.
  billboard.cameraMinimapa = MinimapEye();
}

void AddMapRing(Object& parent, const Look& look) {
  MeshBuilder kit;
  kit.Use(Unlit(Blend::Opaque), look.color);
  // Four arcs of 62 degrees, each starting 90 after the last, leave gaps of 28 that make the
  // turning visible.
  for (float angle = 0; angle < 360; angle += 90)
    kit.At(kForward, Euler(90, 0, 0), [&] {
      kit.Lathe({{kMapRingRadius - 6, 0}, {kMapRingRadius, 0}}, 5, angle, angle + 62);
    });
  auto& spin = AddModel(OnMap(parent), kit).Owner().Add<MapIconAnimation>();
  spin.curve = {{0, 0}, {1, 1}};
  spin.animationDuration = 5;
}

}  // namespace korvo::Markers
