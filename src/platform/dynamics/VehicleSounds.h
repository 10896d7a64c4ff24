// Plays a truck's sounds from its state. Content adds it to the vehicle's object and supplies the clips; any
// may be left empty. The sources exist once it is created, and their clips may be swapped at any time.
#pragma once

#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/dynamics/Vehicle.h"

namespace korvo {

struct VehicleClips {
  ClipPtr engine;          ///< loop, heard at every speed
  ClipPtr engineLoad;      ///< loop, the growl that is mixed in under load
  float engineRpm = 1000;  ///< at which both loops play at their own pitch
  ClipPtr start, stop;
  ClipPtr gearChange, airRelease, blinker, crash;  ///< played once
  ClipPtr horn, tyres, skid, reverseBeep;          ///< loops
};

class VehicleSounds : public VehicleModule {
 public:
  enum EngineSource { kEngineLoad, kEngine };
  enum OtherSource { kGearChange, kAirRelease, kHorn, kTyres, kSkid, kBlinker, kReverseBeep, kCrash };

  VehicleClips clips;  ///< read at creation
  Ref<MixerGroup> group;
  bool reverseBeepEnabled = true;

  std::array<Ref<AudioSource>, 2> engineSources;  ///< by EngineSource
  std::array<Ref<AudioSource>, 8> otherSources;   ///< by OtherSource
  Ref<AudioSource> startStopSource;
  std::array<ClipPtr, 2> startStopClips;  ///< start, stop

  /// Chooses the mix heard from the cab or from outside; cheap enough for every frame.
  void SetInside(bool on) { inside = on; }
  /// While the start or the stop clip sounds.
  bool EngineStarting() const;
  bool EngineStopping() const;
  bool HornSounding() const;

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  int Order() const override { return 110; }

 private:
  AudioSource& AddSource(ClipPtr clip, bool loop);
  /// Starts or stops a loop only when the wish or its clip changes, so other code may play it too.
  void Loop(AudioSource& source, ClipPtr& playing, bool wanted, float volume, float pitch = 1);
  void PlayEngine();
  void PlayRoad();
  void PlaySignals();

  std::array<ClipPtr, 2> enginePlaying;
  std::array<ClipPtr, 8> otherPlaying;
  bool inside = false, wasTurning = false, wasBraking = false, wasBlinking = false;
  int lastGear = 0;
  float load = 0, rpm = 0, engineLevel = 0;  ///< smoothed
};

}  // namespace korvo
