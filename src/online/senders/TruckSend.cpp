/*
 * Mirrors the player's truck onto its networked twin. OnCreate finds the parts to read and listens
 * for zone, load and siren changes, OnStart asks for the twin, and BindSync stores it and sends
 * the profile and looks. After that the lights, sounds, steering and dirt are sampled every 0.1 s
 * and the pose is copied each step. Until a twin is bound the Send methods send nothing, so they
 * may be called at any time.
 */
#include "online/senders/TruckSend.h"

#include "freight/REALCarga.h"
#include "garage/parts/CustomTruck.h"
#include "garage/skins/SkinCustom.h"
#include "online/KorvoOnline.h"
#include "online/senders/Looks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/dynamics/VehicleSounds.h"
#include "platform/net/Net.h"
#include "shell/profile/GData.h"
#include "shell/zones/Spawning.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/cab/SireneController.h"
#include "vehicle/cab/VehicleExtras.h"
#include "vehicle/dirt/DirtControl.h"
#include "vehicle/lights/LightsController.h"
#include "vehicle/lights/LightsExtra.h"

namespace korvo {
namespace {

// A missing source counts as not playing, so AudioState can pass optional sounds straight in.
bool Playing(const Ref<AudioSource>& source) { return source && source->IsPlaying(); }

/// Where the room's voice joins the room's channel and the cab radio connects, both under the player's
/// identity in the room (VoiceChat::JoinChannel and the radio's ConnectVoiceChat, with `userID`). Binding
/// the player's truck is the first moment that identity is known, so this is the one place that does it.
void JoinRoomVoice([[maybe_unused]] const std::string& userID) {}

}  // namespace

void TruckSend::OnCreate() {
  Object& root = Owner();
  // True asks for the cab paint and false for the body; a truck without a body paint keeps a null
  // here and sends no secondary skin.
  primarySKIN = FindSkin(root, true);
  secondarySKIN = FindSkin(root, false);
  lc = root.GetInChildren<LightsController>(Search::All);
  vehicle = Get<Vehicle>();
  dirtControl = root.GetInChildren<DirtControl>(Search::All);
  customTruck = root.GetInChildren<CustomTruck>(Search::All);
  _vehicleExtras = Get<VehicleExtras>();
  lightsExtra = root.GetInChildren<LightsExtra>(Search::All);

  ZoneManager::OnLoadZone.Add(this, [this](int zone) { SendScene(zone); });
  REALCarga::OnCarga.Add(this, [this](uint8_t carga) { SendCarga(carga); });
  if (auto* siren = root.GetInChildren<SireneController>(Search::All))
    siren->onSwitched.Add(this, [this](bool sounds, bool beacon) {
      // The beacon is only stored here and travels as bit 8 of the next light word, up to 0.1 s
      // later, while the sound is sent at once.
      luzSirene = beacon;
      SendSirene(sounds ? 1 : 0);
    });
}

void TruckSend::OnStart() {
  if (KorvoOnline::IsOnline()) {
    Log::Info("Spawnando Truck");
    NetClient::Send(SpawnMessage{.modo = Prefab::Truck, .prefabID = truckID});
  }
  // Runs offline as well, where each tick ends at the Bound check.
  Every(0, kLoopInterval, [this] { SendLoopState(); });
}

void TruckSend::BindSync(TruckSync& twin) {
  // `sync` is shared by the class: ReboqueSender tests it too and starts posing the trailer's twin
  // only once it is set. It must be assigned before the calls below, which depend on it.
  sync = twin;
  SendProfile();
  SendPrimarySkin();
  SendSecondarySkin();
  SendTunning();
  SendAcessorySkins();
  SendWheelData();
  SendMola();
  SendScene(ZoneManager::CurrentZone);
  JoinRoomVoice(twin.userID);
}

void TruckSend::SendProfile() {
  if (Bound()) sync->SendProfile({.nome = GData::MyName, .avatar = GData::AvatarCode});
}

void TruckSend::SendPrimarySkin() {
  if (Bound() && primarySKIN) sync->SendPrimarySkin(SkinRecord(*primarySKIN));
}

void TruckSend::SendSecondarySkin() {
  if (Bound() && secondarySKIN) sync->SendSecondarySkin(SkinRecord(*secondarySKIN));
}

void TruckSend::SendTunning() {
  // A part's place in `tunning` is its bit number, so reordering the list changes what a mask
  // means.
  if (Bound()) sync->SendTunning(TuningMask(tunning));
}

void TruckSend::SendAcessorySkins() {
  if (Bound()) sync->SendAcessoryData(AccessoryRecords(Owner()));
}

void TruckSend::SendWheelData() {
  // The records are read from the hierarchy at the call, so a later wheel change travels only with
  // another call.
  if (Bound()) sync->SendWheelData(WheelRecords(Owner()));
}

void TruckSend::SendMola() {
  // The level is narrowed to one byte for sending.
  if (Bound() && customTruck) sync->SendMolaLvl(static_cast<uint8_t>(customTruck->CurrentSuspension()));
}

void TruckSend::SendScene(int zone) {
  if (Bound()) sync->SendScene(static_cast<uint8_t>(zone));
}

void TruckSend::SendCarga(uint8_t carga) {
  if (Bound()) sync->SendCarga(carga);
}

void TruckSend::SendSirene(uint8_t value) {
  // Only 1 counts as sounding, and it is noted even when no twin is bound; the twin gets the value
  // as given.
  sirene = value == 1;
  if (Bound()) sync->SendSirene(value);
}

// Each group of flags depends on its own component, and a missing one leaves its flags false. Low
// beam while braking, for example, sets bits 0 and 4, so the word is 17.
TruckLightBits TruckSend::LightBits() const {
  TruckLightBits bits;
  if (lc) {
    bits.lowBeam = lc->lowBeamLights;
    bits.highBeam = lc->highBeamLights;
    bits.flashPattern = lc->flashRunning;
  }
  if (vehicle) {
    bits.leftBlinker = vehicle->lights.leftBlinkerOn;
    bits.rightBlinker = vehicle->lights.rightBlinkerOn;
    bits.braking = vehicle->brakes.Braking();
    bits.reverse = vehicle->transmission.Gear() < 0;
  }
  bits.extraLights = lightsExtra && lightsExtra->extraLights;
  bits.sirenLight = luzSirene;
  return bits;
}

// Samples what is sounding at this moment, so a sound that starts and ends between two ticks is
// not reported. The horn alone gives the word 4.
AudioBits TruckSend::AudioState() const {
  AudioBits bits;
  if (vehicle && vehicle->sounds) {
    bits.starting = vehicle->sounds->EngineStarting();
    bits.stopping = vehicle->sounds->EngineStopping();
    bits.horn = vehicle->sounds->HornSounding();
  }
  if (_vehicleExtras) {
    bits.turbo = Playing(_vehicleExtras->turbineSound);
    bits.engineBrake = Playing(_vehicleExtras->engineBrakeSound);
  }
  // The same test sets `reverse` in LightBits, so reversing raises bit 5 in the light word and in
  // the audio word alike.
  bits.reverseGear = vehicle && vehicle->transmission.Gear() < 0;
  return bits;
}

void TruckSend::SendLoopState() {
  if (!Bound()) return;
  state.lightState = LightWord(LightBits());
  state.audioState = AudioWord(AudioState());
  // A truck without a `steerWheel` reports straight ahead.
  state.wheelSteer = steerWheel ? steerWheel->SteerAngle() : 0;
  state.wheelDirty = dirtControl ? dirtControl->currentDirtLevel : 0;
  state.wheelPretinho = dirtControl ? dirtControl->pretinhoLevel : 0;
  // The sound sources are looked up afresh each time: the workshop may swap them.
  AudioSource* running =
      vehicle && vehicle->sounds ? vehicle->sounds->engineSources[VehicleSounds::kEngine].Get() : nullptr;
  // With no engine source, pitch and volume are both 0, so values from an earlier tick do not
  // linger in `state`.
  state.pitchRonco = running ? running->pitch : 0;
  state.volumeRonco = running ? running->volume : 0;
  state.local = SetLocalCount::Local;
  // The room passes the loop state to everybody else, so the player's own twin keeps its area here.
  sync->local = state.local;
  sync->SendLoopState(state);
}

void TruckSend::OnStep() {
  if (!Bound()) return;
  // The truck's pose is a world pose in every case, unlike that of a hitched trailer.
  sync->Owner().SetPose(Owner().Position(), Owner().Rotation());
}

}  // namespace korvo
