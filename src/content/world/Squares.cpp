// The people, signs, cones and hoardings of the town squares.
#include "content/map/ZoneScenes.h"
#include "content/modelling/Materials.h"
#include "content/modelling/MeshBuilder.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "content/world/Figure.h"
#include "content/world/Life.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Animation.h"
#include "shell/Layers.h"
#include "world/props/MultiWalkerSpawner.h"
#include "world/props/Props.h"

namespace korvo {
namespace {

using namespace Palette;

constexpr float kSeenFrom = 160;  // m

// The caller builds the model once and passes it in for each copy, as the cones and the signs do.
Object& AddProp(Object& square, const char* name, Vec3 place, const Model& model) {
  Object& prop = square.AddChild(name, place);
  model.AddTo(prop).drawDistance = kSeenFrom;
  return prop;
}

// Run once for each walker, so each draws a look of its own. The parts are gathered after
// BuildFigure, which creates them.
void BuildPedestrian(Object& root) {
  root.layer = Layers::kDetail;
  BuildFigure(root, AnyPedestrianLook()).animator->SetBool("Walk", true);
  for (MeshRenderer* part : root.GetAllInChildren<MeshRenderer>()) part->drawDistance = kSeenFrom;
}

// The points are in the square's frame, with the front edge at z = 0 and the square itself at
// negative z. Their order is the order of the waypoints.
void AddStroll(Object& square, int people, const std::vector<Vec2>& loop) {
  auto& spawner = square.AddChild("Pedestrians").Add<MultiWalkerSpawner>();
  spawner.pedestrian = {"Pedestrian", BuildPedestrian};
  spawner.quantidade = people;
  spawner.velocidade = 1.3f;
  for (Vec2 point : loop) spawner.waypoints.emplace_back(square.AddChild("Waypoint", {point.x, 0, point.y}));
}

void AddCones(Object& square) {
  MeshBuilder kit;
  kit.Use(Materials::Matte(), kCharcoal).Box({0, 0.02f, 0}, {0.42f, 0.04f, 0.42f}, 0.01f);
  kit.Tint(Color::Hex(0xF0641E)).Cylinder(kUp * 0.04f, kUp * 0.72f, 0.16f, 0.03f);
  // A white band laid over the cone. At height 0.36 the cone's radius is about 0.099 and at 0.5
  // about 0.072, so 0.103 and 0.076 keep the band 0.004 outside it all the way up. A change to the
  // cone's taper must be carried over here.
  kit.Tint(kWhite).Cylinder(kUp * 0.36f, kUp * 0.5f, 0.103f, 0.076f);
  const Model model = kit.Build();
  // Four corners and a tip: a pyramid is close enough for a cone and cheap to collide with.
  const HullShape hull{{{-0.2f, 0, -0.2f}, {0.2f, 0, -0.2f}, {0.2f, 0, 0.2f}, {-0.2f, 0, 0.2f}, kUp * 0.7f}};
  for (float x : {-4.5f, -1.5f, 1.5f, 4.5f}) {
    Object& cone = AddProp(square, "Cone", {x, 0.05f, -0.8f}, model);
    auto& body = cone.Add<Body>();
    body.mass = 4;
    // Low down in a hull 0.7 tall, which makes the cone steadier.
    body.centerOfMass = kUp * 0.15f;
    cone.Add<Collider>(hull);
    cone.Add<TrafficCone>();
  }
}

/// "No parking": a struck-out E in a red ring.
void AddSigns(Object& square) {
  MeshBuilder kit;
  kit.Use(Materials::Metal(), kSteel).Cylinder({}, kUp * 2.6f, 0.035f, 0.035f, 6);
  // The faces are stacked towards the viewer, at 0.05 for the red disc, 0.058 for the white and
  // 0.066 for the letter, so they do not fight for the same depth. The red shows as a ring 0.07
  // wide, 0.36 less 0.29.
  kit.At({0, 2.3f, 0}, {}, [&] {
    kit.Use(Materials::Matte(), kRed).Cylinder(kForward * 0.04f, kForward * 0.05f, 0.36f, 0.36f, 20);
    // Added before the tint changes so that it comes out red, although it lies in front of the
    // letter.
    kit.Beam({0.22f, 0.22f, 0.075f}, {-0.22f, -0.22f, 0.075f}, {0.01f, 0.05f});
    kit.Tint(kWhite).Cylinder(kForward * 0.05f, kForward * 0.058f, 0.29f, 0.29f, 20);
    kit.Tint(kCharcoal).Box({0.08f, 0, 0.062f}, {0.055f, 0.34f, 0.008f});
    for (float y : {-0.145f, 0.f, 0.145f}) kit.Box({-0.02f, y, 0.062f}, {0.16f, 0.05f, 0.008f});
  });
  const Model model = kit.Build();
  for (float x : {-14.f, 14.f}) {
    Object& sign = AddProp(square, "Sign", {x, 0, -0.4f}, model);
    auto& body = sign.Add<Body>();
    body.mass = 15;
    body.centerOfMass = kUp * 1.6f;
    // Lifted by half its height so that the box starts at the ground. As a trigger it notices a
    // truck without stopping it.
    sign.Add<Collider>(BoxShape{{0.3f, 2.6f, 0.14f}}, kUp * 1.3f).SetTrigger();
    sign.Add<TrafficSign>();
  }
}

TexturePtr Poster(const char* headline, const char* line, Color paper, Color ink) {
  Painter painter(256, 128, paper);
  painter.Text(headline, {128, 82}, 44, ink, 232).Text(line, {128, 34}, 24, ink, 232);
  return Texture::From(painter.Finish());
}

/// Bulbs round the edge, of which every third is lit.
TexturePtr Bulbs(int phase) {
  Painter painter(256, 128, kBlack);
  // Phases 0, 1 and 2 light 8 of the 24 bulbs each and together cover them all, with x running
  // from 8 to 247.
  for (int i = phase; i < 24; i += 3) {
    float x = 8 + i * 10.4f;
    // The second row is mirrored, so the light runs one way along one edge and back along the
    // other, as if it went round the board.
    painter.Ellipse({x, 120}, Vec2(5), kWhite).Ellipse({256 - x, 8}, Vec2(5), kWhite);
  }
  return Texture::From(painter.Finish());
}

/// A board on two posts; its face is the first material.
MeshRenderer& AddHoarding(Object& square, float x, const MaterialPtr& face) {
  MeshBuilder kit;
  // The picture is added before the frame, which is what makes it the first material. It lies at
  // 0.07, just in front of the board's face at 0.06, and leaves a border of 0.1 all round.
  kit.Use(face).Quad({1.6f, 1.7f, 0.07f}, {1.6f, 3.3f, 0.07f}, {-1.6f, 3.3f, 0.07f}, {-1.6f, 1.7f, 0.07f},
                     {0, 0, 1, 1});
  kit.Use(Materials::Matte(), kCharcoal).Box(kUp * 2.5f, {3.4f, 1.8f, 0.12f}, 0.02f);
  kit.Mirrored([&] { kit.Box({1.2f, 0.8f, 0}, {0.1f, 1.6f, 0.1f}); });
  Object& board = AddProp(square, "Hoarding", {x, 0, -2.5f}, kit.Build());
  board.layer = Layers::kWall;
  // One box from the ground to the top, so the gap between the posts is closed too. There is no
  // Body: a hoarding stays where it is.
  board.Add<Collider>(BoxShape{{3.4f, 3.4f, 0.14f}}, kUp * 1.7f);
  return *board.Get<MeshRenderer>();
}

// The book and the board share one material, so a frame that the book sets on it shows on the
// board. `picture` is the lit base and the frames are the glow over it; the book must have its
// frames by now, as the first is used at once.
void AddFlipbook(Object& square, float x, const TexturePtr& picture, TexFramesEmissionOnly& book) {
  book.mat = Material::Make(Shading::Lit, kWhite, picture);
  book.mat->Set("_EmissionColor", kWhite);
  book.mat->Set("_EmissionMap", book.frames.front());
  book.mat->SetKeyword("_EMISSION", true);
  AddHoarding(square, x, book.mat);
}

void AddHoardings(Object& square) {
  MeshRenderer& bill = AddHoarding(square, -22, Material::Make(Shading::Lit));
  auto& change = bill.Owner().Add<ChangeTexture>();
  change.mesh = bill;
  // One inner list for each material: here a single material with three posters to choose from.
  change.texturesPerMaterial = {{{Poster("RODEIO", "Sábado, às 20 h", kAmber, kCharcoal),
                                  Poster("FEIRA LIVRE", "Todo domingo", kGreen, kWhite),
                                  Poster("CIRCO", "Última semana", kRed, kWhite)}}};

  auto& display = square.Add<TexFrames>();
  display.frames = {Poster("BEM-VINDO", "Boa viagem", kBlack, kAmber),
                    Poster("DEVAGAR", "Pedestres", kBlack, kAmber)};
  // Doubles both frames, {A, B} to {A, A, B, B}, so each message stays for two steps of the frame
  // rate.
  display.frames.insert(display.frames.begin(), display.frames.front());
  display.frames.push_back(display.frames.back());
  display.frame_rate = 1;
  AddFlipbook(square, -9, display.frames.front(), display);

  auto& bulbs = square.Add<TexFramesEmissionOnly>();
  // Black except for the lit bulbs, so as a glow they leave the poster beneath unchanged
  // elsewhere.
  bulbs.frames = {Bulbs(0), Bulbs(1), Bulbs(2)};
  bulbs.frame_rate = 6;
  AddFlipbook(square, 22, Poster("QUERMESSE", "Hoje no coreto", kBlue, kWhite), bulbs);
}

}  // namespace

// Works on a copy, so the zone's own spot keeps its height. An index past the last square throws.
Spot SquareFront(const BuiltZone& zone, size_t square) {
  Spot front = zone.squares.at(square);
  front.position.y += 0.09f;
  return front;
}

void WireSquares(const BuiltZone& zone) {
  for (size_t index = 0; index < zone.squares.size(); ++index) {
    Spot front = SquareFront(zone, index);
    Object& square = zone.root.AddChild("Square", front.position, front.Rotation());
    square.layer = Layers::kDetail;
    // Three people walk a rectangle that ends at x = 4 and two walk a ring of radius 5.6 round x =
    // 15, which begins at 9.4, so the two groups do not meet.
    AddStroll(square, 3, {{-11, -5}, {-3, -4.5f}, {4, -5}, {4, -20}, {-11, -20}});
    AddStroll(square, 2, Circle({15, -14}, 5.6f, 10));
    AddCones(square);
    AddSigns(square);
    AddHoardings(square);
  }
  // Outside the loop because the rotors belong to the zone: inside it, each would get another
  // CDRotation for every square.
  for (Object* rotor : zone.rotors) rotor->Add<CDRotation>();
}

}  // namespace korvo
