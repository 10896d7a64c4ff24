// Where the ghosts and the flying saucer are, and what they look like.
#include "content/map/ZoneScenes.h"
#include "content/modelling/Materials.h"
#include "content/modelling/MeshBuilder.h"
#include "content/modelling/Palette.h"
#include "content/sounds/Synth.h"
#include "content/vehicles/Wiring.h"
#include "content/world/Figure.h"
#include "content/world/Life.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Animation.h"
#include "world/eggs/NightEggs.h"
#include "world/props/Props.h"

namespace korvo {
namespace {

// Builds an ordinary figure and then swaps its materials for one translucent mist, shared by the
// parts of this ghost but made afresh for the next. The animator is returned so that a caller can
// choose a pose.
Animator& BuildGhost(Object& root) {
  const Color pale = Color::Hex(0xDCEBF5), hair = Color::Hex(0x303848);
  FigureRig rig = BuildFigure(
      root, {pale, hair, kWhite, kWhite, pale, hair, FigureLook::Head::LongHair, false, true, 0.85f});
  MaterialPtr mist = Material::Make(Shading::Unlit, Color{0.85f, 0.95f, 1, 0.6f});
  mist->blend = Blend::Alpha;
  for (MeshRenderer* part : root.GetAllInChildren<MeshRenderer>(Search::All)) {
    // Fills each slot, since one mesh may carry several materials and a slot left out would stay
    // solid.
    std::ranges::fill(part->materials, mist);
    part->castShadows = false;
  }
  return *rig.animator;
}

Object& AddStandingGhost(Object& parent, const Spot& spot, float reach = 0) {
  // What is moved and measured is its heart, `reach` above the ground.
  Object& ghost = parent.AddChild("Ghost", spot.position + kUp * reach, spot.Rotation());
  // Lowered by as much as the parent was raised, so the feet stay on the ground: with a reach of
  // 1.4 the parent is 1.4 up and the figure 1.4 below it.
  BuildGhost(ghost.AddChild("Figure", -kUp * reach));
  return ghost;
}

// The hours run from `start` for `range` hours, past midnight if need be: 23 and 4 end at 3:00.
// What is returned is a child of the component's object, so switching the ghosts off does not
// switch off the component that has to bring them back.
Object& AddGhostHours(const BuiltZone& zone, float start = 23, float range = 4) {
  auto& hours = zone.root.AddChild("Ghost hours").Add<AtivaFantasmaHorario>();
  hours.horarioStart = start;
  hours.horarioRange = range;
  return *(hours.fantasmaParent = hours.Owner().AddChild("Ghosts"));
}

void AddRoadsideGhost(const BuiltZone& zone) {
  // Its trigger arms it from 1:00 to 3:20, so its hours run to 4:00: an approach begun late is not cut off.
  Object& manager = AddGhostHours(zone, 1, 3).AddChild("Roadside ghost");
  // A gate is one lane wide, so a truck in the other lane does not set it off.
  auto gate = [&](const char* name, float share) -> Object& {
    return AddTrigger(manager, name,
                      Volume::Standing(OnLongestRoad(zone.plan.index, share), {kLaneWidth, 5, 4}));
  };
  // The shares set the order of events for a truck that follows the lane: it appears at 0.38,
  // moves at 0.44 and stands at 0.5, turned by 180 degrees to face the truck.
  auto& ghost = gate("GhostAppears", 0.38f).Add<Fantasma>();
  ghost.manager = manager;
  ghost.fantasma = AddStandingGhost(manager, OnLongestRoad(zone.plan.index, 0.5f).Moved(0, 0, 180), 1.4f);
  ghost.colisor2 = gate("GhostMoves", 0.44f);
  ghost.colisor2->Add<TriggerEvent>().fantasma = ghost;
  ghost.moveSpeed = 60;
  ghost.disappearDistance = 7;  // a truck covers twice that between two looks
  // The ghost and the second gate start switched off; the first gate stays on, or nothing could
  // begin the encounter.
  ghost.fantasma->SetActive(false);
  ghost.colisor2->SetActive(false);
}

ClipPtr Wail() {
  return Synth::Loop("ghost wail", 6, 0.35f, [](Synth::Signal& signal) {
    // The pitch wavers around 330, between 280 and 380 at the widest, and the loudness between 0.1
    // and 1, so the wail sinks but does not fall silent.
    Synth::Tone(
        signal, [](float time) { return 330 + 45 * Synth::Sine(time / 6) + 5 * Synth::Sine(time * 5); },
        {1, 0.25f, 0.1f}, [](float time) { return 0.55f + 0.45f * Synth::Sine(time / 3); });
    Synth::Mix(signal, Synth::Hiss(signal.size(), 700, 4), 0.3f);
  });
}

void AddHitchhiker(const BuiltZone& zone) {
  Object& parent = AddGhostHours(zone);
  Spot verge = OnLongestRoad(zone.plan.index, 0.5f).Moved(2.6f, 0, 200);
  // The trigger, the ghost and the wail share this one spot, so they must be moved together by
  // changing `verge`.
  auto& hitchhiker =
      AddTrigger(parent, "Hitchhiker", Volume::Standing(verge, {5, 3, 5})).Add<FantasmaLages>();
  hitchhiker.fantasma = AddStandingGhost(parent, verge);
  // A recipe, not an object: the seated ghost is built when the function is called on a root.
  hitchhiker.cabGhost = {"Cab ghost", [](Object& root) { BuildGhost(root).Play("sit"); }};
  hitchhiker.sound = parent.AddChild("Wail", verge.position);
  // Sits under the parent that the hours switch, and playOnEnable starts it whenever that parent
  // is switched on.
  auto& source = hitchhiker.sound->Add<AudioSource>();
  source.clip = Wail();
  source.loop = source.positional = source.playOnEnable = true;
  source.minDistance = 12;
  source.maxDistance = 70;
}

Model Saucer() {
  MeshBuilder kit;
  // The profile is given as radius and height, from the belly up over the rim at radius 10 to the
  // top.
  kit.Use(Materials::Metal(), Palette::kSteel)
      .Lathe({{0, -1.6f}, {4, -1.3f}, {10, 0}, {4, 1.3f}, {0, 1.5f}}, 24);
  kit.Use(Materials::Unlit(), Color::Hex(0x8CF5C8)).Ellipsoid(kUp * 1.2f, {3.4f, 2.4f, 3.4f}, 14);
  kit.Ellipsoid(kUp * -1.4f, {2.6f, 0.6f, 2.6f}, 14).Tint(Color::Hex(0xFFE08A));
  // At radius 8.2 the underside is at -1.3 + 4.2 / 6 * 1.3 = -0.39, so lamps centred at -0.4 are
  // sunk halfway into the hull.
  for (Vec2 lamp : Circle({}, 8.2f, 12)) kit.Ellipsoid({lamp.x, -0.4f, lamp.y}, Vec3(0.6f), 6);
  return kit.Build();
}

/// It comes in low along the first town's main road, and climbs away.
void AddSaucer(const BuiltZone& zone) {
  const Spot& town = zone.plan.towns.front().center;
  auto& flights = zone.root.AddChild("UFO flights").Add<UFOActive>();
  flights.ufo = flights.Owner().AddChild("UFO");
  Saucer().AddTo(*flights.ufo).castShadows = false;
  // Makes the rim's radius 18, from 10 in the model.
  flights.ufo->SetLocalScale(Vec3(1.8f));
  flights.ufo->Add<RotateY>();
  flights.spline = flights.ufo->Add<SplineMover>();
  flights.spline->speed = 70;
  // The points are in the town's own frame, so the flight turns with the town. It is lowest, at
  // 55, some 400 before the centre, which it crosses at 60.
  flights.spline->path =
      Spline({town.ToWorld({250, 260, 900}), town.ToWorld({-20, 55, 400}), town.ToWorld({0, 60, 0}),
              town.ToWorld({30, 110, -400}), town.ToWorld({-300, 600, -900})});
}

}  // namespace

// The longest road is the one with the most points, not the most metres, and the first of equals
// wins. Other kinds of lane and other zones count as 0, so the zone needs a road of its own.
Spot OnLongestRoad(int zone, float share) {
  auto length = [zone](const LanePlan& lane) {
    return lane.zone == zone && lane.kind == LanePlan::Kind::Road ? lane.points.size() : 0;
  };
  const auto& points = std::ranges::max_element(TheMap().lanes, {}, length)->points;
  // Stops at the last point but one, because the heading is taken towards the next. With 100
  // points, a share of 0.5 gives point 50 and a share of 1 gives 98, not 100. The road needs two
  // points or more.
  size_t at = std::min(static_cast<size_t>(share * points.size()), points.size() - 2);
  // Only the yaw is kept and the slope is flattened out, so what is placed here stands upright on
  // a hill.
  return {points[at], EulerOf(LookRotation(Flat(points[at + 1] - points[at]))).y};
}

void WireNightEggs(const BuiltZone& zone) {
  // The three tests are independent: a forest zone with a town gets both the ghost and the saucer.
  // The last one also guards AddSaucer, which takes the first town unasked.
  if (zone.plan.landscape == Landscape::Forest) AddRoadsideGhost(zone);
  if (zone.plan.landscape == Landscape::Pass) AddHitchhiker(zone);
  if (!zone.plan.towns.empty()) AddSaucer(zone);
}

void WireGhostSeat(const BuiltTruck& truck) {
  truck.rig.cab.passengerSeat->AddChild("Carona").SetActive(false);
}

}  // namespace korvo
