// The equipment of the player's vehicles, by topic.
#pragma once

#include "content/vehicles/Wiring.h"
#include "platform/audio/AudioClip.h"

namespace korvo {

class AudioSource;
struct FlareLook;

/// Mirrors, displays, the camera points, and the siren or the doors.
void WireCab(const BuiltTruck& truck);
void WireLights(const BuiltTruck& truck);
void WireLights(const BuiltTrailer& trailer);
/// Suspension, axles and what else works underneath.
void WireChassis(const BuiltTruck& truck);
void WireChassis(const BuiltTrailer& trailer);

/// A sound of the vehicle, on a new child.
AudioSource& AddVehicleSound(Object& root, const char* name, ClipPtr clip, bool loop = false);

enum class LampKind { Headlight, Brake, Reverse, Blinker };
FlareLook& FlareOf(LampKind lamp);

}  // namespace korvo
