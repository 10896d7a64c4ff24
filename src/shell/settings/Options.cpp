/*
 * Creates the option variables on first use, with defaults that depend on the quality suggested
 * for the device, and hands out the same set from then on. The GamePrefs functions bypass the
 * variables and go straight to the store; the sensitivity and the transmission mode are limited
 * when read, not when written.
 */
#include "shell/settings/Options.h"

#include "platform/render/Graphics.h"

namespace korvo {
namespace {

/// The prefix keeps the keys apart from those of older versions, which ConvertOldData deletes.
template <class T>
Variable<T>* Option(const std::string& name, T initial) {
  // One name serves twice: "fps" becomes the asset "Settings/fps" and the key "option.fps".
  return &Assets::Create<Variable<T>>("Settings/" + name, "option." + name, initial);
}

}  // namespace

Options& Options::Get() {
  static Options options;
  // graficos doubles as the mark that the set has been built.
  if (options.graficos) return options;
  int quality = Graphics::SuggestedQuality();
  // A suggested quality of 2 or more starts with shadows 2, clouds 2, vegetation 3 and
  // post-processing on; a lower one starts with 1, 1, 2 and off.
  bool strong = quality >= 2;
  // Designated initializers must follow the order in which Options declares its members, so a new
  // option goes in the same place in both.
  return options = {.graficos = Option("graficos", quality),
                    .sombras = Option("sombras", strong ? 2 : 1),
                    .fps = Option("fps", 1),
                    .nuvemQualidade = Option("nuvemQualidade", strong ? 2 : 1),
                    .controle = Option("controle", 3),
                    .trafico = Option("trafico", 2),
                    .vegetacao = Option("vegetacao", strong ? 3 : 2),
                    .renderScale = Option("renderScale", 4.f),
                    .opacidade = Option("opacidade", 1.f),
                    .trailerStability = Option("trailerStability", 0.5f),
                    .particles = Option("particles", true),
                    .retornarCentro = Option("retornarCentro", true),
                    .luzSimulada = Option("luzSimulada", true),
                    .postProcessing = Option("postProcessing", strong),
                    .pxBeep = Option("pxBeep", true),
                    .downloadSkin = Option("downloadSkin", true),
                    .nametag = Option("nametag", true),
                    .espelhos = Option("espelhos", true),
                    .nickname = Option<std::string>("nickname", "")};
}

// A stored 45 reads as 30, and with nothing stored the result is 20.
float GamePrefs::SensiControl() { return Clamp(Store::GetFloat("sensibilidade", 20), 10, 30); }
void GamePrefs::SetSensiControl(float value) { Store::SetFloat("sensibilidade", value); }
int GamePrefs::TransmissionMode() { return std::clamp(Store::GetInt("TransmissionMode"), 0, 1); }
void GamePrefs::SetTransmissionMode(int mode) { Store::SetInt("TransmissionMode", mode); }
bool GamePrefs::SteeringOrbitEnabled() { return Store::GetInt("SteeringOrbit") == 1; }

void GamePrefs::SetSteeringOrbitEnabled(bool on) {
  Store::SetInt("SteeringOrbit", on);
  // Saves at once, unlike the two setters above, which leave that to a later save.
  Store::Save();
}

}  // namespace korvo
