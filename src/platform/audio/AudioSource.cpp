/*
 * Edits the voices that a source owns, while the audio system's frame loop moves them. The main
 * voice keeps the source's place in its clip, and one-shots run beside it. Pausing or seeking
 * keeps that voice but drops its device channel, which a later audible step makes afresh.
 */
#include <cmath>

#include "platform/audio/Voice.h"

namespace korvo {

std::vector<AudioSource*>& AudioSources() {
  static std::vector<AudioSource*> sources;
  return sources;
}

bool MixerGroup::SetParameter(std::string_view parameter, float value) {
  // A group that exposes nothing has an empty name, so an empty request must not match it.
  if (parameter.empty() || parameter != exposedDecibels) return false;
  // NaN and both infinities become -80; clamp alone would let NaN through.
  decibels = std::isfinite(value) ? std::clamp(value, kSilence, 20.f) : kSilence;
  return true;
}

std::optional<float> MixerGroup::Parameter(std::string_view parameter) const {
  if (parameter.empty() || parameter != exposedDecibels) return std::nullopt;
  return decibels;
}

AudioSource::AudioSource() : state(std::make_unique<State>()) {}
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
  AudioSources().push_back(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  std::erase(AudioSources(), this);
  Stop();
}

void AudioSource::Play() {
  // Dropped first, so a refused Play still ends the old voice.
  state->main.reset();
  if (Live() && clip && (clip->Frames() > 0 || clip->IsStreamed())) state->main = Voice{clip};
}

void AudioSource::Stop() { *state = {}; }

void AudioSource::Pause() {
  if (!state->main) return;
  state->main->paused = true;
  state->main->channel.reset();
}

void AudioSource::Resume() {
  if (state->main) state->main->paused = false;
}

void AudioSource::PlayOneShot(ClipPtr shot, float gain) {
  if (Live() && shot && shot->Frames() > 0) state->oneShots.push_back({std::move(shot), gain});
}

bool AudioSource::IsPlaying() const {
  return (state->main && !state->main->paused) || !state->oneShots.empty();
}

double AudioSource::Position() const { return state->main ? state->main->position : 0; }

void AudioSource::Seek(double seconds) {
  if (!state->main) return;
  state->main->position = std::clamp<double>(seconds, 0, state->main->clip->Length());
  state->main->channel.reset();
}

}  // namespace korvo
