/*
 * Turns a Bed into the shape of a body. BuildBodyShape bundles its arguments and passes them to
 * the builder for the bed's kind, which puts painted panels into one mesh builder and everything
 * else into the other; a load door is built separately, about its own hinge. Shapes have x to the
 * right, y up and z forward, and Mirrored adds the left half of what is written for the right.
 * Trim keeps the material last chosen with Use, even across the shared helpers, so the order of
 * calls decides what a part is made of.
 */
#include "content/vehicles/body/BodyShapes.h"

#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/parts/Finishes.h"

namespace korvo {
namespace {

using namespace Finishes;

constexpr Color kPlywood = Color::Hex(0xB8976A);

// Holds references only, so it must not outlive the call to BuildBodyShape that makes it.
struct Coachwork {
  MeshBuilder &paint, &trim;
  const Bed& bed;
  const Livery& livery;
};

void BuildPlankFloor(MeshBuilder& trim, float halfWidth, float y, float front, float back) {
  std::vector<float> edges = Spaced(-halfWidth, halfWidth, 0.28f);
  for (size_t i = 1; i < edges.size(); ++i) {
    // i * 7 % 4 runs through 3, 2, 1, 0 and repeats, so neighbouring planks differ: their shades
    // are 1.12, 1.03, 0.94 and 0.85.
    trim.Use(Materials::Matte(), Palette::kWood.Shaded(0.85f + 0.09f * (i * 7 % 4)));
    trim.Quad({edges[i - 1], y, back}, {edges[i - 1], y, front}, {edges[i], y, front}, {edges[i], y, back});
  }
}

/// The red and white reflectors that the law wants along the sides.
void BuildTape(MeshBuilder& trim, const Bed& bed, float x, float y) {
  // Leaves trim on the Details material, so a caller that adds more trim afterwards has to call
  // Use again. The offsets of a few millimetres lift the stickers out of the plane of the panels.
  trim.Use(Details()).Mirrored([&] {
    for (float z : Spaced(bed.front - 0.6f, bed.back + 0.6f, 1.15f))
      Sticker(trim, {x + 0.004f, y, z}, kRight, {0.32f, 0.05f}, UvOf(Detail::Tape));
    Sticker(trim, {x - 0.3f, y, bed.back - 0.008f}, -kForward, {0.32f, 0.05f}, UvOf(Detail::Tape));
  });
}

void BuildPlatform(const Coachwork& body) {
  const Bed& bed = body.bed;
  // Ends 5 mm under the load surface, so that the planks at bed.floor cover it and the two
  // surfaces don't flicker.
  Block(body.paint, {-bed.halfWidth, bed.hem, bed.back}, {bed.halfWidth, bed.floor - 0.005f, bed.front});
  BuildPlankFloor(body.trim, bed.halfWidth - 0.04f, bed.floor, bed.front - 0.04f, bed.back + 0.04f);
  BuildTape(body.trim, bed, bed.halfWidth, bed.floor - 0.08f);
}

/// A board right round the bed.
void BuildBoards(MeshBuilder& paint, const Bed& bed, float bottom, float top) {
  constexpr float kThick = 0.05f;
  // With a halfWidth of 1.25 the side boards lie between x 1.185 and 1.235, and the posts of
  // BuildPosts between 1.18 and 1.27, so the posts stand out on both faces.
  float side = bed.halfWidth - 0.015f;
  paint.Mirrored([&] {
    Block(paint, {side - kThick, bottom, bed.back + 0.015f}, {side, top, bed.front - 0.015f});
  });
  for (float z : {bed.back + 0.015f, bed.front - 0.015f - kThick})
    Block(paint, {kThick - side, bottom, z}, {side - kThick, top, z + kThick});
}

// Takes either builder: the posts are trim on the dropside and cattle bodies, but paint on the
// grain body, where they carry the side's picture. Moving them means changing PostsOf, so that the
// painted bays move too.
void BuildPosts(MeshBuilder& kit, const Bed& bed, float top, float width) {
  kit.Mirrored([&] {
    for (float z : PostsOf(bed))
      Block(kit, {bed.halfWidth - 0.07f, bed.hem + 0.02f, z - width / 2},
            {bed.halfWidth + 0.02f, top, z + width / 2});
    for (float z : {bed.back, bed.front})
      Block(kit, {0.38f, bed.hem + 0.02f, z - 0.02f}, {0.38f + width, top, z + 0.02f});
  });
}

void BuildDropside(const Coachwork& body) {
  const Bed& bed = body.bed;
  // Has to come before trim.Use below, since the plank floor and the tape change trim's material.
  BuildPlatform(body);
  BuildBoards(body.paint, bed, bed.floor, bed.Top());
  MeshBuilder& trim = body.trim.Use(Materials::Glossy(), body.livery.stripe);
  BuildPosts(trim, bed, bed.Top() + 0.02f, 0.085f);
  // The headboard, with its arched top rail.
  float z = bed.front - 0.05f, top = bed.Top() + 0.62f;
  for (float x : Spread(0.06f - bed.halfWidth, bed.halfWidth - 0.06f, 4))
    Block(trim, {x - 0.04f, bed.Top(), z - 0.04f}, {x + 0.04f, top, z + 0.04f});
  Block(body.paint, {-bed.halfWidth, bed.Top() + 0.16f, z - 0.025f},
        {bed.halfWidth, bed.Top() + 0.32f, z + 0.025f});
  float w = bed.halfWidth;
  body.paint.Extrude({{-w, top - 0.14f},
                      {w, top - 0.14f},
                      {w, top + 0.02f},
                      {w / 2, top + 0.13f},
                      {0, top + 0.16f},
                      {-w / 2, top + 0.13f},
                      {-w, top + 0.02f}},
                     z - 0.045f, z + 0.045f);
}

void BuildCattle(const Coachwork& body) {
  const Bed& bed = body.bed;
  BuildPlatform(body);
  BuildBoards(body.paint, bed, bed.floor, bed.floor + 0.7f);
  // The last slat starts its own height, 0.13 m, below Top and so ends level with it. With a 2 m
  // wall the lowest slat begins 0.86 m above the floor, which leaves a gap of 0.16 m over the
  // solid boards, and the highest spans 1.87 to 2 m.
  for (float y : Spread(bed.floor + 0.86f, bed.Top() - 0.13f, 4)) BuildBoards(body.paint, bed, y, y + 0.13f);
  MeshBuilder& trim = body.trim.Use(Materials::Glossy(), body.livery.stripe);
  BuildPosts(trim, bed, bed.Top() + 0.02f, 0.085f);
  float w = bed.halfWidth - 0.02f, top = bed.Top();
  trim.Tint(body.livery.accent);
  for (float z : PostsOf(bed))
    trim.Tube({{-w, top, z}, {-w * 0.6f, top + 0.17f, z}, {w * 0.6f, top + 0.17f, z}, {w, top, z}}, 0.025f,
              4);
  Block(trim.Use(Materials::Matte(), Palette::kWood), {-0.2f, top + 0.19f, bed.back},
        {0.2f, top + 0.22f, bed.front});
}

void BuildGrain(const Coachwork& body) {
  const Bed& bed = body.bed;
  BuildPlatform(body);
  BuildBoards(body.paint, bed, bed.floor, bed.Top());
  BuildPosts(body.paint, bed, bed.Top(), 0.08f);
  MeshBuilder& trim = body.trim.Use(Materials::Metal(), kAluminium);
  float w = bed.halfWidth - 0.02f, top = bed.Top();
  trim.Mirrored([&] {
    Block(trim, {w - 0.06f, top - 0.04f, bed.back}, {w + 0.05f, top + 0.02f, bed.front});
  });
  for (float z : Spaced(bed.front - 0.1f, bed.back + 0.1f, 2))
    trim.Tube({{-w, top, z}, {-w * 0.55f, top + 0.26f, z}, {w * 0.55f, top + 0.26f, z}, {w, top, z}}, 0.022f,
              4);
  // The tarpaulin, rolled up along one side.
  trim.Use(Materials::Matte(), Color::Hex(0x30343A))
      .Cylinder({w - 0.06f, top + 0.12f, bed.back + 0.1f}, {w - 0.06f, top + 0.12f, bed.front - 0.1f}, 0.11f,
                0.11f, 7);
}

// Lines the inside of a closed body, inset from its outer skin. The ceiling and front wall are
// drawn from x = 0 outwards and completed by the mirroring. The back gets no face, because the
// doors go there. Trim is left on plank wood.
void BuildHold(MeshBuilder& trim, const Bed& bed, float inset) {
  float w = bed.halfWidth - inset, top = bed.Top() - inset, front = bed.front - inset;
  trim.Use(Materials::Matte(), kPlywood).Mirrored([&] {
    trim.Quad({w, bed.floor, front}, {w, bed.floor, bed.back}, {w, top, bed.back}, {w, top, front});
    trim.Quad({0, top, front}, {w, top, front}, {w, top, bed.back}, {0, top, bed.back});
    trim.Quad({0, bed.floor, front}, {w, bed.floor, front}, {w, top, front}, {0, top, front});
  });
  BuildPlankFloor(trim, w, bed.floor, front, bed.back);
}

std::vector<Vec3> Section(const Outline& outline, float z) {
  std::vector<Vec3> ring;
  for (Vec2 point : outline) ring.emplace_back(point, z);
  return ring;
}

void BuildBox(const Coachwork& body) {
  const Bed& bed = body.bed;
  float w = bed.halfWidth, top = bed.Top();
  // The panels stay 15 mm inside the bed's limits at the sides, top and hem, so the aluminium bars
  // added below stand proud of them and cover their edges.
  Outline wall = RoundedRectangle({0, (bed.hem + top) / 2}, {2 * w - 0.03f, top - bed.hem - 0.03f}, 0);
  body.paint.Loft({Section(wall, bed.back + 0.01f), Section(wall, bed.front - 0.015f)}, false)
      .Polygon(Section(wall, bed.front - 0.015f), kForward);
  BuildHold(body.trim, bed, 0.05f);
  MeshBuilder& trim = body.trim.Use(Materials::Metal(), kAluminium);
  trim.Mirrored([&] {
    Block(trim, {w - 0.1f, top - 0.11f, bed.back}, {w, top, bed.front}, 0.03f);
    Block(trim, {w - 0.06f, bed.hem, bed.back}, {w, bed.floor + 0.02f, bed.front});
    Block(trim, {w - 0.14f, bed.hem, bed.front - 0.14f}, {w + 0.004f, top, bed.front + 0.004f}, 0.04f);
    Block(trim, {w - 0.08f, bed.hem, bed.back - 0.004f}, {w + 0.004f, top, bed.back + 0.1f});
  });
  for (float z : {bed.back - 0.002f, bed.front - 0.1f}) {
    Block(trim, {0.05f - w, top - 0.11f, z}, {w - 0.05f, top - 0.002f, z + 0.1f});
    Block(trim, {0.05f - w, bed.hem, z}, {w - 0.05f, bed.floor + 0.002f, z + 0.1f});
  }
  BuildTape(trim, bed, w, bed.floor - 0.07f);
}

void BuildTipper(const Coachwork& body) {
  const Bed& bed = body.bed;
  // w is the outer face of the wall. It lies 0.07 m inside the bed's limit to leave room for the
  // lip, which reaches halfWidth, and for the ribs, which stop 5 mm short of it.
  float w = bed.halfWidth - 0.07f, top = bed.Top(), floor = bed.floor;
  Outline half{{w - 0.3f, bed.hem}, {w, floor + 0.16f}, {w, top - 0.14f},           {w + 0.07f, top - 0.12f},
               {w + 0.07f, top},    {w - 0.05f, top},   {w - 0.05f, floor + 0.25f}, {w - 0.33f, floor}};
  Outline tub = half;
  // Adding the mirrored points in reverse carries the line on from the right of the floor to the
  // left, up the inside of that wall and down its outside, so the tub is one closed U-shaped
  // outline.
  for (auto point = half.rbegin(); point != half.rend(); ++point) tub.emplace_back(-point->x, point->y);
  MeshBuilder& paint = body.paint;
  paint.Extrude(tub, bed.back + 0.05f, bed.front - 0.05f);
  auto end = [&](float height) {
    return Outline{{0.28f - w, bed.hem}, {w - 0.28f, bed.hem}, {w + 0.02f, floor + 0.15f},
                   {w + 0.02f, height},  {-w - 0.02f, height}, {-w - 0.02f, floor + 0.15f}};
  };
  paint.Extrude(end(top + 0.02f), bed.back, bed.back + 0.09f, 0.02f)
      .Extrude(end(top + 0.3f), bed.front - 0.09f, bed.front, 0.02f);
  // This canopy reaches 0.55 m beyond bed.front and up to 0.42 m over the walls, outside the
  // limits that the Bed gives.
  paint.ExtrudeSide({{bed.front - 0.3f, top},
                     {bed.front + 0.55f, top + 0.36f},
                     {bed.front + 0.55f, top + 0.42f},
                     {bed.front - 0.05f, top + 0.34f}},
                    0.1f - w, w - 0.1f);
  paint.Mirrored([&] {
    for (float z : Spaced(bed.front - 0.08f, bed.back + 0.08f, 0.9f))
      paint.Extrude({{w - 0.3f, bed.hem - 0.02f},
                     {w + 0.065f, floor + 0.1f},
                     {w + 0.065f, top - 0.1f},
                     {w - 0.02f, top - 0.1f},
                     {w - 0.02f, floor + 0.16f}},
                    z - 0.05f, z + 0.05f);
  });
  for (float y : {floor + 0.35f, top - 0.3f})
    Block(paint, {-w, y, bed.back - 0.05f}, {w, y + 0.1f, bed.back});
  body.trim.Use(Materials::Chrome())
      .Cylinder({0, floor, bed.front + 0.07f}, {0, top + 0.1f, bed.front + 0.07f}, 0.06f, 0.06f, 8);
  body.trim.Use(Materials::Matte(), kIron)
      .Cylinder({0, bed.hem - 0.1f, bed.front + 0.07f}, {0, floor + 0.7f, bed.front + 0.07f}, 0.09f, 0.09f,
                8);
}

void BuildTank(const Coachwork& body) {
  const Bed& bed = body.bed;
  Vec2 center(0, bed.floor + bed.wall / 2), radii(bed.halfWidth, bed.wall / 2);
  // Scales a circle to the tank's oval cross-section, with size 1 as the full barrel. Size 0
  // shrinks the hoop to a point, which closes both ends without caps. The body must be longer than
  // 1 m, or the hoops would run out of order.
  auto hoop = [&](float z, float size) {
    Outline oval = Circle({}, size, 20);
    for (Vec2& point : oval) point = center + point * radii;
    return Section(oval, z);
  };
  body.paint.Loft({hoop(bed.back, 0), hoop(bed.back + 0.06f, 0.55f), hoop(bed.back + 0.2f, 0.9f),
                   hoop(bed.back + 0.4f, 1), hoop(bed.back + 0.5f, 1), hoop(bed.front - 0.5f, 1),
                   hoop(bed.front - 0.4f, 1), hoop(bed.front - 0.2f, 0.9f), hoop(bed.front - 0.06f, 0.55f),
                   hoop(bed.front, 0)},
                  false);
  MeshBuilder& trim = body.trim;
  float top = bed.Top();
  // Puts a saddle under the barrel and a hatch on top at the same z. The last Use in the loop
  // leaves trim in aluminium, which the walkway, ladder and side tubes below rely on.
  for (float z : Spread(bed.front - 1.2f, bed.back + 1.2f, 5)) {
    trim.Use(Materials::Matte(), kIron)
        .Extrude({{-0.5f, bed.floor - 0.15f},
                  {0.5f, bed.floor - 0.15f},
                  {0.95f, bed.floor + 0.34f},
                  {-0.95f, bed.floor + 0.34f}},
                 z - 0.1f, z + 0.1f);
    trim.Use(Materials::Metal(), kAluminium)
        .Cylinder({0, top - 0.05f, z}, {0, top + 0.14f, z}, 0.28f, 0.25f, 8);
  }
  trim.Mirrored([&] {
    // Starts 0.1 m below Top because the barrel curves away: with a halfWidth of 1.25 and a 1.8 m
    // wall it is already 0.06 m lower at x = 0.44.
    Block(trim, {0.42f, top - 0.1f, bed.back + 0.5f}, {0.46f, top + 0.17f, bed.front - 0.5f});
    trim.Tube({{0.22f, bed.floor - 0.2f, bed.back - 0.06f},
               {0.22f, top - 0.3f, bed.back - 0.06f},
               {0.22f, top + 0.2f, bed.back + 0.2f},
               {0.22f, top + 0.15f, bed.back + 0.6f}},
              0.02f, 4);
    trim.Cylinder({1.05f, bed.floor + 0.08f, bed.front - 3}, {1.05f, bed.floor + 0.08f, bed.back + 0.8f},
                  0.09f, 0.09f, 6);
  });
  for (float y : Spaced(bed.floor, top - 0.35f, 0.3f))
    trim.Box({0, y, bed.back - 0.06f}, {0.44f, 0.025f, 0.025f});
  trim.Use(Details()).Mirrored([&] {
    Sticker(trim, {0.7f, center.y, bed.back + 0.04f}, {0.2f, 0, -1}, Vec2(0.34f), UvOf(Detail::Hazard));
    Sticker(trim, {bed.halfWidth + 0.005f, center.y + 0.05f, bed.back + 0.75f}, kRight, Vec2(0.34f),
            UvOf(Detail::Hazard));
  });
}

void BuildStakes(const Coachwork& body) {
  const Bed& bed = body.bed;
  MeshBuilder& paint = body.paint;
  float w = bed.halfWidth, top = bed.Top();
  paint.Mirrored([&] { Block(paint, {0.35f, bed.hem, bed.back}, {0.56f, bed.floor - 0.04f, bed.front}); });
  for (float z : Spaced(bed.front - 0.9f, bed.back + 0.6f, 1.55f)) {
    // The load stands on these crosspieces: their tops are at bed.floor, while the long rails stop
    // 4 cm lower.
    Block(paint, {-w, bed.floor - 0.17f, z - 0.08f}, {w, bed.floor, z + 0.08f});
    body.trim.Use(Materials::Glossy(), body.livery.stripe).Mirrored([&] {
      body.trim.Extrude(
          {{w - 0.3f, bed.floor}, {w, bed.floor}, {w, top}, {w - 0.06f, top}, {w - 0.12f, bed.floor + 0.25f}},
          z - 0.055f, z + 0.055f);
    });
  }
  paint.Extrude(Rounded({{-w, bed.hem},
                         {w, bed.hem},
                         {w, top - 0.3f},
                         {w - 0.4f, top + 0.1f},
                         {0.4f - w, top + 0.1f},
                         {-w, top - 0.3f}},
                        0.08f, 1),
                bed.front - 0.08f, bed.front);
  for (float x : Spread(-0.8f, 0.8f, 4))
    Block(paint, {x - 0.05f, bed.hem, bed.front}, {x + 0.05f, top + 0.05f, bed.front + 0.07f});
}

void BuildLowboy(const Coachwork& body) {
  const Bed& bed = body.bed;
  // bed.floor is the height of the low deck, and the neck lies kLowboyDrop above it. With the
  // front at z = 6 the neck section reaches back to z = 2.8, where its slope meets the deck.
  float w = bed.halfWidth, neck = bed.floor + kLowboyDrop, step = bed.front - kLowboyNeck;
  body.paint.ExtrudeSide({{bed.front, neck - 0.2f},
                          {bed.front, neck},
                          {step + 0.3f, neck},
                          {step, bed.floor},
                          {bed.back + 0.5f, bed.floor},
                          {bed.back, bed.floor - 0.14f},
                          {bed.back, bed.hem},
                          {step + 0.2f, bed.hem},
                          {step + 0.7f, neck - 0.24f}},
                         -w, w, 0.02f);
  // The painted deck is itself at bed.floor, so the planks are raised 8 mm to lie visibly on top
  // of it.
  BuildPlankFloor(body.trim, w - 0.2f, bed.floor + 0.008f, step - 0.1f, bed.back + 0.6f);
  body.paint.Mirrored([&] {
    body.paint.ExtrudeSide({{bed.back + 0.14f, bed.floor - 0.1f},
                            {bed.back + 0.1f, bed.floor + 1.9f},
                            {bed.back + 0.04f, bed.floor + 1.9f},
                            {bed.back - 0.16f, bed.floor + 0.5f},
                            {bed.back, bed.floor - 0.1f}},
                           0.5f, w - 0.06f);
  });
  MeshBuilder& trim = body.trim;
  trim.Use(Details()).Mirrored([&] {
    // The ramp's rear face moves 0.2 m forward over 1.4 m of height, hence the division by 7 and
    // the 0.14 in the normal. At y = 1.2 the face is at bed.back - 0.06 and this formula gives
    // bed.back - 0.08, 2 cm behind it. A change to the ramp's outline must be repeated here.
    for (float y : {0.75f, 1.15f, 1.55f})
      Sticker(trim, {w / 2 + 0.22f, bed.floor + y, bed.back - 0.18f + (y - 0.5f) / 7}, {0, 0.14f, -1},
              {w - 0.66f, 0.14f}, UvOf(Detail::Chevrons));
  });
  Block(trim.Use(Materials::Metal(), kAluminium), {-0.9f, neck, bed.front - 0.75f},
        {0.9f, neck + 0.45f, bed.front - 0.15f}, 0.04f);
  trim.Use(Materials::Matte(), kRubber).At({0, neck, bed.front - 1.7f}, {}, [&] {
    trim.Lathe({{0.45f, 0}, {0.52f, 0.07f}, {0.52f, 0.22f}, {0.44f, 0.29f}, {0.3f, 0.26f}, {0, 0.1f}}, 14);
  });
}

/// A light vehicle's flank, with its wheel arch.
void BuildFlanks(const Coachwork& body, float top, float radius) {
  const Bed& bed = body.bed;
  // start is the angle at which the arch, centred one wheel radius above the ground, meets the
  // hem. With radius 0.41 and hem 0.3 the arch measures 0.5 and start is about -13 degrees, so the
  // arc runs over the wheel to 193 degrees. Clamp keeps asin defined when the hem misses the
  // circle.
  float arch = radius * 1.22f, w = bed.halfWidth,
        start = std::asin(Clamp((bed.hem - radius) / arch, -1, 1)) * kRadToDeg;
  Outline side = ArcPoints({bed.axle, radius}, arch, start, 180 - start, 7);
  side.insert(side.end(), {{bed.back + 0.08f, bed.hem + 0.08f},
                           {bed.back, bed.hem + 0.18f},
                           {bed.back, top},
                           {bed.front, top},
                           {bed.front, bed.hem}});
  body.paint.Mirrored([&] { body.paint.ExtrudeSide(side, w - 0.13f, w, 0.035f); });
  MeshBuilder& trim = body.trim.Use(Materials::Matte(), kPlastic);
  trim.Mirrored([&] {
    LatheAcross(trim, {0, radius, bed.axle},
                {{0, w - 0.42f},
                 {arch + 0.02f, w - 0.42f},
                 {arch + 0.02f, w - 0.06f},
                 {arch + 0.04f, w + 0.025f},
                 {arch - 0.03f, w + 0.03f},
                 {arch - 0.03f, w - 0.4f},
                 {0, w - 0.4f}},
                8, 0, 180);
  });
  // Fills the space between the two wheel housings, whose inner faces are at w - 0.42. Trim stays
  // in matte plastic, which BuildPickupBed goes on to use for its floor.
  Block(trim, {0.42f - w, bed.hem, bed.back + 0.05f}, {w - 0.42f, bed.floor - 0.01f, bed.front});
}

void BuildPickupBed(const Coachwork& body) {
  const Bed& bed = body.bed;
  float w = bed.halfWidth - 0.1f, top = bed.Top();
  BuildFlanks(body, top, 0.41f);
  for (float z : {bed.back + 0.01f, bed.front - 0.08f})
    Block(body.paint, {-w, bed.hem + 0.2f, z}, {w, top - 0.01f, z + 0.08f}, 0.025f);
  MeshBuilder& trim = body.trim;
  Block(trim, {-w, bed.floor - 0.05f, bed.back + 0.08f}, {w, bed.floor, bed.front - 0.08f});
  // The box itself is still plastic: Use takes effect after it, for the bumper and the roll bar
  // that follow.
  trim.Box({0, top - 0.14f, bed.back}, {0.26f, 0.06f, 0.03f}).Use(Materials::Chrome(), kBrightwork);
  Block(trim, {-w - 0.08f, bed.hem + 0.06f, bed.back - 0.14f}, {w + 0.08f, bed.hem + 0.24f, bed.back + 0.1f},
        0.04f);
  // The roll bar.
  float z = bed.front - 0.2f;
  trim.Tube({{-w, top, z},
             {0.1f - w, top + 0.48f, z},
             {0.24f - w, top + 0.6f, z},
             {w - 0.24f, top + 0.6f, z},
             {w - 0.1f, top + 0.48f, z},
             {w, top, z}},
            0.038f);
  trim.Mirrored([&] { trim.Tube({{w - 0.13f, top + 0.5f, z}, {w, top, z - 0.75f}}, 0.034f); });
}

void BuildVanBox(const Coachwork& body) {
  const Bed& bed = body.bed;
  float w = bed.halfWidth, top = bed.Top(), eaves = top - 0.18f;
  BuildFlanks(body, eaves + 0.04f, 0.33f);
  auto roof = [&](float z, float rise, float width) {
    return Section({{-width, eaves},
                    {0.05f - width, eaves + rise * 0.6f},
                    {0.2f - width, eaves + rise},
                    {width - 0.2f, eaves + rise},
                    {width - 0.05f, eaves + rise * 0.6f},
                    {width, eaves}},
                   z);
  };
  // A rise of 0.18 brings the roof exactly to Top. The last two sections run up to 0.55 m past
  // bed.front, lower and narrower, so the roof tapers off ahead of the box.
  body.paint.Loft({roof(bed.back, 0.16f, w - 0.02f), roof(bed.back + 0.05f, 0.18f, w),
                   roof(bed.front - 0.1f, 0.18f, w), roof(bed.front + 0.2f, 0.1f, w - 0.14f),
                   roof(bed.front + 0.55f, 0.01f, w - 0.3f)});
  Block(body.paint, {0.05f - w, bed.floor, bed.front - 0.06f}, {w - 0.05f, eaves, bed.front - 0.01f});
  // Changes a copy, as the bed belongs to the caller. The lowered wall and the inset put the
  // ceiling at Top - 0.185, 5 mm under the eaves, and the side walls 5 mm inside the flanks, which
  // are 0.13 m thick.
  Bed hold = bed;
  hold.wall -= 0.05f;
  BuildHold(body.trim, hold, 0.135f);
  Block(body.trim.Tint(kPlastic), {-w - 0.01f, bed.hem + 0.06f, bed.back - 0.09f},
        {w + 0.01f, bed.floor, bed.back + 0.3f}, 0.04f);
}

}  // namespace

void BuildBodyShape(MeshBuilder& paint, MeshBuilder& trim, const Bed& bed, const Livery& livery) {
  Coachwork body{paint, trim, bed, livery};
  // Names the kinds without a default, so that a compiler can warn when a new one is not handled.
  // None and Dolly add nothing.
  switch (bed.kind) {
    case BodyKind::PickupBed:
      return BuildPickupBed(body);
    case BodyKind::VanBox:
      return BuildVanBox(body);
    case BodyKind::Dropside:
      return BuildDropside(body);
    case BodyKind::Box:
      return BuildBox(body);
    case BodyKind::Cattle:
      return BuildCattle(body);
    case BodyKind::Tipper:
      return BuildTipper(body);
    case BodyKind::Grain:
      return BuildGrain(body);
    case BodyKind::Lowboy:
      return BuildLowboy(body);
    case BodyKind::Tank:
      return BuildTank(body);
    case BodyKind::Stakes:
      return BuildStakes(body);
    case BodyKind::None:
    case BodyKind::Dolly:
      return;
  }
}

// 0.13 m is the thickness of the van's flanks, so its door hangs at their inner face. y is 0
// because BuildLoadDoor already uses heights in the vehicle's frame.
Vec3 LoadDoorHinge(const Bed& bed) {
  return {bed.halfWidth - (bed.kind == BodyKind::Box ? 0.07f : 0.13f), 0, bed.back};
}

void BuildLoadDoor(MeshBuilder& paint, MeshBuilder& trim, const Bed& bed) {
  bool van = bed.kind == BodyKind::VanBox;
  // edge is negative, as the door extends to the left of its hinge. It stops 6 mm short of the
  // vehicle's middle: a Box with halfWidth 1.25 has its hinge at 1.18 and edge at -1.174.
  float edge = 0.006f - LoadDoorHinge(bed).x, top = bed.Top() - (van ? 0.17f : 0.1f);
  Block(paint, {edge, bed.floor, -0.02f}, {0, top, 0.03f}, 0.012f);
  if (van) {
    trim.Use(Materials::Glossy(), Color::Hex(0x1B262C))
        .Extrude(RoundedRectangle({edge / 2, top - 0.32f}, {-edge - 0.16f, 0.4f}, 0.06f), -0.026f, -0.02f);
    trim.Tint(kPlastic).Box({edge + 0.1f, bed.floor + 0.55f, -0.03f}, {0.12f, 0.04f, 0.03f});
    return;
  }
  trim.Use(Materials::Metal(), Palette::kSteel);
  for (float x : {edge * 0.85f, edge * 0.45f}) {
    trim.Cylinder({x, bed.floor - 0.05f, -0.04f}, {x, top + 0.05f, -0.04f}, 0.018f, 0.018f, 5);
    trim.Box({x + 0.12f, bed.floor + 0.4f, -0.05f}, {0.3f, 0.035f, 0.02f});
  }
  // The straps span x from -0.21 to 0.03, so they cross the hinge line and overlap the frame
  // beside the door.
  for (float y : Spread(bed.floor + 0.25f, top - 0.25f, 4))
    trim.Box({-0.09f, y, -0.025f}, {0.24f, 0.06f, 0.02f});
}

}  // namespace korvo
