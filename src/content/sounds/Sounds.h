// Every sound of the game, synthesised when first heard. Each function returns the same clip every time.
#pragma once

#include "platform/audio/AudioClip.h"

namespace korvo {

class MixerGroup;

namespace Sounds {

enum class EngineVoice { Pickup, Van, Classic, Rigid, Tractor };

/// The engine speed at which the loops play at pitch 1.
inline constexpr float kEngineLoopRpm = 1200;
/// A loop: coasting, or pulling hard.
ClipPtr Engine(EngineVoice voice, bool loaded);
ClipPtr Starter(EngineVoice voice);
ClipPtr EngineStop(EngineVoice voice);
/// A loop.
ClipPtr Horn(EngineVoice voice);

// Loops.
ClipPtr EngineBrake();
ClipPtr ReverseAlarm();
ClipPtr TyreRoll();
ClipPtr TyreSkid();
ClipPtr Siren();
ClipPtr FuelPump();
ClipPtr WaterJet();
ClipPtr RainOnCab();

enum class Place { City, Countryside, Highway };
/// A loop.
ClipPtr Ambience(Place place, bool night);

// One-shots.
ClipPtr AirBrake();
ClipPtr HandbrakeOn();
ClipPtr HandbrakeOff();
ClipPtr AxleLift();
/// The fluttering whistle of a turbo letting go.
ClipPtr TurboWhistle();
ClipPtr Blinker(bool on);
ClipPtr GearShift();
ClipPtr Hitch();
ClipPtr Crash();
/// `variant` is 0..3.
ClipPtr Footstep(bool sand, int variant);
ClipPtr Click();

std::vector<ClipPtr> MenuMusic();

/// The fader of the player's vehicle, which the truck-volume option moves.
MixerGroup& VehicleGroup();

}  // namespace Sounds
}  // namespace korvo
