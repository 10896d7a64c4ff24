// Other players' trucks and trailers as this client shows them: bound once to their networked object, they
// take its looks at binding and its lights, sounds, cargo and pose every physics step. They never send.
#pragma once

#include <vector>

#include "online/remote/WheelRay.h"
#include "online/wire/RoomMessages.h"
#include "platform/scene/Component.h"

namespace korvo {

class FAKECarga;
class PlayerTag;
class ReboqueSync;
class ReceiveTrailerLight;
class ReceiveTruckLight;
class ReceiverSounds;
class StyleReceive;
class TruckSync;
enum class NComp;

/// What the truck and trailer likenesses share.
class RemoteVehicle : public Component {
 public:
  std::vector<Ref<Object>> tunning;  ///< in the order of the driven vehicle's list
  Ref<FAKECarga> cargaComponent;
  WheelRay wheelRay;
  Vec3 LastPosition;

  /// Part i shows exactly while bit i of the mask is set, for the first 64 parts.
  static void ApplyTunning(const std::vector<Ref<Object>>& parts, int64_t mask);
  /// The wheel-turn measure of one step's movement from LastPosition to `position`.
  float SpeedTo(Vec3 position);

 protected:
  void OnCreate() override;
  void ApplySkin(NComp modo, const std::string& userID, const SkinData& skin);
  void ApplyAcessorySkins(const std::string& userID, const std::vector<AccessoryData>& records);
  void ApplyWheelData(const std::vector<WheelData>& records);
  void ApplyCarga(uint8_t carga);
};

class TruckReceive : public RemoteVehicle {
 public:
  Ref<TruckSync> sync;
  Ref<ReceiveTruckLight> lights;
  Ref<ReceiverSounds> sounds;
  Ref<PlayerTag> playerTag;

  void BindSync(TruckSync& twin);
  void SireneChanged(uint8_t value);
  void UpdatePlayerTag();
  void OnTunning();
  void ApplyPrimarySkin();
  void ApplySecondarySkin();
  void ApplyAcessorySkins();
  void ApplyWheelData();
  void ApplyCarga();
  float CurrentSpeed();
  float WheelSteer() const;
  void UpdateLightState();
  void UpdateAudioState();

 protected:
  void OnCreate() override;
  void OnStep() override;
};

class ReboqueReceive : public RemoteVehicle {
 public:
  Ref<ReboqueSync> sync;
  Ref<Object> dolly, rear;
  Ref<Object> pezinho;
  Ref<ReceiveTrailerLight> lights;
  /// The owner's networked truck, which a hitched trailer's pose is relative to.
  Ref<TruckSync> truck;

  void BindSync(ReboqueSync& twin);
  void OnTunning();
  void ApplyPrimarySkin();
  void ApplyAcessorySkins();
  void ApplyWheelData();
  void ApplyCarga();
  float CurrentSpeed();
  void UpdatePezinho();
  void UpdateLightState();
  void UpdateTransform();
  /// The owner's truck in TruckSync::AllTruck, or null.
  TruckSync* FindTruck() const;

 protected:
  void OnCreate() override;
  void OnStep() override;
};

}  // namespace korvo
