/*
 * Raises a vehicle's tyre shine while the applicator is in use within reach of its wheels. passar
 * switches the use on and off, and each trigger contact then counts the wheels and adds shine;
 * TriggerPretinho only shows and hides the button.
 */
#include "freight/wash/Pretinho.h"

#include "controls/TouchDrivingInput.h"
#include "platform/core/Text.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Animation.h"
#include "vehicle/dirt/DirtControl.h"

namespace korvo {
namespace {

constexpr float kCleanEnough = 0.1f;
constexpr float kShineRate = 0.2f;  ///< a second, for each wheel in reach

}  // namespace

void TriggerPretinho::OnStart() {
  if (TouchDrivingInput::instance) bntPickUpPretinho = TouchDrivingInput::instance->buttonUsePretin;
}

void TriggerPretinho::Offer(bool offered) {
  if (bntPickUpPretinho) bntPickUpPretinho->SetActive(offered);
}

void PassarPretinho::passar(bool on) {
  passando = on;
  if (!on && animPretinho) animPretinho->SetBool("Passando", false);  // there may be no vehicle near to do it
}

void PassarPretinho::OnTriggerStay(Collider& other) {
  if (!other.AttachedBody()) return;
  Object& vehicle = other.AttachedBody()->Owner();
  // The tag is read from the body's owner, so touching any collider of the vehicle will do.
  if (!passando || (vehicle.tag != "Player" && vehicle.tag != "Trailer")) return;
  int reached = 0;
  vehicle.Walk([&](Object& part) {
    reached += Text::ContainsIgnoringCase(part.name, "rodas") &&
               Distance(part.Position(), Owner().Position()) <= distanceThreshold;
    return true;
  });
  // Four wheels in reach add 4 * 0.2 = 0.8 a second, up to 1. A dirt level of exactly 0.1 is still
  // too dirty.
  if (auto* dirt = vehicle.GetInChildren<DirtControl>(); dirt && dirt->currentDirtLevel < kCleanEnough)
    dirt->pretinhoLevel = std::min(1.f, dirt->pretinhoLevel + reached * kShineRate * Time::Delta());
  // Follows the wheels in reach alone, so the animation also plays on a vehicle too dirty to take
  // shine.
  animPretinho->SetBool("Passando", reached > 0);
}

}  // namespace korvo
