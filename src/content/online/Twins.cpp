/*
 * Builds likenesses of trucks, trailers and walkers, to be driven by received data. The template
 * functions and InstallWalkerTwin wrap a recipe; run on a root, it builds the model, then adds
 * receivers that refer to the parts they work on. The model comes first since the rest reads its
 * rig, and wheels must precede FitWheelRay, which searches for them. TuningParts also serves the
 * senders in OnlineVehicles.cpp, so both ends share its order.
 */
#include "content/online/Twins.h"

#include <map>

#include "content/freight/CargoHolders.h"
#include "content/freight/WashTools.h"
#include "content/garage/Customisation.h"
#include "content/garage/WheelParts.h"
#include "content/modelling/Materials.h"
#include "content/modelling/MeshBuilder.h"
#include "content/scenes/Walker.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Templates.h"
#include "content/vehicles/equipment/Equipment.h"
#include "content/world/Figure.h"
#include "garage/skins/AccessorySkin.h"
#include "garage/skins/SkinView.h"
#include "garage/wheels/VisualWheel.h"
#include "online/remote/PlayerReceive.h"
#include "online/remote/PlayerTag.h"
#include "online/remote/ReceiverSounds.h"
#include "online/remote/RemoteLights.h"
#include "online/remote/Representation.h"
#include "online/remote/StyleReceive.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldGraphics.h"
#include "platform/scene/Animation.h"
#include "shell/profile/GData.h"
#include "vehicle/lights/LampFlare.h"

namespace korvo {
namespace {

constexpr Color kHeadlight = Color::Hex(0xFFF1D6), kBrake = Color::Hex(0xFF2A1A), kReverse = kWhite,
                kBlinker = Color::Hex(0xFFA01E);

/// A lit disc facing the way the lamp shines, 0.5 m across at scale 1.
const Model& GlowModel(Color color) {
  // One model per colour for the program's run, keyed by red, green and blue without alpha. A map
  // keeps its entries in place, so returned references stay valid as more are added.
  static std::map<uint32_t, Model> made;
  uint32_t key = Rgba8(color).r << 16 | Rgba8(color).g << 8 | Rgba8(color).b;
  auto found = made.find(key);
  if (found != made.end()) return found->second;
  MeshBuilder kit;
  kit.Use(Materials::Unlit(), color).Cylinder({0, 0, 0}, {0, 0, 0.01f}, 0.25f, 0.25f, 14);
  return made[key] = kit.Build();
}

/// A lamp's glow and flare on its point, switched off; its name carries the point's side mark.
MeshRenderer* AddGlow(Object* point, LampKind kind, Color color, float scale = 1) {
  // A model without this lamp passes null, and callers then add nothing to their lists.
  if (!point) return nullptr;
  Object& glow = point->AddChild(point->name);
  auto& renderer = GlowModel(color).AddTo(glow);
  renderer.castShadows = false;
  // The disc is 0.5 m wide, so a brake lamp at scale 0.4 ends up 0.2 m across.
  glow.SetLocalScale(Vec3(scale));
  FitFlare(glow, FlareOf(kind));  // also switches it off
  return &renderer;
}

// Appends to the lists, so a trailer can call it once for each unit. Side 0 is left and 1 is
// right, which matters for the blinkers; brake and reverse lamps share one list across both sides.
void AddGlows(const LampRig& lamps, RemoteLamps& lights) {
  for (int side : {0, 1}) {
    if (auto* glow = AddGlow(lamps.brakePoints[side], LampKind::Brake, kBrake, 0.4f))
      lights.brakeLight.emplace_back(glow);
    if (auto* glow = AddGlow(lamps.reversePoints[side], LampKind::Reverse, kReverse, 0.5f))
      lights.reverseLight.emplace_back(glow);
    if (auto* glow = AddGlow(lamps.blinkerPoints[side], LampKind::Blinker, kBlinker, 0.45f))
      (side ? lights.rightLight : lights.leftLight).emplace_back(glow);
  }
  if (lamps.extra) lights.lightExtra.emplace_back(lamps.extra);
}

std::vector<VisualWheel*> AddWheels(const std::vector<AxleRig>& axles, RimKind rims, int number) {
  std::vector<VisualWheel*> wheels;
  // The axle number runs on through the whole list: if a trailer's first unit has two axles, the
  // second unit starts at 2.
  for (size_t index = 0; index < axles.size(); ++index)
    for (bool right : {false, true}) {
      VisualWheel& wheel = AddVisualWheel(axles[index], right, static_cast<int>(index), rims);
      wheel.vID = static_cast<uint8_t>(number);
      wheels.push_back(&wheel);
    }
  return wheels;
}

/// The three rest poses of the likeness's wheels, for the first three stances that the workshop offers,
/// each in the frame of the unit that carries the wheel, in the order in which WheelRay finds the wheels.
void FitWheelRay(WheelRay& ray, Object& root, const std::vector<AxleRig>& axles, bool towed,
                 const std::vector<Object*>& units) {
  // Needs at least one axle, and takes the first one's radius for all the wheels.
  ray.radius = axles.front().radius;
  ray.maxHeight = ray.radius + 2 * kWheelTravel;
  ray.trailer = towed;
  // Towed axles are left out even when their design steers.
  for (size_t index = 0; index < axles.size(); ++index)
    if (axles[index].design.steered && !towed) ray.steeredAxles.insert(static_cast<uint8_t>(index));
  std::vector<Vec3>* poses[] = {&ray.startpos1, &ray.startpos2, &ray.startpos3};
  for (VisualWheel* wheel : root.GetAllInChildren<VisualWheel>(Search::All)) {
    Object* reference = &root;
    // Running to the end picks the innermost unit: a wheel on the third unit is under all three
    // and ends with the third. A truck passes no units and measures from its root.
    for (Object* unit : units)
      if (wheel->Owner().IsUnder(*unit)) reference = unit;  // the units nest, the first outermost
    // One entry per wheel, in step with the pose lists.
    if (towed) ray.wheelsRoot.emplace_back(reference);
    Vec3 standing = reference->ToLocalPoint(wheel->Owner().Position());
    for (int pose = 0; pose < 3; ++pose) {
      float rise = StanceRise(pose + 1, axles, wheel->eixo, towed);
      // A rise of 0 puts the pose one kWheelTravel above the standing wheel; a rise of 0.1 puts it
      // 0.1 lower than that.
      poses[pose]->push_back(standing + kUp * (kWheelTravel - rise));
    }
  }
}

void AddGhostPictures(const Fittings& fittings, int number) {
  uint8_t count = 0;
  for (const PictureSpot& spot : fittings.pictures) {
    auto& skin = spot.renderer->Owner().Add<GhostAccessorySkin>();
    skin.vehicle = static_cast<uint8_t>(number);
    // Numbered by position in the list from 0, so reordering the pictures changes which accessory
    // a number means.
    skin.accessory = count++;
    skin.rend = spot.renderer;
  }
}

void AddStyle(Object& root, NComp modo, const PaintRig& paint, bool metallic) {
  // A model with nothing to paint gets no holder and hence no receiver.
  if (paint.renderers.empty()) return;
  Object& holder = root.AddChild(modo == NComp::StyleTruck ? "Cab style" : "Body style");
  SkinView& view = AddSkinView(holder, paint, metallic);
  auto& style = holder.Add<StyleReceive>();
  style.Modo = modo;
  style.skinView = view;
  style.receiveColor = paint.color;
}

AudioSource& AddSource(Object& parent, const char* name, ClipPtr clip, bool loop, bool on = false) {
  auto& source = parent.AddChild(name).Add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  // Playing is tied to the object's active state, so a source that is left off stays silent until
  // its object is switched on.
  source.playOnEnable = true;
  source.positional = true;
  source.minDistance = 8;
  source.group = Sounds::VehicleGroup();
  source.Owner().SetActive(on);
  return source;
}

// Lasting sounds loop while they are on; the starter, engine stop and turbo run once. The engine
// is the one source that begins switched on.
void AddSounds(Object& root, const TruckDesign& design) {
  Sounds::EngineVoice voice = VoiceOf(design);
  Object& holder = root.AddChild("Sons");
  auto& sounds = holder.Add<ReceiverSounds>();
  sounds.ronco = AddSource(holder, "ronco", Sounds::Engine(voice, false), true, true);
  sounds.ronco->volume = 0;  // until the owner's engine is heard
  sounds.freioMotor = AddSource(holder, "freioMotor", Sounds::EngineBrake(), true);
  sounds.ligarCaminhao = AddSource(holder, "ligarCaminhao", Sounds::Starter(voice), false);
  sounds.desligarCaminhao = AddSource(holder, "desligarCaminhao", Sounds::EngineStop(voice), false);
  sounds.buzina = AddSource(holder, "buzina", Sounds::Horn(voice), true);
  sounds.turbina = AddSource(holder, "turbina", Sounds::TurboWhistle(), false);
  sounds.marchaRe = AddSource(holder, "marchaRe", Sounds::ReverseAlarm(), true);
  sounds.sirene = AddSource(holder, "sirene", Sounds::Siren(), true);
}

/// The nickname over the cab, with its shadow, and the avatar above it; the avatar is the tag's third child.
void AddTag(Object& root, const Bounds& bounds) {
  Object& tag = root.AddChild("PlayerTag", {0, bounds.max.y + 0.75f, bounds.Center().z});
  auto& name = tag.AddChild("Nome").Add<WorldText>();
  name.height = 0.5f;
  name.color = kWhite;
  auto& shadow = tag.AddChild("Sombra", {0.03f, -0.03f, 0.01f}).Add<WorldText>();
  shadow.height = name.height;
  shadow.color = Color::Hex(0x1A1410).WithAlpha(0.8f);
  auto& avatar = tag.AddChild("Avatar", {0, 0.7f, 0}).Add<WorldSprite>();
  avatar.pixelsPerUnit = PlayerTag::kPixelsPerUnit;
  if (auto* profile = Assets::Load<GData>("GDATA"); profile && !profile->fotos.empty()) {
    avatar.sprite = profile->fotos.front();  // until the owner's own picture comes
    Vec2 size = avatar.sprite->Size() / PlayerTag::kPixelsPerUnit;
    // Width and height are scaled apart, so a picture of any shape fills desiredSize: one of 2 by
    // 1 units is halved in width to fill 1 by 1.
    avatar.Owner().SetLocalScale({PlayerTag::desiredSize.x / size.x, PlayerTag::desiredSize.y / size.y, 1});
  }
  auto& player = tag.Add<PlayerTag>();
  // One write sets both texts, so the shadow cannot differ from the name.
  player.outName.Bind(name,
                      [&name, &shadow](std::string text) { name.text = shadow.text = std::move(text); });
}

void BuildTruckTwin(Object& root, const TruckDesign& design) {
  TruckRig rig = BuildTruckModel(root, design);
  AddWheels(rig.axles, design.rims, design.index);
  Fittings fittings = FitTruck(design, rig);
  ShowInteriorOnlyInside(rig);
  AddGhostPictures(fittings, design.index);

  auto& receive = root.Add<TruckReceive>();
  receive.tunning = TuningParts(fittings);
  FitWheelRay(receive.wheelRay, root, rig.axles, false, {});

  // The cab counts as metallic for each truck, the body just where the design is light.
  AddStyle(root, NComp::StyleTruck, rig.cabPaint, true);
  AddStyle(root, NComp::StyleCarga, rig.bodyPaint, design.IsLight());
  root.Add<FAKECarga>().Cargas = LoadsOf(rig);
  root.Add<ReceiverDirt>();

  auto& lights = root.AddChild("Luzes").Add<ReceiveTruckLight>();
  AddGlows(rig.lamps, lights);
  for (int side : {0, 1}) {
    if (auto* glow = AddGlow(rig.lowBeamPoints[side], LampKind::Headlight, kHeadlight, 0.6f))
      lights.lowBeam.emplace_back(&glow->Owner());
    if (auto* glow = AddGlow(rig.highBeamPoints[side], LampKind::Headlight, kHeadlight, 0.8f))
      lights.highBeam.emplace_back(&glow->Owner());
  }
  if (rig.beacon) lights.giroflexMesh = rig.beacon->GetInChildren<MeshRenderer>(Search::All);
  lights.luzLameiro = rig.mudFlapLamp;
  // The spot light needs both extra lamps and a headlight to carry it, and starts off.
  if (rig.lamps.extra && rig.headlight) {
    Object& projector = rig.headlight->AddChild("foguinhoProjetor");
    auto& light = projector.Add<Light>();
    light.kind = Light::Kind::Spot;
    light.color = kHeadlight;
    light.intensity = 1800;
    light.range = 45;
    light.spotAngle = 70;
    projector.SetActive(false);
    lights.foguinhoProjetor = projector;
  }

  AddSounds(root, design);
  AddTag(root, rig.bounds);
}

void BuildTrailerTwin(Object& root, const TrailerDesign& design) {
  TrailerRig rig = BuildTrailerModel(root, design);
  // Wheels and accessory pictures carry this offset number, while the sender reports the bare
  // design index.
  const int number = kFirstTrailerNumber + design.index;
  std::vector<AxleRig> axles;
  std::vector<Object*> units;
  PaintRig paint = rig.units.front().bodyPaint;
  // The first unit's paint is copied for its other settings. Its renderers are cleared because the
  // loop collects them again with those of the other units, so that one style covers the whole
  // trailer.
  paint.renderers.clear();
  for (const TrailerUnitRig& unit : rig.units) {
    std::ranges::copy(unit.axles, std::back_inserter(axles));
    units.push_back(unit.root);
    std::ranges::copy(unit.bodyPaint.renderers, std::back_inserter(paint.renderers));
  }
  AddWheels(axles, design.rims, number);
  Fittings fittings = FitTrailer(design, rig);
  AddGhostPictures(fittings, number);

  auto& receive = root.Add<ReboqueReceive>();
  receive.tunning = TuningParts(fittings);
  receive.pezinho = rig.units.front().legs;
  // The same split as in WireOnline, so that dolly and rear mean the same units on both ends.
  for (size_t unit = 1; unit < rig.units.size(); ++unit)
    (design.units[unit].body == BodyKind::Dolly ? receive.dolly : receive.rear) = rig.units[unit].root;
  FitWheelRay(receive.wheelRay, root, axles, true, units);

  AddStyle(root, NComp::StyleCarga, paint, design.units.front().body == BodyKind::Tank);
  root.Add<FAKECarga>().Cargas = LoadsOf(rig);
  root.Add<ReceiverDirt>();

  Object& holder = root.AddChild("Luzes");
  holder.Add<SendTrailerLight>();
  auto& lights = holder.Add<ReceiveTrailerLight>();
  for (const TrailerUnitRig& unit : rig.units) AddGlows(unit.lamps, lights);
  // One lamp fits here, and it is the last unit's.
  lights.luzLameiro = rig.units.back().mudFlapLamp;
}

void BuildWalkerTwin(Object& root) {
  // The twin stands where the walker's body is, half its height above its feet.
  Object& body = root.AddChild("Figura", -kUp * kWalkerHalfHeight);
  FigureRig figure = BuildFigure(body, DriverLook());
  auto& receive = root.Add<PlayerReceive>();
  receive.anim = figure.animator;
  // The washer hangs on the figure's hand, so the figure has to be built first.
  ShownWasher washer = AddShownWasher(*figure.rightHand);
  receive.vapObj = washer.washer;
  receive.aguaObj = washer.jet;
}

}  // namespace

// One entry per fitting, represented by its first object: accessories, then exhausts, then tanks.
// With 3 accessories and 2 exhausts, the first tank is at index 5.
std::vector<Ref<Object>> TuningParts(const Fittings& fittings) {
  std::vector<Ref<Object>> parts;
  auto first = [&](const PartObjects& objects) {
    // An empty fitting still adds a null entry; leaving it out would shift the later ones.
    parts.push_back(objects.empty() ? nullptr : objects.front());
  };
  for (const Accessories& accessory : fittings.accessories) first(accessory.active);
  for (const Exhaust& exhaust : fittings.exhausts) first(exhaust.exhaustObj);
  for (const Tanks& tanks : fittings.tanks) first(tanks.tankObj);
  return parts;
}

// The recipe holds the design by reference, so the design must outlive the template.
Template TruckTwinTemplate(const TruckDesign& design) {
  return {design.id + " ghost", [&design](Object& root) { BuildTruckTwin(root, design); }};
}

Template TrailerTwinTemplate(const TrailerDesign& design) {
  return {design.id + " ghost", [&design](Object& root) { BuildTrailerTwin(root, design); }};
}

// The walker's recipe depends on no design, so it is stored once as an asset under a fixed key
// instead of being returned.
void InstallWalkerTwin() {
  Assets::Create<GhostTemplate>(GhostTemplate::kPlayer).recipe = {"Ghost Player", BuildWalkerTwin};
}

}  // namespace korvo
