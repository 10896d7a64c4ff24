// On every trailer template: makes the player's trailer visible to the room, the way TruckSend does for the
// truck. While hitched, the trailer's position travels as its offset from the truck, so that others see it
// stay on the fifth wheel between two poses.
#pragma once

#include <array>
#include <vector>

#include "online/senders/BitWords.h"
#include "online/sync/ReboqueSync.h"
#include "platform/scene/Component.h"

namespace korvo {

class CustomTrailer;
class DirtControl;
class LightsExtra;
class SkinCustom;
class Trailer;
class Vehicle;

/// Two flags for each trailer type.
struct ReboqueExtraTransform {
  bool t1 = false, t2 = false;
  /// Both false beyond the table.
  static ReboqueExtraTransform Get(int index);
};

class ReboqueSender : public Component {
 public:
  static constexpr double kLoopInterval = 0.1;  ///< s

  uint8_t reboqueID = 0;  ///< the trailer's type, its place in Data::ReboqueGhost
  Ref<Object> dolly, rear;
  Ref<Trailer> trailerModule;
  std::vector<Ref<Object>> tunning;

  Ref<ReboqueSync> sync;

  // Taken at creation from the trailer.
  Ref<Vehicle> vehicle;
  Ref<SkinCustom> primarySKIN;
  Ref<DirtControl> dirtControl;
  Ref<LightsExtra> lightsExtra;
  Ref<CustomTrailer> customTrailer;

  ReboqueLoopState state;

  void BindSync(ReboqueSync& twin);

  void SendScene(int zone);
  void SendPrimarySkin();
  void SendTunning();
  void SendAcessorySkins();
  void SendWheelData();
  void SendMola();
  /// The trailer's own load.
  void SendCarga();
  void SendCarga(uint8_t carga);
  void SendAttachedState();

  TrailerLightBits LightBits() const;
  void SendLoopState();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  bool Bound() const { return sync.Get() != nullptr; }
  bool Hitched() const;

  bool asked = false;  ///< for a twin, when it started online
  bool lastHitched = false, posed = false;
};

}  // namespace korvo
