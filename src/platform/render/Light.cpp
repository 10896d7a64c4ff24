/*
 * Keeps enabled lights and flares in their type's LiveList; disabling removes the pointer that
 * enabling added.
 */
#include "platform/render/Light.h"

#include "platform/render/LiveList.h"

namespace korvo {

void Light::OnEnable() { LiveList<Light>::Add(this); }
void Light::OnDisable() { LiveList<Light>::Remove(this); }

void Flare::OnEnable() { LiveList<Flare>::Add(this); }
void Flare::OnDisable() { LiveList<Flare>::Remove(this); }

}  // namespace korvo
