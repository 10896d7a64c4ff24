/*
 * Mirrors the player's trailer onto its networked twin at three paces: looks, load and hitch when
 * they change or are asked for, lights and dirt every 0.1 s, and the pose each step. OnStart asks
 * for the twin; BindSync stores it and sends the current state, because the Send methods do
 * nothing until then. The hitch decides both the attached flag and whether the pose is an offset
 * or a world position, so the two have to agree.
 */
#include "online/senders/ReboqueSender.h"

#include "freight/REALCarga.h"
#include "garage/parts/CustomTrailer.h"
#include "garage/skins/SkinCustom.h"
#include "online/KorvoOnline.h"
#include "online/senders/Looks.h"
#include "online/senders/TruckSend.h"
#include "platform/dynamics/Trailer.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/net/Net.h"
#include "platform/net/NetTransform.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/FindTruck.h"
#include "vehicle/dirt/DirtControl.h"
#include "vehicle/lights/LightsExtra.h"

namespace korvo {

ReboqueExtraTransform ReboqueExtraTransform::Get(int index) {
  // Indexed by trailer type: 3 gives both flags, 4 only `t1`, and -1 or 9 falls outside and gives
  // neither.
  static constexpr std::array<ReboqueExtraTransform, 9> kTable = {{{false, false},
                                                                   {false, false},
                                                                   {false, false},
                                                                   {true, true},
                                                                   {true, false},
                                                                   {true, false},
                                                                   {false, false},
                                                                   {false, false},
                                                                   {true, true}}};
  if (index < 0 || index >= static_cast<int>(kTable.size())) return {};
  return kTable[index];
}

void ReboqueSender::OnCreate() {
  Object& root = Owner();
  vehicle = Get<Vehicle>();
  // False picks the Carroceria paint, which is a trailer's primary one but a truck's secondary
  // one.
  primarySKIN = FindSkin(root, false);
  dirtControl = root.GetInChildren<DirtControl>(Search::All);
  lightsExtra = root.GetInChildren<LightsExtra>(Search::All);
  customTrailer = root.GetInChildren<CustomTrailer>(Search::All);
  if (trailerModule) {
    trailerModule->onAttach.Add(this, [this] { SendAttachedState(); });
    trailerModule->onDetach.Add(this, [this] { SendAttachedState(); });
  }
  ZoneManager::OnLoadZone.Add(this, [this](int zone) { SendScene(zone); });
  REALCarga::OnCarga.Add(this, [this](uint8_t carga) { SendCarga(carga); });
}

void ReboqueSender::OnStart() {
  if (KorvoOnline::IsOnline()) {
    NetClient::Send(SpawnMessage{.modo = Prefab::Reboque, .prefabID = reboqueID});
    // Remembered for OnDestroy: a trailer that started offline sends no despawn, even if the
    // player is online by then.
    asked = true;
  }
  // The timer starts offline too; SendLoopState returns early until a twin is bound.
  Every(0, kLoopInterval, [this] { SendLoopState(); });
}

void ReboqueSender::OnDestroy() {
  // Only a trailer that asked for a twin takes it away; a showroom's trailer going with the menu has none.
  if (asked && KorvoOnline::IsOnline())
    NetClient::Send(DespawnMessage{.modo = Prefab::Reboque, .prefabID = 0});
}

void ReboqueSender::BindSync(ReboqueSync& twin) {
  // Has to come first, since each call below tests Bound() and would send nothing.
  sync = twin;
  SendScene(ZoneManager::CurrentZone);
  SendPrimarySkin();
  SendTunning();
  SendAcessorySkins();
  SendWheelData();
  SendMola();
  SendCarga();
  // A resumed job hitches within a few steps of the trailer's creation, often before the twin is bound, so
  // the hitched state is told here too: others would take the offset for a world position otherwise.
  SendAttachedState();
}

void ReboqueSender::SendScene(int zone) {
  if (Bound()) sync->SendScene(static_cast<uint8_t>(zone));
}

void ReboqueSender::SendPrimarySkin() {
  if (Bound() && primarySKIN) sync->SendPrimarySkin(SkinRecord(*primarySKIN));
}

void ReboqueSender::SendTunning() {
  if (Bound()) sync->SendTunning(TuningMask(tunning));
}

void ReboqueSender::SendAcessorySkins() {
  if (Bound()) sync->SendAcessoryData(AccessoryRecords(Owner()));
}

void ReboqueSender::SendWheelData() {
  if (Bound()) sync->SendWheelData(WheelRecords(Owner()));
}

void ReboqueSender::SendMola() {
  // A trailer without a CustomTrailer sends no level at all, rather than a made-up one.
  if (Bound() && customTrailer) sync->SendMolaLvl(static_cast<uint8_t>(customTrailer->CurrentSuspension()));
}

void ReboqueSender::SendCarga() {
  if (!Bound()) return;
  // Looks the holder up at the call. BindSync relies on this to pass on a load that was announced
  // before the twin existed.
  if (auto* holder = Owner().GetInChildren<REALCarga>())
    sync->SendCarga(static_cast<uint8_t>(holder->CurrentCarga));
}

void ReboqueSender::SendCarga(uint8_t carga) {
  if (Bound()) sync->SendCarga(carga);
}

void ReboqueSender::SendAttachedState() {
  if (Bound()) sync->SendAttached(Hitched());
}

bool ReboqueSender::Hitched() const { return trailerModule && trailerModule->Attached(); }

TrailerLightBits ReboqueSender::LightBits() const {
  TrailerLightBits bits;
  if (vehicle) {
    // A trailer's lamps follow the truck's switches, which the trailer's own lights read from the rig's head.
    const Vehicle& head = vehicle->Head();
    bits.lowBeam = head.input.lowBeam;
    bits.highBeam = head.input.highBeam;
    // Unlike the other vehicle flags, the blinkers are read from the trailer's own vehicle and not
    // from the head.
    bits.leftBlinker = vehicle->lights.leftBlinkerOn;
    bits.rightBlinker = vehicle->lights.rightBlinkerOn;
    bits.braking = head.brakes.Braking();
    // A negative gear is reverse.
    bits.reverse = head.transmission.Gear() < 0;
  }
  // Read outside the vehicle check, so the extra lights are reported even for a trailer without a
  // Vehicle.
  bits.extraLights = lightsExtra && lightsExtra->extraLights;
  return bits;
}

void ReboqueSender::SendLoopState() {
  if (!Bound()) return;
  state.lightState = LightWord(LightBits());
  // Without a DirtControl both levels go out as 0.
  state.wheelDirty = dirtControl ? dirtControl->currentDirtLevel : 0;
  state.wheelPretinho = dirtControl ? dirtControl->pretinhoLevel : 0;
  sync->SendLoopState(state);
}

void ReboqueSender::OnStep() {
  // Waits for the truck's twin as well, because a hitched position is only an offset from the
  // truck.
  if (!Bound() || !TruckSend::sync) return;
  Object& twin = sync->Owner();
  bool hitched = Hitched();
  Vec3 position = Owner().Position();
  // With the truck at (100, 0, 50) and the trailer at (100, 0, 42), the twin gets (0, 0, -8). On
  // unhitching it gets (100, 0, 42) again, which is the jump handled below.
  if (hitched && FindTruck::TruckObject) position -= FindTruck::TruckObject->Position();
  // The replicated position jumps between an offset and a world position, which others must not glide over.
  if (!posed || hitched != lastHitched)
    if (auto* transform = twin.Get<NetTransform>()) transform->Snap();
  // Updated only after the comparison above. `posed` makes the first pose snap too, whichever
  // hitch state it starts in.
  lastHitched = hitched;
  posed = true;
  // Only the position becomes an offset; the rotation is a world rotation, hitched or not.
  twin.SetPose(position, Owner().Rotation());
  // Local values are relative to the parent, so they hold in both hitch states. A trailer lacking
  // the part, or a twin lacking it, is skipped.
  auto copyLocal = [](const Ref<Object>& from, const Ref<Object>& to) {
    if (!from || !to) return;
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
  };
  copyLocal(dolly, sync->dolly);
  copyLocal(rear, sync->rear);
}

}  // namespace korvo
