#include "platform/sky/RainEffect.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"

namespace korvo {
namespace {

constexpr float kFullRate = 3200;  ///< streaks a second
constexpr float kLifetime = 0.4f;  ///< s; short, so that the shower keeps up with a turning camera
constexpr float kFullVolume = 0.6f;
constexpr float kFastestCamera = 60;  ///< m/s; faster is a cut

ParticleSettings Streaks() {
  return {.rate = 0,
          .lifetime = kLifetime,
          .speed = 13,
          .spread = 2,
          .area = {22, 22, 12},
          .startSize = 0.032f,
          .endSize = 0.032f,
          .stretch = 0.055f,
          .clearance = 2.4f,  // a cab's roof and glass are nearer than this
          .startColor = Color::Hex(0xF0F6FF, 0.6f),
          .endColor = Color::Hex(0xF0F6FF, 0.4f),
          .limit = 1500};
}

/// A hiss with the patter of single drops over it.
void Synthesise(std::vector<float>& samples) {
  Random random(11);
  float hiss = 0, rumble = 0;
  for (float& sample : samples) {
    float white = random.Range(-1.f, 1.f);
    hiss += (white - hiss) * 0.35f;
    rumble += (white - rumble) * 0.02f;
    sample = (hiss - rumble) * 0.3f + rumble * 0.5f;
  }
  constexpr int kDropsPerSecond = 140, kDropLength = 400;
  int length = static_cast<int>(samples.size());
  for (int drop = 0; drop < kDropsPerSecond * length / AudioClip::kRate; ++drop) {
    int start = random.Range(0, length);
    float pitch = random.Range(1200.f, 5200.f) * 2 * kPi / AudioClip::kRate;
    float loudness = 0.25f * std::pow(random.Value(), 3.f);
    for (int i = 0; i < kDropLength; ++i)
      samples[(start + i) % length] += loudness * std::sin(pitch * i) * std::exp(-7.f * i / kDropLength);
  }
}

}  // namespace

void RainEffect::OnCreate() {
  Object& shower = Owner().AddChild("Streaks");
  shower.SetRotation(Euler(82, 30, 0));
  streaks = shower.Add<ParticleEmitter>();
  streaks->settings = Streaks();

  if (!sound) sound = Owner().Add<AudioSource>();
  if (!sound->clip) sound->clip = AudioClip::Lazy("Rain", 5, Synthesise);
  sound->loop = true;
}

void RainEffect::OnLateFrame() {
  float amount = Clamp01(intensity);
  streaks->settings.rate = kFullRate * amount;
  FollowCamera();

  if (!sound) return;
  sound->volume = kFullVolume * amount;
  if (amount == 0)
    sound->Stop();
  else if (!sound->IsPlaying())
    sound->Play();
}

void RainEffect::OnDisable() {
  if (streaks) streaks->settings.rate = 0;
  if (sound) sound->Stop();
}

void RainEffect::FollowCamera() {
  const Camera* camera = Camera::Main();
  if (!camera || Time::Delta() == 0) return;
  Vec3 eye = camera->Owner().Position();
  Vec3 velocity = (eye - std::exchange(lastEye, eye)) / Time::Delta();
  if (Length(velocity) > kFastestCamera) velocity = {};
  // Rain is made only where the camera looks, and where it will be when that rain has fallen halfway.
  streaks->Owner().SetPosition(eye + camera->Owner().Forward() * 9.f + kUp * 3.f +
                               velocity * (kLifetime / 2));
}

}  // namespace korvo
