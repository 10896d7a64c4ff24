/*
 * Builds the walker's washing tools out of simple shapes and ties them to the touch controls. A
 * click on the washer's button toggles VapSend, whose onChanged then recolours the spray and
 * switches the water object, and with it the trigger, the sound and the particles. The sponge is
 * instead polled every time its animator's drive function runs, and shows only while its button is
 * held. The washer shown in another player's hand reuses the model and spray but has no washing
 * parts, and its two objects are left for the caller to switch.
 */
#include "content/freight/WashTools.h"

#include "content/modelling/Materials.h"
#include "content/modelling/MeshBuilder.h"
#include "content/modelling/Palette.h"
#include "content/sounds/Sounds.h"
#include "controls/TouchDrivingInput.h"
#include "freight/wash/Pretinho.h"
#include "freight/wash/VapSend.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/scene/Animation.h"

namespace korvo {
namespace {

using namespace Palette;

// From the grip to the nozzle. The model's tip and the water's origin both use it, so the spray
// leaves from the nozzle's end.
constexpr float kLance = 0.62f;  // m
constexpr float kReach = 6;      // m
constexpr Color kClearWater = Color::Hex(0xE4F3FF);

Model PistolModel() {
  MeshBuilder kit;
  kit.Use(Materials::Glossy(), kAmber).Box({0, 0, 0.06f}, {0.045f, 0.06f, 0.24f}, 0.012f);
  kit.Cylinder({0, 0, kLance - 0.06f}, {0, 0, kLance}, 0.012f, 0.019f);
  kit.Use(Materials::Matte(), kCharcoal).Beam({0, -0.01f, 0}, {0, -0.15f, -0.05f}, {0.036f, 0.045f});
  kit.Cylinder({0, 0, 0.17f}, {0, 0, 0.32f}, 0.019f, 0.016f);
  kit.Tube({{0, -0.03f, 0.12f}, {0, -0.1f, 0.09f}, {0, -0.14f, -0.04f}}, 0.006f);
  kit.Tube({{0, -0.14f, -0.05f}, {0, -0.28f, -0.12f}, {0.05f, -0.6f, -0.35f}}, 0.011f);
  return kit.Use(Materials::Metal(), kSteel).Cylinder({0, 0, 0.3f}, {0, 0, kLance}, 0.008f, 0.008f).Build();
}

Model SpongeModel() {
  MeshBuilder kit;
  kit.Use(Materials::Glossy(), kBlue)
      .Cylinder({0, -0.2f, -0.5f}, {}, 0.014f, 0.012f)
      .Box({}, {0.17f, 0.1f, 0.02f}, 0.008f);
  return kit.Use(Materials::Matte(), kAmber).Box({0, 0, 0.035f}, {0.2f, 0.125f, 0.055f}, 0.018f).Build();
}

ParticleSettings SprayOf(Color liquid) {
  // Without drag a particle would go 15 * 0.45 = 6.75 m, a little over kReach; keep the visible
  // jet and its trigger in step.
  return {.rate = 260,
          .lifetime = 0.45f,
          .speed = 15,
          .spread = 3.5f,
          .acceleration = -kUp * 4.f,
          .drag = 1,
          .startSize = 0.02f,
          .endSize = 0.42f,
          .stretch = 0.02f,
          .startColor = liquid.WithAlpha(0.75f),
          .endColor = liquid.WithAlpha(0)};
}

void BuildJet(Object& water, VapSend& pistol) {
  // Switched off before the parts are added, since the sound plays on enable and would otherwise
  // be heard at once.
  water.SetActive(false);
  // Tall, so that it reaches the chassis wherever on the cab it is aimed.
  water.Add<Collider>(BoxShape{{1.2f, 4, kReach}}, kForward * kReach / 2.f).SetTrigger();
  pistol.truckWash = water.Add<TruckWash>();
  auto& hiss = water.Add<AudioSource>();
  hiss.clip = Sounds::WaterJet();
  hiss.loop = hiss.playOnEnable = true;
  auto& spray = water.Add<ParticleEmitter>();
  pistol.onChanged.Bind(pistol, [&] {
    // The dirt mode is read at each change, and the colour is set before the water is switched on,
    // so that the first drops already have it.
    spray.settings = SprayOf(pistol.truckWash->dirtMode ? kRedEarth : kClearWater);
    water.SetActive(pistol.VapJORRANDO);
  });
}

void AddPistol(Object& view, TouchButton& use) {
  Object& object = view.AddChild("Vap", {0.2f, -0.2f, 0.38f}, Euler(-3, -3, 0));
  object.SetActive(false);
  PistolModel().AddTo(object).castShadows = false;
  auto& pistol = object.Add<VapSend>();
  // Has to be set before BuildJet, which is handed the object it points to.
  pistol.water = object.AddChild("water", kForward * kLance);
  BuildJet(*pistol.water, pistol);
  use.onClick.Bind(pistol, &VapSend::ToggleWaterState);
}

void AddApplicator(Object& view, TouchButton& use) {
  const Vec3 held{0.1f, -0.22f, 0.8f};
  Object& object = view.AddChild("Pretinho");
  Object& sponge = object.AddChild("Sponge", held);
  SpongeModel().AddTo(sponge).castShadows = false;
  // The trigger and the animator are on the parent rather than on the sponge, so that hiding the
  // sponge does not stop them.
  object.Add<Collider>(SphereShape{4}).SetTrigger();
  auto& applicator = object.Add<PassarPretinho>();
  applicator.animPretinho = object.Add<Animator>();
  applicator.animPretinho->drive = [&applicator, &sponge, &use, held](Animator& animator, float) {
    // Polled, since the control may be hidden while it is held.
    bool pressed = use.Live() && use.Pressed();
    // Passes on the press before the flag is read, so that a change it makes to the flag shows in
    // this same update.
    applicator.passar(pressed);
    bool rubbing = animator.GetBool("Passando");
    // Wrapped to one turn before it is narrowed to float, so that the circling stays smooth as the
    // clock grows.
    auto turn = static_cast<float>(std::fmod(Time::Now() * 11, 2 * kPi));
    sponge.SetActive(pressed);
    sponge.SetLocalPosition(held + Vec3(std::cos(turn), std::sin(turn), 0) * (rubbing ? 0.08f : 0));
  };
}

}  // namespace

ShownWasher AddShownWasher(Object& hand) {
  Object& washer = hand.AddChild("Vap", {0, -0.02f, 0.04f}, Euler(80, 0, 0));
  washer.SetActive(false);
  PistolModel().AddTo(washer);
  Object& jet = washer.AddChild("agua", kForward * kLance);
  jet.SetActive(false);
  jet.Add<ParticleEmitter>().settings = SprayOf(kClearWater);
  auto& hiss = jet.Add<AudioSource>();
  hiss.clip = Sounds::WaterJet();
  // Positional, unlike the walker's own washer, because this one is heard from where the other
  // player stands.
  hiss.loop = hiss.playOnEnable = hiss.positional = true;
  return {&washer, &jet};
}

void AddWashTools(Object& walker, TouchDrivingInput& input) {
  // The walker must already have a child of this name, as the result is used without a check.
  Object& view = *walker.Find("Camera");
  AddPistol(view, *input.buttonVapUse->Get<TouchButton>());
  AddApplicator(view, *input.buttonUsePretin->Get<TouchButton>());
}

}  // namespace korvo
