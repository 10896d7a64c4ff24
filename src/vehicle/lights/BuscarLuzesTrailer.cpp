/*
 * Copies the lamp lists of a trailer's receiver into this component and fits flares to the lamps,
 * with one look for both indicators and one each for reverse and brake. AddLens refreshes the
 * copies itself, so Buscar need not be called before it.
 */
#include "vehicle/lights/BuscarLuzesTrailer.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {

// A receiver on a parent wins; the children are searched only when there is none.
const TrailerLamps* BuscarLuzesTrailer::receiveTrailerLight() const {
  const auto* above = Owner().GetInParents<TrailerLamps>();
  return above ? above : Owner().GetInChildren<TrailerLamps>(Search::All);
}

void BuscarLuzesTrailer::Buscar() {
  if (!receiveTrailerLight()) return Log::Warning("ReceiveTrailerLight não encontrado.");
  reverseLight = PegarCampo("reverseLight");
  brakeLight = PegarCampo("brakeLight");
  leftLight = PegarCampo("leftLight");
  rightLight = PegarCampo("rightLight");
  Log::Info("Luzes copiadas do ReceiveTrailerLight.");
}

// Names must match exactly, case included. An unknown name, or no receiver, gives a warning and an
// empty list.
BuscarLuzesTrailer::Renderers BuscarLuzesTrailer::PegarCampo(const std::string& nomeCampo) const {
  if (const TrailerLamps* lamps = receiveTrailerLight()) {
    if (nomeCampo == "reverseLight") return lamps->reverseLight;
    if (nomeCampo == "brakeLight") return lamps->brakeLight;
    if (nomeCampo == "leftLight") return lamps->leftLight;
    if (nomeCampo == "rightLight") return lamps->rightLight;
  }
  Log::Warning("Campo {} não encontrado no ReceiveTrailerLight.", nomeCampo);
  return {};
}

void BuscarLuzesTrailer::AddLens() {
  Buscar();
  AdicionarLens(leftLight, LensSetas);
  AdicionarLens(rightLight, LensSetas);
  AdicionarLens(reverseLight, LensRe);
  AdicionarLens(brakeLight, LensFreio);
}

void BuscarLuzesTrailer::AdicionarLens(const Renderers& lamps, const FlareLook* look) {
  // An empty lamp or look is skipped. The flare is gone beyond 43.6 m, well before the 100 m at
  // which it would be half size.
  for (const MeshRenderer* lamp : lamps)
    if (lamp && look) FitFlare(lamp->Owner(), *look, {.fadeDistance = 43.6f, .shrinkDistance = 100});
}

}  // namespace korvo
