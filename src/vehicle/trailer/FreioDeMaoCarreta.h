// Pins a trailer to its place while it stands alone, and tells the orbit camera when it is being towed.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Body;
class VehicleCameraController;

class FreioDeMaoCarreta : public Component {
 public:
  Ref<Body> rb;
  bool ativo = false;
  float MinDistance = 15;  ///< m that the orbit camera allows for this trailer

  /// It can still settle, pitch and roll.
  void Freiar() { Pin(true); }
  void DesativarFreio() { Pin(false); }
  void CameraTrailer();
  void CameraTruck();

 protected:
  void OnStart() override;
  void OnDestroy() override { CameraTruck(); }

 private:
  void Pin(bool on);

  Ref<VehicleCameraController> vehicleCamera;
};

/// Optional on a trailer. The orbit camera goes by the hand brake's allowance, not by this one.
class TrailerCamera : public Component {
 public:
  float MinDistance = 15;  ///< m
};

}  // namespace korvo
