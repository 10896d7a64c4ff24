/*
 * Two timer-driven components choose which lamps burn, both through Nearest, which filters by
 * distance, sorts and cuts the list. WorldLight works around the truck within set hours and fades
 * lamps with tweens, while ControladorDeLuz switches its lamps outright around the tagged walker
 * or the truck.
 */
#include "world/time/WorldLight.h"

#include "platform/render/Camera.h"
#include "platform/sky/Sky.h"
#include "shell/widgets/Fading.h"
#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

constexpr float kLitIntensity = 350;

/// At most `count` of the lamps that `inReach` lets in by their distance, nearest first.
std::vector<Light*> Nearest(const std::vector<Ref<Light>>& lamps, Vec3 point, size_t count,
                            const std::function<bool(float)>& inReach) {
  auto distance = [point](const Light* lamp) { return Distance(lamp->Owner().Position(), point); };
  std::vector<Light*> near;
  for (Light* lamp : lamps)
    if (lamp && inReach(distance(lamp))) near.push_back(lamp);
  // The stable sort keeps lamps at equal distances in list order, so ties do not change the choice
  // between refreshes.
  std::ranges::stable_sort(near, {}, distance);
  // The minimum lets resize only shrink the list; growing it would add null lamps.
  near.resize(std::min(near.size(), count));
  return near;
}

}  // namespace

void WorldLight::OnCreate() {
  luzSimulada->Follow(this, [this](bool on) {
    // Fades still running would go on changing the lamps after the switch, so they are stopped
    // first.
    StopRoutines();
    for (const auto& lamp : lights) lamp->SetEnabled(on);
  });
}

void WorldLight::Refresh() {
  if (!Sky::Instance()) return;
  float hour = Sky::Instance()->Hour();
  // For 18 to 6 the second form applies: 23 passes as hour >= 18 and 3 as hour <= 6. With equal
  // bounds one of its two halves holds at any hour.
  bool inside = horasInicio < horasTermina ? hour >= horasInicio && hour <= horasTermina
                                           : hour >= horasInicio || hour <= horasTermina;
  if (parent) parent->SetActive(inside);
  if (!luzSimulada->Value() || !inside || !Camera::Main() || !FindTruck::TruckObject) return;

  auto chosen = Nearest(lights, FindTruck::TruckObject->Position(), maxObjets,
                        [this](float distance) { return distance < maxDistance; });
  for (Light* lamp : lights) {
    // Switching the option on enables lamps that had faded to nothing.
    bool burning = lamp->Enabled() && lamp->intensity > 0;
    if (std::ranges::count(chosen, lamp) == 0) {
      if (lamp->Enabled()) Start(FadeOut(lamp));
    } else if (!burning) {
      Start(FadeIn(lamp));
    }
  }
}

Routine WorldLight::FadeIn(Ref<Light> lamp) {
  lamp->SetEnabled(true);
  // Starting from the present intensity lets a lamp caught halfway through a fade carry on without
  // a jump.
  return Tween(0.6f, [lamp, start = lamp->intensity](float share) {
    lamp->intensity = Lerp(start, kLitIntensity, share);
  });
}

Routine WorldLight::FadeOut(Ref<Light> lamp) {
  // A lamp that is already dark has nothing to fade, so its tween has no length.
  return Tween(lamp->intensity > 0 ? 0.8f : 0, [lamp, start = lamp->intensity](float share) {
    lamp->intensity = start * (1 - share);
    if (share == 1) lamp->SetEnabled(false);
  });
}

void ControladorDeLuz::Refresh() {
  if (luzes.empty()) return;
  // Looked up each time, since the first zone is there before the truck.
  Object* jogadorAtivo = Object::FindByTag("Personagem");
  if (!jogadorAtivo) jogadorAtivo = FindTruck::TruckObject;
  if (!jogadorAtivo) return;
  // The limit itself is still within reach here, unlike in WorldLight, where the distance must be
  // below it.
  auto chosen = Nearest(luzes, jogadorAtivo->Position(), 2,
                        [this](float distance) { return distance <= distanciaLimite; });
  for (Light* lamp : luzes) lamp->SetEnabled(std::ranges::count(chosen, lamp) > 0);
}

}  // namespace korvo
