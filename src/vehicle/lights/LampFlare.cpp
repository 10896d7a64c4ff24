/*
 * Switches a lamp's object off and styles its flare, reusing one that is already there so that
 * repeated calls do not add more.
 */
#include "vehicle/lights/LampFlare.h"

#include "platform/render/Light.h"

namespace korvo {

void FitFlare(Object& lamp, const FlareLook& look, FlareReach reach) {
  lamp.SetActive(false);
  auto& flare = lamp.GetOrAdd<Flare>();
  flare.look = look.picture;
  flare.color = look.color;
  flare.size = look.size;
  flare.intensity = 0.7f;
  flare.fadeDistance = reach.fadeDistance;
  flare.shrinkDistance = reach.shrinkDistance;
  flare.SetEnabled(true);
}

}  // namespace korvo
