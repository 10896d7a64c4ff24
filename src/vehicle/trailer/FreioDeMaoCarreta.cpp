/*
 * Holds a parked trailer by freezing axes of its body, or points the orbit camera at it if it is
 * already hitched when it starts.
 */
#include "vehicle/trailer/FreioDeMaoCarreta.h"

#include "platform/dynamics/Trailer.h"
#include "platform/physics/Body.h"
#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {

void FreioDeMaoCarreta::OnStart() {
  vehicleCamera = Object::FindFirst<VehicleCameraController>();
  // A resumed job hitches its trailer before the trailer has first run.
  const Trailer* trailer = Get<Trailer>();
  trailer && trailer->Attached() ? CameraTrailer() : Freiar();
}

void FreioDeMaoCarreta::Pin(bool on) {
  ativo = on;
  // The flags go x, y, z: movement over the ground and yaw are held, while height stays free.
  rb->freezePosition = {on, false, on};
  rb->freezeRotation = {false, on, false};
}

void FreioDeMaoCarreta::CameraTrailer() {
  if (vehicleCamera) vehicleCamera->mouseOrbit.SetTrailer();
}

void FreioDeMaoCarreta::CameraTruck() {
  // OnDestroy comes here too, so a trailer removed while towed is not left with the orbit camera.
  if (vehicleCamera) vehicleCamera->mouseOrbit.ForgetTrailer();
}

}  // namespace korvo
