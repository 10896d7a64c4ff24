// Sounds of another player's truck: the engine loop at the owner's pitch and volume, smoothed between the
// twenty updates a second, and the start, stop, horn, turbo, engine-brake, reverse and siren sounds from the
// audio word and the siren flag.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class AudioSource;

class ReceiverSounds : public Component {
 public:
  static constexpr double kPollInterval = 0.2;  ///< s

  Ref<AudioSource> ronco, freioMotor, ligarCaminhao, desligarCaminhao, buzina, turbina, marchaRe, sirene;
  float varpithronco = 1, varvolumeronco = 0;
  int64_t audiostate = 0;
  bool initialized = false;
  bool ultimoStartTruck = false, ultimoStopTruck = false;

  void SetSirene(bool on);
  void ReceberSons();
  /// Switches the source's object off and on, so a source that plays when enabled starts again.
  static void ReiniciarAudio(AudioSource* source);
  static void SetAudioSourceState(AudioSource* source, bool on);

  /// One physics step of the engine loop.
  void SmoothEngine(float step);

 protected:
  void OnStart() override;
  void OnStep() override;
};

/// Keeps the likeness clean: the dirt and tyre-shine values of its own material copies stay at zero,
/// whatever the materials that it shares with the player's trucks carry.
class ReceiverDirt : public Component {
 public:
  std::vector<Ref<class MeshRenderer>> rends, PRETINrends;
  std::vector<uint8_t> indexs, PRETINindexs;

  void FindRenders();
  void Loop();
  static bool CheckContinue(const MeshRenderer* renderer, int index);

 protected:
  void OnStart() override;
};

}  // namespace korvo
