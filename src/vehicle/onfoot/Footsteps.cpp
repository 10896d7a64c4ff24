/*
 * Adds up the distance walked while grounded, and plays one randomly picked clip when stepDistance
 * is reached at more than 0.1 m/s.
 */
#include "vehicle/onfoot/Footsteps.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Character.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace korvo {

void Footsteps::OnStart() {
  cc = Owner().GetInParents<Character>();
  lastPos = Owner().Position();
}

void Footsteps::OnFrame() {
  if (!cc || !cc->Grounded()) return;
  dist += Distance(std::exchange(lastPos, Owner().Position()), Owner().Position());
  if (dist < stepDistance || Length(cc->Velocity()) <= 0.1f) return;
  PlayStep();
  dist = 0;
}

void Footsteps::PlayStep() {
  if (audioSource->IsPlaying()) return;
  // Starts 0.2 m above the feet so as not to begin inside the ground, and ignores the walker
  // itself; without a hit, somAsfalto is used.
  auto ground = Physics::Raycast(Owner().Position() + kUp * 0.2f, -kUp, 2, {.ignore = &cc->Owner()});
  const auto& clips = ground && ground->collider->Owner().tag == "Sand" ? somTerra : somAsfalto;
  if (clips.empty()) return;
  Random& random = Random::Shared();
  audioSource->volume = random.Range(volumeMin, volumeMax);
  audioSource->pitch = random.Range(0.9f, 1.1f);
  audioSource->PlayOneShot(random.Pick(clips));
}

}  // namespace korvo
