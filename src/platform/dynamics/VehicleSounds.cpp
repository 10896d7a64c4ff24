/*
 * Follows the vehicle's state each frame and turns it into sound through one child source per
 * clip, plus one that the start and stop clips share. Loops have their volume and pitch updated
 * every frame but are started or stopped only on a change. Single sounds fire when a remembered
 * value, such as the last gear, differs from the present one. Muffling is applied last, to all the
 * sources together.
 */
#include "platform/dynamics/VehicleSounds.h"

namespace korvo {
namespace {

constexpr float kCabMuffle = 0.55f, kCabVolume = 0.7f;
constexpr float kFullVolumeWithin = 9;  ///< m, which takes in the chase camera
constexpr float kCruisingSpeed = 25;    ///< m/s

// The exponential makes the result independent of the frame rate: at rate 20 a frame of 0.05 s
// covers 63% of the gap, and so do two of 0.025 s.
float Eased(float from, float to, float rate) { return Lerp(from, to, 1 - std::exp(-rate * Time::Delta())); }

}  // namespace

void VehicleSounds::OnCreate() {
  Host().sounds = this;
  // The order in both lists must match the enums in the header, which index these arrays.
  engineSources = {AddSource(clips.engineLoad, true), AddSource(clips.engine, true)};
  otherSources = {AddSource(clips.gearChange, false), AddSource(clips.airRelease, false),
                  AddSource(clips.horn, true),        AddSource(clips.tyres, true),
                  AddSource(clips.skid, true),        AddSource(clips.blinker, false),
                  AddSource(clips.reverseBeep, true), AddSource(clips.crash, false)};
  startStopSource = AddSource(nullptr, false);
  startStopClips = {clips.start, clips.stop};
}

AudioSource& VehicleSounds::AddSource(ClipPtr clip, bool loop) {
  auto& source = Owner().AddChild("Sound", kUp).Add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  source.positional = true;
  source.minDistance = kFullVolumeWithin;
  source.group = group;
  return source;
}

bool VehicleSounds::EngineStarting() const {
  // Start and stop share a source, so wasTurning tells which of the two clips is sounding.
  return wasTurning && startStopSource && startStopSource->IsPlaying();
}
bool VehicleSounds::EngineStopping() const {
  return !wasTurning && startStopSource && startStopSource->IsPlaying();
}
bool VehicleSounds::HornSounding() const { return Host().input.horn; }

void VehicleSounds::OnCollisionEnter(const Collision& collision) {
  // Only the speed along the contact normal counts, so a long scrape stays quiet. At 1 or less
  // there is no sound; 5.5 gives a force of 0.5 and a volume of 0.625.
  float force = InverseLerp(1, 10, std::abs(Dot(collision.relativeVelocity, collision.normal)));
  if (AudioSource* source = otherSources[kCrash]; source && source->clip && force > 0)
    source->PlayOneShot(source->clip, Lerp(0.25f, 1, force));
}

void VehicleSounds::OnFrame() {
  PlayEngine();
  PlayRoad();
  PlaySignals();
  float muffle = inside ? kCabMuffle : 0;
  startStopSource->muffle = muffle;
  for (AudioSource* source : engineSources) source->muffle = muffle;
  for (AudioSource* source : otherSources) source->muffle = source == otherSources[kBlinker] ? 0 : muffle;
}

void VehicleSounds::Loop(AudioSource& source, ClipPtr& playing, bool wanted, float volume, float pitch) {
  source.volume = volume * (inside ? kCabVolume : 1);
  source.pitch = pitch;
  // Compared with the clip last asked for, not with what the source is doing. A swapped clip
  // therefore restarts the loop, and a source without a clip is never started.
  ClipPtr clip = wanted ? source.clip : nullptr;
  if (clip == playing) return;
  playing = clip;
  playing ? source.Play() : source.Stop();
}

void VehicleSounds::PlayEngine() {
  const VehicleEngine& engine = Host().engine;
  bool turning = engine.Running() || engine.Starting();
  // Cranking and running both count as turning, so the start clip plays once for the whole start.
  // A crank that fails plays the stop clip.
  if (std::exchange(wasTurning, turning) != turning) {
    startStopSource->clip = startStopClips[turning ? 0 : 1];
    startStopSource->clip ? startStopSource->Play() : startStopSource->Stop();
  }
  rpm = Eased(rpm, engine.Rpm(), 20);
  load = Eased(load, engine.Load(), 8);
  // Rises only once the engine has caught, over a third of a second, so the loops stay silent
  // under the starter and fade out after a stop.
  engineLevel = MoveTowards(engineLevel, engine.Running() ? 1 : 0, 3 * Time::Delta());
  float revs = InverseLerp(engine.settings.idleRpm, engine.settings.limiterRpm, rpm);
  // The floor of half the idle speed keeps the pitch above zero while the loops fade out: with an
  // idle of 600 and clips at 1000 rpm it is 0.3.
  float pitch = std::max(rpm, engine.settings.idleRpm / 2) / clips.engineRpm;
  bool audible = engineLevel > 0;
  Loop(*engineSources[kEngine], enginePlaying[kEngine], audible,
       engineLevel * (0.4f + 0.2f * revs + 0.15f * load), pitch);
  Loop(*engineSources[kEngineLoad], enginePlaying[kEngineLoad], audible,
       engineLevel * load * (0.35f + 0.25f * revs), pitch);
}

void VehicleSounds::PlayRoad() {
  float rolling = 0, sliding = 0;
  // The loudest wheel sets the level, so more wheels do not make more noise. At 12.5 m/s rolling
  // is 0.5 on asphalt and 1 elsewhere.
  for (const Wheel* wheel : Host().wheels) {
    if (!wheel || !wheel->Grounded()) continue;
    float speed = std::abs(wheel->Spin()) * wheel->settings.radius;
    bool paved = wheel->Surface() == Ground::Asphalt;
    rolling = std::max(rolling, Clamp01(speed / kCruisingSpeed * (paved ? 1 : 2)));
    // A gripping tyre slips by about a tenth of its speed.
    if (paved) sliding = std::max(sliding, InverseLerp(1, 4, wheel->SlipSpeed() - 0.1f * speed));
  }
  Loop(*otherSources[kTyres], otherPlaying[kTyres], rolling > 0.01f, 0.4f * rolling, 0.7f + 0.5f * rolling);
  Loop(*otherSources[kSkid], otherPlaying[kSkid], sliding > 0, 0.5f * sliding);
}

void VehicleSounds::PlaySignals() {
  const Vehicle& vehicle = Host();
  auto once = [&](OtherSource which, float gain) {
    if (AudioSource& source = *otherSources[which]; source.clip) source.PlayOneShot(source.clip, gain);
  };
  int gear = vehicle.transmission.Gear();
  // The gear changes as soon as a shift begins, so the sound comes at its start, and also on going
  // into neutral.
  if (std::exchange(lastGear, gear) != gear) once(kGearChange, 0.3f);
  // Only a firm application leaves enough air to be heard.
  if (vehicle.brakes.Pressure() > 0.4f) wasBraking = true;
  // The exchange is reached only with the brakes released, so wasBraking survives the whole
  // application and gives one hiss at its end.
  if (!vehicle.brakes.Braking() && std::exchange(wasBraking, false)) once(kAirRelease, 0.4f);
  bool blinking = vehicle.lights.leftBlinkers.Lit() || vehicle.lights.rightBlinkers.Lit();
  // Clicks on both edges of each flash, the second at 60%: 0.5 and 0.3 in the cab.
  if (std::exchange(wasBlinking, blinking) != blinking)
    once(kBlinker, (inside ? 0.5f : 0.2f) * (blinking ? 1 : 0.6f));
  Loop(*otherSources[kHorn], otherPlaying[kHorn], HornSounding(), 0.9f);
  Loop(*otherSources[kReverseBeep], otherPlaying[kReverseBeep],
       reverseBeepEnabled && gear < 0 && vehicle.engine.Running(), 0.35f);
}

}  // namespace korvo
