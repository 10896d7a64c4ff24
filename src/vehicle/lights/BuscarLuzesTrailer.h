// For authors: puts flares on the lamps of another player's trailer.
#pragma once

#include "platform/scene/Component.h"
#include "vehicle/lights/LampFlare.h"

namespace korvo {

class MeshRenderer;

/// The lamps of such a trailer. The components that receive other players' lights derive from this.
struct TrailerLamps {
  using Renderers = std::vector<Ref<MeshRenderer>>;
  Renderers reverseLight, brakeLight, leftLight, rightLight;
};

class BuscarLuzesTrailer : public Component {
 public:
  using Renderers = TrailerLamps::Renderers;

  Renderers reverseLight, brakeLight, leftLight, rightLight;
  Ref<FlareLook> LensSetas, LensRe, LensFreio;

  /// Copies the receiver's four lists.
  void Buscar();
  Renderers PegarCampo(const std::string& nomeCampo) const;
  void AddLens();
  /// Leaves the lamps' objects switched off.
  static void AdicionarLens(const Renderers& lamps, const FlareLook* look);

 private:
  const TrailerLamps* receiveTrailerLight() const;
};

}  // namespace korvo
