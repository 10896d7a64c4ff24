/*
 * Turns a table of designs into templates, each of which builds a complete traffic vehicle on an
 * empty object. The model comes first, since its bounds and attachment points place everything
 * else. Any trailer is added next, because it decides how far back the vehicle reaches. Lights,
 * engine sound and gate opener then read the finished controller. A trailer is either placed
 * behind the tractor by a follower or hung on it by a joint, and the two differ in who holds its
 * lamps.
 */
#include "content/traffic/TrafficTemplates.h"

#include "content/sounds/Sounds.h"
#include "content/vehicles/TrafficModels.h"
#include "content/vehicles/parts/Parts.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/traffic/TrafficLights.h"
#include "platform/traffic/TrafficSound.h"
#include "shell/Layers.h"
#include "world/props/Props.h"
#include "world/traffic/TrafficOvertake.h"
#include "world/traffic/TrafficTrailer.h"
#include "world/traffic/TrafficTrailerFollower.h"

namespace korvo {
namespace {

constexpr float kBodyDrawDistance = 380, kWheelDrawDistance = 140;  ///< m
constexpr float kGroundClearance = 0.25f;                           ///< m
constexpr float kJunctionSpeed = 45;                                ///< km/h

struct Design {
  const char* name;
  TrafficKind kind;
  // How often the design is put in the list: the table makes 14 entries, 3 of them hatchbacks.
  int share;
  float mass;      ///< kg
  float maxSpeed;  ///< km/h
  // Only read when the model has a coupling.
  bool swingingTrailer = false;
};

// The templates keep references to these rows, so the table must live as long as the program.
constexpr Design kDesigns[] = {
    {"Hatchback", TrafficKind::Hatchback, 3, 1000, 90},
    {"Saloon", TrafficKind::Saloon, 3, 1300, 100},
    {"Pickup", TrafficKind::Pickup, 2, 1700, 90},
    {"Minibus", TrafficKind::Minibus, 1, 1600, 70},
    {"Box lorry", TrafficKind::BoxLorry, 1, 7000, 70},
    {"Farm lorry", TrafficKind::FarmLorry, 1, 9000, 50},
    {"Semi", TrafficKind::Tractor, 2, 16000, 70},
    {"Coupled semi", TrafficKind::Tractor, 1, 16000, 70, true},
};

const MaterialPtr& Glow(const char* name, Color color) {
  return Parts("traffic").GetMaterial(name, [&] {
    MaterialPtr material = Material::Make(Shading::Lit, color);
    material->Set("_EmissionColor", color);
    material->SetKeyword("_EMISSION", true);
    return material;
  });
}

// Makes a hidden glowing object for each lamp and lists it with its type. They all start inactive;
// whoever is given the list switches them.
std::vector<TrafficLamp> AddGlows(const LampRig& rig) {
  std::vector<TrafficLamp> lamps;
  auto list = [&](MeshRenderer& glow, TrafficLightType type) {
    glow.castShadows = false;
    glow.Owner().SetActive(false);
    lamps.push_back({glow.Owner(), type});
  };
  auto cover = [&](const MeshRenderer* lens, const MaterialPtr& glow, TrafficLightType type) {
    // A model may lack a lens, in which case that lamp is left out.
    if (!lens) return;
    Object& lit = lens->Owner().AddChild("Lit");
    lit.SetLocalScale(Vec3(1.006f));  // just proud of the unlit lens
    // One glow per material slot, so that no part of the lens mesh keeps its unlit look.
    list(lit.Add<MeshRenderer>(lens->mesh, std::vector(lens->materials.size(), glow)), type);
  };
  const MaterialPtr amber = Glow("Amber glow", Color::Hex(0xFFA010));
  cover(rig.blinkers[0], amber, TrafficLightType::LeftIndicator);
  cover(rig.blinkers[1], amber, TrafficLightType::RightIndicator);
  cover(rig.lowBeam, Glow("White glow", Color::Hex(0xFFF6DC)), TrafficLightType::Headlight);
  for (Object* point : rig.brakePoints)
    list(Parts("traffic").Add(*point, "Brake glow",
                              [](MeshBuilder& kit) {
                                kit.Use(Glow("Red glow", Color::Hex(0xFF1408))).Box({}, {1.1f, 0.65f, 0.2f});
                              }),
         TrafficLightType::Brake);
  return lamps;
}

/// The model, with a body and a box round it.
TrafficRig AddSolidModel(Object& root, TrafficKind kind, float mass) {
  root.layer = Layers::kTraffic;
  TrafficRig rig = BuildTrafficModel(root, kind, Random::Shared().Range(0, kTrafficColors));
  // Runs before glows and trailer are added, so it reaches only the model's own parts. All but the
  // body and the livery get the shorter wheel distance.
  for (MeshRenderer* part : root.GetAllInChildren<MeshRenderer>(Search::All))
    part->drawDistance = part == rig.body || part == rig.livery ? kBodyDrawDistance : kWheelDrawDistance;
  if (rig.livery) {
    // Drawn again each time the pool sends the car out.
    auto& livery = root.Add<ChangeTexture>();
    livery.mesh = rig.livery;
    livery.texturesPerMaterial = {{TrafficLiveries()}};
  }
  root.Add<Body>().mass = mass;
  Bounds box = rig.bounds;
  // Lifts the box off the road while its top stays: with a top at 1.5 m it is 1.25 m tall, centred
  // at 0.875 m. The bounds in `rig` are left as they were.
  box.min.y = kGroundClearance;
  root.Add<Collider>(BoxShape{box.Size()}, box.Center());
  return rig;
}

/// Reaches ahead, so that a toll gate is up before the car gets there.
void AddGateOpener(Object& root, const TrafficCarController& car) {
  constexpr float kLead = 6;  // m
  Object& opener = root.AddChild("CheckCancela");
  opener.tag = "CheckCancela";
  opener.layer = Layers::kDefault;
  // Spans from the rear to 6 m ahead of the front. With a front of 2 and a rear of -2 it is 10 m
  // long, centred at 3. Both must be set by now, and the rear takes in any trailer.
  opener
      .Add<Collider>(BoxShape{{1, 1, car.front + kLead - car.rear}},
                     Vec3(0, 1.2f, (car.front + kLead + car.rear) / 2))
      .SetTrigger();
}

/// Returns how far back it reaches along the tractor.
float AddSemiTrailer(Object& tractor, Object& fifthWheel) {
  Object& root = tractor.AddChild("Trailer");
  TrafficRig rig = AddSolidModel(root, TrafficKind::SemiTrailer, 1);
  // Puts the trailer's coupling exactly on the fifth wheel. With the wheel at z -1.5 and the
  // coupling at 4, the root lands at -5.5; if the bounds reach back to -5, the return value is
  // -10.5.
  root.SetLocalPosition(fifthWheel.LocalPosition() - rig.coupling->LocalPosition());
  auto& follower = root.Add<TrafficTrailerFollower>();
  Vec3 axle(0);
  for (Object* wheel : rig.wheels) {
    follower.wheels.push_back({wheel, rig.wheelRadius});
    // Sums to the mean of the wheel positions: wheels at z -3 and -4 give -3.5. This becomes the
    // point the follower takes as rear axle.
    axle += wheel->LocalPosition() / static_cast<float>(rig.wheels.size());
  }
  follower.hitchPoint = fifthWheel;
  follower.kingpin = rig.coupling;
  follower.rearAxle = root.AddChild("Rear axle", axle);
  follower.groundMask = MaskOf(Layers::kDefault, Layers::kRoad);
  // This trailer's lamps stay with the follower and are not added to the tractor's list.
  follower.lights = AddGlows(rig.lamps);
  return root.LocalPosition().z + rig.bounds.min.z;
}

/// Held on by a joint that lets it swing on springs, instead of being placed behind the tractor.
float AddCoupledTrailer(Object& tractor, Object& fifthWheel, std::vector<TrafficLamp>& lamps) {
  constexpr float kMass = 10;      // kg; light, so that the springs bring it round with the tractor
  constexpr float kSwingDrag = 3;  // 1/s, which damps the springs' swing
  Object& root = tractor.AddChild("Trailer");
  TrafficRig rig = AddSolidModel(root, TrafficKind::SemiTrailer, kMass);
  root.SetLocalPosition(fifthWheel.LocalPosition() - rig.coupling->LocalPosition());
  // AddSolidModel has just added the body, so this is never null.
  Body& body = *root.Get<Body>();
  body.useGravity = false;
  body.angularDrag = kSwingDrag;
  auto& coupling = root.Add<TrafficTrailer>();
  coupling.truckHook = fifthWheel;
  coupling.trailerHook = rig.coupling;
  coupling.useConfigurableJoint = true;
  // These lamps join the tractor's own list, so this must happen before BuildVehicle moves that
  // list into TrafficLights.
  std::ranges::move(AddGlows(rig.lamps), std::back_inserter(lamps));
  return root.LocalPosition().z + rig.bounds.min.z;
}

Sounds::EngineVoice VoiceOf(TrafficKind kind) {
  using enum Sounds::EngineVoice;
  switch (kind) {
    case TrafficKind::Minibus:
      return Van;
    case TrafficKind::BoxLorry:
    case TrafficKind::FarmLorry:
      return Rigid;
    case TrafficKind::Tractor:
      return Tractor;
    // Covers hatchbacks and saloons as well as pickups.
    default:
      return Pickup;
  }
}

void AddEngineSound(Object& root, const Design& design, const TrafficCarController& car) {
  bool heavy = car.vehicleType == TrafficVehicleType::Heavy;
  auto& engine = root.AddChild("Engine", {0, 0.9f, car.front - 1.2f}).Add<AudioSource>();
  engine.clip = Sounds::Engine(VoiceOf(design.kind), false);
  engine.loop = engine.playOnEnable = engine.positional = true;
  engine.minDistance = heavy ? 6 : 3;
  engine.maxDistance = 90;  // as far as the cars are detailed
  // Starts switched off; with `playOnEnable` set, enabling the source is what starts it.
  engine.SetEnabled(false);
  auto& sound = root.Add<TrafficSound>();
  sound.engine = engine;
  // Lighter vehicles keep the defaults of TrafficSound.
  if (!heavy) return;
  sound.gears = 9;
  sound.gearSpan = 9;
  sound.idlePitch = 0.55f;
  sound.topPitch = 1.2f;
  sound.afterChange = 0.75f;
  sound.loudness = 0.9f;
}

/// One cone for the pair, set low and tipped down so that it lights the road ahead.
Light& AddBeam(Object& root, const TrafficCarController& car) {
  constexpr float kIntensity = 2600, kRange = 45, kSpread = 70;  // m, degrees
  constexpr float kTilt = 6;                                     // degrees down
  auto& beam = root.AddChild("Beam", {0, 0.75f, car.front + 0.1f}, Euler(kTilt, 0, 0)).Add<Light>();
  beam.kind = Light::Kind::Spot;
  beam.color = Color::Hex(0xFFF1D6);
  beam.intensity = kIntensity;
  beam.range = kRange;
  beam.spotAngle = kSpread;
  beam.innerSpotAngle = kSpread / 2;
  beam.SetEnabled(false);
  return beam;
}

void BuildVehicle(Object& root, const Design& design) {
  using namespace Layers;
  TrafficRig rig = AddSolidModel(root, design.kind, design.mass);
  auto& car = root.Add<TrafficCarController>();
  // Relies on the order of TrafficKind: all kinds from BoxLorry on are heavy, so a new light kind
  // must go before it. The engine sound reads the type later.
  if (design.kind >= TrafficKind::BoxLorry) {
    car.vehicleType = TrafficVehicleType::Heavy;
    car.acceleration = 1.6f;
  }
  car.maxSpeed = design.maxSpeed;
  car.front = rig.bounds.max.z;
  std::vector<TrafficLamp> lamps = AddGlows(rig.lamps);
  // Without a coupling the vehicle ends at its own bounds; otherwise the trailer is built here and
  // returns its end. `lamps` must still be whole, as the coupled trailer adds to it.
  car.rear = !rig.coupling            ? rig.bounds.min.z
             : design.swingingTrailer ? AddCoupledTrailer(root, *rig.coupling, lamps)
                                      : AddSemiTrailer(root, *rig.coupling);
  // The rays notice other traffic, vehicles and walkers, but the car yields only to the vehicle
  // layer.
  car.rayMask = MaskOf(kTraffic, kVehicle, kWalker);
  car.yieldMask = MaskOf(kVehicle);
  car.wheels.assign(rig.wheels.begin(), rig.wheels.end());
  car.wheelRadius = rig.wheelRadius;
  auto& lights = root.Add<TrafficLights>();
  lights.lamps = std::move(lamps);
  lights.beam = AddBeam(root, car);
  AddEngineSound(root, design, car);
  AddGateOpener(root, car);
  auto& driver = root.Add<TrafficOvertake>();
  driver.vehicleMask = MaskOf(kTraffic, kVehicle);
  driver.laneEndSpeed = kJunctionSpeed;
}

}  // namespace

std::vector<Template> TrafficTemplates() {
  std::vector<Template> templates;
  // The same template is inserted `share` times. Nothing is built here: BuildVehicle runs when a
  // template is called with its root, once for each car made.
  for (const Design& design : kDesigns)
    templates.insert(templates.end(), design.share,
                     {design.name, [&design](Object& root) { BuildVehicle(root, design); }});
  return templates;
}

}  // namespace korvo
