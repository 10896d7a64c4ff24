// The player's options. Each is an asset under "Settings/", by the name that it has here.
#pragma once

#include "platform/core/Math.h"
#include "platform/storage/Variable.h"

namespace korvo {

struct Options {
  /// Adds the assets on first use.
  static Options& Get();

  Ref<IntVariable> graficos;        ///< the quality level
  Ref<IntVariable> sombras;         ///< 0 none, 1 hard, 2 soft
  Ref<IntVariable> fps;             ///< 0 for 30, 1 for 60, 2 for the highest
  Ref<IntVariable> nuvemQualidade;  ///< 0..2
  Ref<IntVariable> controle;        ///< 0 buttons, 1 on-screen wheel, 2 tilt, 3 keys and controller
  Ref<IntVariable> trafico;         ///< 0 none .. 3 heavy
  Ref<IntVariable> vegetacao;       ///< 0 least .. 3 most
  Ref<FloatVariable> renderScale;   ///< 1..4, in quarters
  Ref<FloatVariable> opacidade;     ///< 0..1, of the on-screen controls
  Ref<FloatVariable> trailerStability;
  Ref<BoolVariable> particles, retornarCentro, luzSimulada, postProcessing, pxBeep, downloadSkin, nametag,
      espelhos;
  Ref<TextVariable> nickname;
};

inline constexpr float kHighestRenderScale = 0.95f;
inline float RenderScaleOfStep(float step) { return Clamp(step * 0.25f, 0.25f, kHighestRenderScale); }

/// Three driving preferences that are plain keys of the store.
namespace GamePrefs {

/// 10..30
float SensiControl();
void SetSensiControl(float value);
/// 0 automatic, 1 manual.
int TransmissionMode();
void SetTransmissionMode(int mode);
bool SteeringOrbitEnabled();
void SetSteeringOrbitEnabled(bool on);

}  // namespace GamePrefs
}  // namespace korvo
