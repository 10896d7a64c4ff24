// On every truck that the player drives: makes it visible to the room. Online, the truck asks the server for
// its networked twin, sends its lasting looks once the twin is bound, its zone, cargo and siren as they
// change, its pose every physics step and its lights, sounds, steering and dirt twenty times a second.
// Offline it stays idle.
#pragma once

#include <vector>

#include "online/senders/BitWords.h"
#include "online/sync/TruckSync.h"
#include "platform/scene/Component.h"

namespace korvo {

class CustomTruck;
class DirtControl;
class LightsController;
class LightsExtra;
class SkinCustom;
class Vehicle;
class VehicleExtras;
class Wheel;

class TruckSend : public Component {
 public:
  static constexpr double kLoopInterval = 0.05;  ///< s

  /// The player's networked truck; one for the process.
  static inline Ref<TruckSync> sync;

  uint8_t truckID = 0;  ///< the truck's place in Data::trucks, beta entries included
  Ref<Wheel> steerWheel;
  /// The tuning parts, in the order that fixes the bits of the mask; the remote twin lists its own alike.
  std::vector<Ref<Object>> tunning;

  // Taken at creation from the truck.
  Ref<SkinCustom> primarySKIN, secondarySKIN;
  Ref<LightsController> lc;
  Ref<Vehicle> vehicle;
  Ref<DirtControl> dirtControl;
  Ref<CustomTruck> customTruck;
  Ref<VehicleExtras> _vehicleExtras;
  Ref<LightsExtra> lightsExtra;

  TruckLoopState state;
  bool sirene = false;
  bool luzSirene = false;  ///< the beacon is on

  void BindSync(TruckSync& twin);

  void SendProfile();
  void SendPrimarySkin();
  void SendSecondarySkin();
  void SendTunning();
  void SendAcessorySkins();
  void SendWheelData();
  void SendMola();
  void SendScene(int zone);
  void SendCarga(uint8_t carga);
  void SendSirene(uint8_t value);
  void AtivarSirene() { SendSirene(1); }
  void DesativarSirene() { SendSirene(0); }
  void SetLuzSirene(bool on) { luzSirene = on; }
  void AtivarLuzSirene() { luzSirene = true; }
  void DesativarLuzSirene() { luzSirene = false; }

  TruckLightBits LightBits() const;
  AudioBits AudioState() const;
  /// Builds and sends one loop state; nothing while unbound.
  void SendLoopState();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;

 private:
  static bool Bound() { return sync.Get() != nullptr; }
};

}  // namespace korvo
