#include "online/remote/Representation.h"

#include <algorithm>

#include "freight/REALCarga.h"
#include "garage/skins/AccessorySkin.h"
#include "garage/wheels/VisualWheel.h"
#include "online/remote/PlayerTag.h"
#include "online/remote/ReceiverSounds.h"
#include "online/remote/RemoteLights.h"
#include "online/remote/StyleReceive.h"
#include "online/senders/BitWords.h"
#include "online/sync/ReboqueSync.h"
#include "online/sync/TruckSync.h"
#include "platform/core/Log.h"

namespace korvo {

// What both share.

void RemoteVehicle::OnCreate() {
  cargaComponent = Owner().GetInChildren<FAKECarga>(Search::All);
  wheelRay.FirstSetup(Owner());
}

void RemoteVehicle::ApplyTunning(const std::vector<Ref<Object>>& parts, int64_t mask) {
  size_t count = std::min(parts.size(), static_cast<size_t>(kMostTuningParts));
  for (size_t i = 0; i < count; ++i)
    if (parts[i]) parts[i]->SetActive(BitPack::GetBit(mask, static_cast<int>(i)));
}

float RemoteVehicle::SpeedTo(Vec3 position) {
  Vec3 moved = position - LastPosition;
  LastPosition = position;
  float speed = Length(moved) / wheelRay.radius * 9;
  return Dot(moved, Owner().Forward()) < 0 ? -speed : speed;
}

void RemoteVehicle::ApplySkin(NComp modo, const std::string& userID, const SkinData& skin) {
  for (StyleReceive* style : Owner().GetAllInChildren<StyleReceive>(Search::All)) {
    if (style->Modo != modo) continue;
    style->userID = userID;
    style->receiveColor = {skin.color.r, skin.color.g, skin.color.b, skin.color.a};
    style->receiveSkin = skin.skin;
    style->metallic = skin.metallic;
    style->SetupSKIN();
    return;
  }
}

void RemoteVehicle::ApplyAcessorySkins(const std::string& userID, const std::vector<AccessoryData>& records) {
  // Parts that the tuning mask switched off are not searched, so their pictures wait for another binding.
  auto skins = Owner().GetAllInChildren<GhostAccessorySkin>();
  for (const AccessoryData& record : records)
    for (GhostAccessorySkin* skin : skins)
      if (skin->accessory == record.id) {
        skin->userID = userID;
        skin->receiveSkin = record.skin;
        skin->SyncComponent();
      }
}

void RemoteVehicle::ApplyWheelData(const std::vector<WheelData>& records) {
  auto wheels = Owner().GetAllInChildren<VisualWheel>();
  for (const WheelData& record : records)
    for (VisualWheel* wheel : wheels)
      if (wheel->eixo == record.axis) {
        wheel->slot0 = static_cast<Slot0>(record.slot0);
        wheel->slot1 = static_cast<Slot1>(record.slot1);
        wheel->slot2 = static_cast<Slot2>(record.slot2);
        wheel->WheelColor =
            Rgba8(Color::Bytes(record.color.r, record.color.g, record.color.b, record.color.a));
        wheel->RefreshSlot0();
        wheel->RefreshSlot1();
        wheel->RefreshSlot2();
      }
}

void RemoteVehicle::ApplyCarga(uint8_t carga) {
  if (cargaComponent) cargaComponent->CargaValue(carga);
}

// The truck.

void TruckReceive::OnCreate() {
  RemoteVehicle::OnCreate();
  lights = Owner().GetInChildren<ReceiveTruckLight>(Search::All);
  sounds = Owner().GetInChildren<ReceiverSounds>(Search::All);
  playerTag = Owner().GetInChildren<PlayerTag>(Search::All);
  if (Object* parent = Owner().Parent()) LastPosition = parent->Position();
}

void TruckReceive::BindSync(TruckSync& twin) {
  sync = twin;
  twin.receive = this;
  SireneChanged(twin.sirene);
  UpdatePlayerTag();
  OnTunning();
  wheelRay.mola = WheelRay::ClampMola(twin.mola);
  ApplyPrimarySkin();
  ApplySecondarySkin();
  ApplyAcessorySkins();
  ApplyWheelData();
  ApplyCarga();
}

void TruckReceive::SireneChanged(uint8_t value) {
  if (!sounds) {
    Log::Warning("ReceiverSounds nao encontrado.");
    return;
  }
  sounds->SetSirene(value == 1);
}

void TruckReceive::UpdatePlayerTag() {
  if (sync && playerTag) playerTag->SetupTag(sync->profile.nome, sync->profile.avatar);
}

void TruckReceive::OnTunning() {
  if (sync) ApplyTunning(tunning, sync->tunning);
}

void TruckReceive::ApplyPrimarySkin() {
  if (sync) ApplySkin(NComp::StyleTruck, sync->userID, sync->primarySKIN);
}

void TruckReceive::ApplySecondarySkin() {
  if (sync) ApplySkin(NComp::StyleCarga, sync->userID, sync->secondarySKIN);
}

void TruckReceive::ApplyAcessorySkins() {
  if (sync) RemoteVehicle::ApplyAcessorySkins(sync->userID, sync->accessoryData);
}

void TruckReceive::ApplyWheelData() {
  if (sync) RemoteVehicle::ApplyWheelData(sync->wheelData);
}

void TruckReceive::ApplyCarga() {
  if (sync) RemoteVehicle::ApplyCarga(sync->carga);
}

float TruckReceive::CurrentSpeed() {
  Object* parent = Owner().Parent();
  return SpeedTo(parent ? parent->Position() : Owner().Position());
}

float TruckReceive::WheelSteer() const { return sync ? sync->wheelSteer : 0; }

void TruckReceive::UpdateLightState() {
  if (sync && lights) lights->LightState = sync->lightState;
}

void TruckReceive::UpdateAudioState() {
  if (!sync || !sounds) return;
  sounds->audiostate = sync->audioState;
  sounds->varpithronco = sync->audioPithRonco;
  sounds->varvolumeronco = sync->audioVolumeRonco;
}

void TruckReceive::OnStep() {
  wheelRay.Step(CurrentSpeed(), WheelSteer());
  UpdateLightState();
  UpdateAudioState();
  ApplyCarga();
}

// The trailer.

void ReboqueReceive::OnCreate() {
  RemoteVehicle::OnCreate();
  lights = Owner().GetInChildren<ReceiveTrailerLight>();
}

TruckSync* ReboqueReceive::FindTruck() const {
  if (!sync) return nullptr;
  for (TruckSync* candidate : TruckSync::AllTruck)
    if (candidate->userID == sync->userID) return candidate;
  return nullptr;
}

void ReboqueReceive::BindSync(ReboqueSync& twin) {
  sync = twin;
  truck = FindTruck();
  OnTunning();
  wheelRay.mola = WheelRay::ClampMola(twin.mola);
  ApplyPrimarySkin();
  ApplyAcessorySkins();
  ApplyWheelData();
  ApplyCarga();
}

void ReboqueReceive::OnTunning() {
  if (sync) ApplyTunning(tunning, sync->tunning);
}

void ReboqueReceive::ApplyPrimarySkin() {
  if (sync) ApplySkin(NComp::StyleCarga, sync->userID, sync->primarySKIN);
}

void ReboqueReceive::ApplyAcessorySkins() {
  if (sync) RemoteVehicle::ApplyAcessorySkins(sync->userID, sync->accessoryData);
}

void ReboqueReceive::ApplyWheelData() {
  if (sync) RemoteVehicle::ApplyWheelData(sync->wheelData);
}

void ReboqueReceive::ApplyCarga() {
  if (sync) RemoteVehicle::ApplyCarga(sync->carga);
}

float ReboqueReceive::CurrentSpeed() {
  if (!sync || !truck) return 0;
  // A parked trailer's sample stands still, so its wheels stop after one step.
  Vec3 sample = sync->pezinho ? truck->Owner().Position() + sync->Owner().Position() : Vec3{};
  return SpeedTo(sample);
}

void ReboqueReceive::UpdatePezinho() {
  if (sync && pezinho) pezinho->SetActive(!sync->pezinho);
}

void ReboqueReceive::UpdateLightState() {
  if (sync && lights) lights->LightState = sync->lightState;
}

void ReboqueReceive::UpdateTransform() {
  if (!sync || !truck) return;
  const Object& twin = sync->Owner();
  Vec3 position = sync->pezinho ? truck->Owner().Position() + twin.Position() : twin.Position();
  Owner().SetPose(position, twin.Rotation());
  auto copyLocal = [](const Ref<Object>& from, const Ref<Object>& to) {
    if (!from || !to) return;
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
  };
  copyLocal(sync->dolly, dolly);
  copyLocal(sync->rear, rear);
}

void ReboqueReceive::OnStep() {
  // The owner's truck may arrive after the trailer, so it is looked for until it is there.
  if (!truck) truck = FindTruck();
  wheelRay.Step(CurrentSpeed(), 0);
  UpdatePezinho();
  UpdateLightState();
  ApplyCarga();
  UpdateTransform();
}

}  // namespace korvo
