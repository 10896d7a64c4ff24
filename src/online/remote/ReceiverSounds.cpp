#include "online/remote/ReceiverSounds.h"

#include <algorithm>

#include "online/senders/BitWords.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {

void ReceiverSounds::OnStart() {
  initialized = true;
  // Timers run on while the likeness is hidden, so the poll itself checks.
  Every(0, kPollInterval, [this] {
    if (Live()) ReceberSons();
  });
}

void ReceiverSounds::OnStep() { SmoothEngine(Time::kStep); }

void ReceiverSounds::SmoothEngine(float step) {
  if (!initialized || !ronco) return;
  ronco->pitch += (varpithronco - ronco->pitch) * std::clamp(3 * step, 0.f, 1.f);
  ronco->volume += (varvolumeronco - ronco->volume) * std::clamp(2 * step, 0.f, 1.f);
}

void ReceiverSounds::ReceberSons() {
  using BitPack::GetBit;
  bool starting = GetBit(audiostate, 0), stopping = GetBit(audiostate, 1);
  if (starting && !ultimoStartTruck) ReiniciarAudio(ligarCaminhao);
  if (stopping && !ultimoStopTruck) ReiniciarAudio(desligarCaminhao);
  ultimoStartTruck = starting;
  ultimoStopTruck = stopping;
  SetAudioSourceState(buzina, GetBit(audiostate, 2));
  SetAudioSourceState(marchaRe, GetBit(audiostate, 5));
  SetAudioSourceState(freioMotor, GetBit(audiostate, 4));
  SetAudioSourceState(turbina, GetBit(audiostate, 3));
}

void ReceiverSounds::ReiniciarAudio(AudioSource* source) {
  if (!source) return;
  source->Owner().SetActive(false);
  source->Owner().SetActive(true);
}

void ReceiverSounds::SetAudioSourceState(AudioSource* source, bool on) {
  if (source && source->Owner().ActiveSelf() != on) source->Owner().SetActive(on);
}

void ReceiverSounds::SetSirene(bool on) {
  if (!sirene) return;
  if (on) {
    sirene->Owner().SetActive(true);
    if (!sirene->IsPlaying()) sirene->Play();
  } else {
    if (sirene->IsPlaying()) sirene->Stop();
    sirene->Owner().SetActive(false);
  }
}

void ReceiverDirt::OnStart() {
  Every(2, 3, [this] { FindRenders(); });
  Every(3, 0.4, [this] { Loop(); });
}

void ReceiverDirt::FindRenders() {
  rends.clear();
  indexs.clear();
  PRETINrends.clear();
  PRETINindexs.clear();
  for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Search::All))
    for (size_t slot = 0; slot < renderer->materials.size() && slot < 256; ++slot) {
      const MaterialPtr& material = renderer->materials[slot];
      if (!material) continue;
      if (material->Has("_DirtLevel")) {
        rends.emplace_back(renderer);
        indexs.push_back(static_cast<uint8_t>(slot));
      }
      if (material->Has("_NivelPretinho")) {
        PRETINrends.emplace_back(renderer);
        PRETINindexs.push_back(static_cast<uint8_t>(slot));
      }
    }
}

bool ReceiverDirt::CheckContinue(const MeshRenderer* renderer, int index) {
  return renderer && index < static_cast<int>(renderer->materials.size()) && renderer->materials[index];
}

void ReceiverDirt::Loop() {
  auto clean = [](const std::vector<Ref<MeshRenderer>>& renderers, const std::vector<uint8_t>& slots,
                  const char* property) {
    for (size_t k = 0; k < renderers.size() && k < slots.size(); ++k) {
      MeshRenderer* renderer = renderers[k];
      if (!CheckContinue(renderer, slots[k])) continue;
      Material& own = renderer->OwnMaterial(slots[k]);
      if (own.GetFloat(property) != 0) own.Set(property, 0.f);
    }
  };
  clean(rends, indexs, "_DirtLevel");
  clean(PRETINrends, PRETINindexs, "_NivelPretinho");
}

}  // namespace korvo
