/*
 * Fits the player's truck with what the driver sees and uses: mirrors, displays, warning lamps,
 * camera points, and a siren or doors where the design has them. WireCab runs the helpers in turn;
 * each adds a component to the finished rig and fills its fields with objects, materials and
 * cameras. Several parts start switched off and wait for their component. The two camera fits
 * change the scene's VehicleCameraController instead, and do nothing when there is none.
 */
#include "content/modelling/Palette.h"
#include "content/screens/HudIcons.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/cab/CabShape.h"
#include "content/vehicles/equipment/Equipment.h"
#include "platform/audio/AudioSource.h"
#include "platform/dynamics/FuelTank.h"
#include "platform/physics/Joint.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldGraphics.h"
#include "shell/Layers.h"
#include "vehicle/cab/AnimacaoDuasPortas.h"
#include "vehicle/cab/CabDisplays.h"
#include "vehicle/cab/SireneController.h"
#include "vehicle/cab/VehicleMirrors.h"
#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {

namespace {

constexpr Color kReadout = Color::Hex(0x9FE8FF);
constexpr float kProud = -0.002f;  // m, of what a display shows

// Fills the caller's three references, which are fields of VehicleMirrors. The camera starts
// disabled, with its picture already set as its target.
void AddMirror(const MirrorRig& mirror, Ref<Camera>& camera, TexturePtr& picture, MaterialPtr& glass) {
  camera = mirror.viewpoint->Add<Camera>();
  camera->SetEnabled(false);
  camera->target = picture = Texture::Target(112, 224);
  camera->fieldOfView = 40;
  camera->farPlane = 250;
  camera->shadows = false;
  camera->cullingMask = ~MaskOf(Layers::kMap, Layers::kStudio, Layers::kDetail);
  // The glass gets a material of its own, so a change to this mirror's picture leaves other users
  // of the shared material alone. The renderer and the caller hold the same clone.
  glass = mirror.glass->materials[0] = mirror.glass->materials[0]->Clone();
}

WorldText& AddLine(Object& screen, std::string text, float y, float height, Color color = kReadout) {
  auto& line = screen.AddChild("Line", {0, y, kProud}).Add<WorldText>();
  line.text = std::move(text);
  line.height = height;
  line.color = color;
  return line;
}

// Builds two pages on one screen, a logo and a main page, and leaves both hidden. Of the lines,
// just the clock is handed to the component; the others stay as written here.
void AddComputer(const BuiltTruck& truck) {
  auto& computer = truck.rig.root->Add<OnBoardComputer>();
  computer.vc = truck.vehicle;
  computer.logo = truck.rig.cab.computerScreen->AddChild("logo");
  computer.main = truck.rig.cab.computerScreen->AddChild("main");
  AddLine(*computer.logo, truck.design.make, 0, 0.045f, Palette::kAmber);
  AddLine(*computer.main, truck.design.make, 0.035f, 0.024f, Palette::kAmber);
  computer.TM = AddLine(*computer.main, "--:--", -0.012f, 0.07f);
  computer.logo->SetActive(false);
  computer.main->SetActive(false);
}

void AddFuelBar(const BuiltTruck& truck) {
  constexpr Vec2 kBar{0.076f, 0.01f};  // m
  static const SpritePtr kDot = MakeSprite(Picture(1, 1, kWhite));
  Object& screen = *truck.rig.cab.fuelScreen;
  auto& gauge = truck.rig.root->Add<FuelDigitalGauge>();
  gauge.fuelModule = truck.vehicle.fuel;
  gauge.txtFuel = AddLine(screen, "", 0.008f, 0.03f);
  // The slider's origin is the bar's left end and the fill is set half a bar to its right. Scaling
  // the slider in x therefore shrinks the bar towards the left: at 0.5 it runs from -0.038 to 0.
  gauge.fuelSlider = screen.AddChild("fuelSlider", {-kBar.x / 2, -0.015f, kProud});
  Object& fill = gauge.fuelSlider->AddChild("Fill", {kBar.x / 2, 0, 0});
  fill.SetLocalScale({kBar, 1});
  auto& sprite = fill.Add<WorldSprite>();
  sprite.sprite = kDot;
  // One pixel per unit makes the dot 1 m wide, so the fill's scale is its size in metres.
  sprite.pixelsPerUnit = 1;
  sprite.color = Palette::kAmber;
}

/// The warning lamps between the dials, dark as on a healthy truck: only the arrows are worked.
void AddWarningLamps(const BuiltTruck& truck, DashLights& dash) {
  constexpr float kSide = 0.011f, kPitch = 0.0148f;  // m
  constexpr Color kAmber = Color::Hex(0xFFB020), kRed = Color::Hex(0xFF3A2A), kGreen = Color::Hex(0x3CF06A);
  // Each row ties a field of DashLights to its icon, so a new lamp needs just a new row; the
  // spacing follows from the number of rows.
  const struct {
    Ref<Object> DashLights::*field;
    const char* name;
    const char* icon;
    Color color;
  } kLamps[] = {{&DashLights::iconLight, "iconLight", "headlight", kGreen},
                {&DashLights::IconBrakeAir, "IconBrakeAir", "gauge", kRed},
                {&DashLights::iconHandBrake, "iconHandBrake", "handbrake", kRed},
                {&DashLights::iconBatery, "iconBatery", "car-battery", kRed},
                {&DashLights::iconTemperature, "iconTemperature", "thermometer", kRed},
                {&DashLights::iconOil, "iconOil", "oil", kRed},
                {&DashLights::iconCheckEngine, "iconCheckEngine", "engine", kAmber}};
  Object& cluster = *truck.rig.cab.blinkerArrows[0]->Parent();
  // Centres the row on the cluster: seven lamps start at -0.0148 * 6 / 2 = -0.0444 and end at
  // 0.0444.
  float x = -kPitch * (std::size(kLamps) - 1) / 2;
  for (const auto& lamp : kLamps) {
    Object& icon = cluster.AddChild(lamp.name, {x, 0.012f, -0.0045f});
    auto& sprite = icon.Add<WorldSprite>();
    sprite.sprite = HudIcons::Icon(lamp.icon);
    // Makes each icon 11 mm high, whatever the height of its picture.
    sprite.pixelsPerUnit = sprite.sprite->Size().y / kSide;
    sprite.color = Color{lamp.color.r * 0.3f, lamp.color.g * 0.3f, lamp.color.b * 0.3f, 1};  // unlit lens
    dash.*lamp.field = icon;
    x += kPitch;
  }
}

/// The driver's head gives a little under braking, in bends and over bumps.
void SpringTheEye(const BuiltTruck& truck) {
  Object& eye = *truck.rig.insideCamera;
  // Without this the eye would hang below its place, as the joint's spring would have to carry its
  // weight.
  eye.Add<Body>().useGravity = false;
  auto& neck = eye.Add<Joint>();
  neck.connected = truck.vehicle.body;
  for (JointAxis& axis : neck.linear) axis = JointAxis::Within(0.04f, 160, 18);
}

/// Leaning out puts the head through the driver's window, however far the seat is from it.
void FitSideLook(const TruckDesign& design) {
  constexpr float kHeadOut = 0.45f;  // m beyond the glass, to the head's middle
  auto* rig = Object::FindFirst<VehicleCameraController>();
  if (!rig) return;
  const CabShape& shape = ShapeOf(design.cab);
  const Vec3 eye = shape.Eye();
  // The offset counts from the eye, and eye.x is negative on the driver's side. With a half width
  // of 1.2 and the eye at -0.6 it is -1.05, which puts the head at -1.65, 0.45 m beyond the glass.
  rig->attachTo.sideLookOffset.x = -(shape.body.LevelAt(eye.y).halfWidth + eye.x + kHeadOut);
}

/// Sets the scene's orbit as far back as a truck of this size needs.
void FitOrbit(const Bounds& bounds) {
  auto* rig = Object::FindFirst<VehicleCameraController>();
  if (!rig) return;
  // A truck 8 m long and 3.5 m high gets 3.5 + 6 + 5.6 = 15.1 m. The nearest distance, 6 m, stays
  // 2 m clear of its ends when the orbit is about its middle.
  rig->mouseOrbit.distance = 3.5f + 0.75f * bounds.Size().z + 1.6f * bounds.max.y;
  rig->mouseOrbit.minDistance = bounds.Size().z / 2 + 2;
}

void AddSiren(const TruckRig& rig) {
  auto& siren = rig.root->Add<SireneController>();
  AudioSource& wail = AddVehicleSound(*rig.root, "sirene", Sounds::Siren(), true);
  // The sound is worked by switching its object: turning it on starts the loop. The object is
  // therefore switched off below, to keep a new truck silent.
  wail.playOnEnable = true;
  siren.sirene = wail.Owner();
  siren.sirene->SetActive(false);
  siren.giroflex = rig.beacon;
  siren.icon1 = HudIcons::Icon("white-balance-incandescent");
  siren.icon2 = HudIcons::Icon("bullhorn");
}

void AddDoors(const TruckRig& rig) {
  auto& doors = rig.root->Add<AnimacaoDuasPortas>();
  doors.porta1 = {.transformPorta = rig.doors[0].hinge, .anguloAberta = rig.doors[0].openAngle};
  doors.porta2 = {.transformPorta = rig.doors[1].hinge, .anguloAberta = rig.doors[1].openAngle};
  doors.duracao = 1.6f;
}

}  // namespace

// The arrows' DashLights must exist before AddWarningLamps, which fills its other fields. The door
// point is capped axis by axis: (-1.3, 1.4, 4.1) becomes (-1.3, 1, 2.6), so x keeps its side.
void WireCab(const BuiltTruck& truck) {
  const CabRig& cab = truck.rig.cab;
  auto& mirrors = truck.rig.root->Add<VehicleMirrors>();
  AddMirror(cab.mirrors[0], mirrors.leftCam, mirrors.leftTexture, mirrors.LeftMat);
  AddMirror(cab.mirrors[1], mirrors.rightCam, mirrors.rightTexture, mirrors.RightMat);
  AddComputer(truck);
  AddFuelBar(truck);
  auto& arrows = truck.rig.root->Add<DashLights>();
  arrows._vehicleController = truck.vehicle;
  arrows.iconArrowLeft = cab.blinkerArrows[0];
  arrows.iconArrowRight = cab.blinkerArrows[1];
  AddWarningLamps(truck, arrows);
  SpringTheEye(truck);
  FitOrbit(truck.rig.bounds);
  FitSideLook(truck.design);
  // The way back in is offered only near the truck's middle, which a long truck's door is not.
  truck.rig.doorPoint->SetLocalPosition(glm::min(truck.rig.doorPoint->LocalPosition(), Vec3(0, 1, 2.6f)));
  if (truck.design.equipment.siren) AddSiren(truck.rig);
  if (truck.design.equipment.doors) AddDoors(truck.rig);
}

}  // namespace korvo
