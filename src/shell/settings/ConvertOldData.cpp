/*
 * Carries each old key's value into its option variable and then deletes the key, so a later start
 * finds nothing left to convert. The three typed helpers read the old value, and Move decides
 * whether it counts.
 */
#include "shell/settings/ConvertOldData.h"

#include "shell/settings/Options.h"

namespace korvo {
namespace {

template <class T>
void Move(const char* oldKey, Variable<T>& variable, T value) {
  // Without this check, a start with no old key would overwrite the player's present choice with
  // the fallback.
  if (!Store::Has(oldKey)) return;
  variable.Choose(value);
  Store::Delete(oldKey);
}

void ConvertFloat(const char* oldKey, FloatVariable* variable) {
  // The fallback only fills the argument: when the key is missing, Move drops the value.
  Move(oldKey, *variable, Store::GetFloat(oldKey, variable->Initial()));
}
void ConvertInt(const char* oldKey, IntVariable* variable) {
  Move(oldKey, *variable, Store::GetInt(oldKey, variable->Initial()));
}
void ConvertBool(const char* oldKey, BoolVariable* variable) {
  // The old switches were stored as integers, and only exactly 1 counts as on.
  Move(oldKey, *variable, Store::GetInt(oldKey, variable->Initial()) == 1);
}

}  // namespace

void ConvertOldData::OnStart() {
  Options& options = Options::Get();
  ConvertFloat("Global_TrailerStability", options.trailerStability);
  ConvertFloat("RenderScale", options.renderScale);
  ConvertFloat("opacidade", options.opacidade);
  ConvertInt("fps", options.fps);
  ConvertInt("CurrentQuality", options.graficos);
  ConvertInt("CurrentShadows", options.sombras);
  ConvertInt("directionMode", options.controle);
  ConvertInt("TrafficLevel", options.trafico);
  ConvertInt("NivelArvore", options.vegetacao);
  ConvertInt("cloudQuality", options.nuvemQualidade);
  ConvertBool("ReturnToCenter", options.retornarCentro);
  ConvertBool("Particles", options.particles);
  ConvertBool("luzsimulada", options.luzSimulada);
  ConvertBool("PostProcess", options.postProcessing);
  ConvertBool("PXBeep", options.pxBeep);
  ConvertBool("downloadghostskin", options.downloadSkin);
  ConvertBool("viewnametag", options.nametag);
  ConvertBool("enabledMirrors", options.espelhos);
}

}  // namespace korvo
