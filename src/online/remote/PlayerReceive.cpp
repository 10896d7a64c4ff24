#include "online/remote/PlayerReceive.h"

#include "online/sync/PlayerSync.h"
#include "platform/core/Time.h"
#include "platform/scene/Animation.h"

namespace korvo {

void PlayerReceive::OnStart() {
  sourceObject = Owner().Parent();
  if (sourceObject) lastPosition = sourceObject->Position();
}

void PlayerReceive::BindSync(PlayerSync& twin) { sync = twin; }

void PlayerReceive::OnStep() { Follow(Time::kStep); }

void PlayerReceive::Follow(float step) {
  if (!sync || !sourceObject || !anim) return;
  vap = sync->vapenabled;
  if (aguaObj) aguaObj->SetActive(sync->vapwashing);
  Vec3 position = sourceObject->Position();
  float speed = Length(position - lastPosition) / step;
  if (speed > speedThreshold) {
    timeSinceLastMovement = 0;
    anim->SetBool("Walk", true);
  } else {
    timeSinceLastMovement += step;
    if (timeSinceLastMovement >= animationDelay) anim->SetBool("Walk", false);
  }
  anim->SetBool("Vap", vap);
  if (vapObj) vapObj->SetActive(vap);
  lastPosition = position;
}

}  // namespace korvo
