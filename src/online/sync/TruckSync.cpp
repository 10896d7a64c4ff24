/*
 * Turns server updates into the truck's fields, lists, chat events and loop state, and the owner's
 * changes into commands. Fields come through a change mask, lists by index, chat and loop state as
 * remote calls told apart by their id. The Send methods leave the local fields untouched. Gaining
 * authority hands this twin to the local sender, which drives those methods from then on. AllTruck
 * follows the twin's life on this client, from its start to its stop or destruction.
 */
#include "online/sync/TruckSync.h"

#include "online/remote/Representation.h"
#include "online/senders/TruckSend.h"
#include "online/sync/CommandArguments.h"
#include "online/wire/SyncSchema.h"
#include "platform/net/wire/Protocol.h"

namespace korvo {

void TruckSync::ReadState(NetReader& in, bool initial) {
  // An initial state carries all 11 fields and no mask; looking for one there would eat the first
  // bytes of userID. Later updates start with the mask. Mask 1536, bits 9 and 10, reads one byte
  // for carga and one for sirene and keeps the other nine.
  uint64_t mask = initial ? kAllFields : in.VarUint();
  auto changed = [mask](int index) { return (mask >> index) & 1; };
  // Everything is read before anything is kept, so a broken update changes nothing.
  auto nextUserID = changed(0) ? in.Text() : userID;
  uint16_t nextPrefab = changed(1) ? in.U16() : prefab;
  uint8_t nextScene = changed(2) ? in.Byte() : scene;
  UserProfile nextProfile = changed(3) ? UserProfile::Read(in) : profile;
  SkinData nextPrimary = changed(4) ? SkinData::Read(in) : primarySKIN;
  SkinData nextSecondary = changed(5) ? SkinData::Read(in) : secondarySKIN;
  uint8_t nextLimpador = changed(6) ? in.Byte() : limpador;
  int64_t nextTunning = changed(7) ? in.Long() : tunning;
  uint8_t nextMola = changed(8) ? in.Byte() : mola;
  uint8_t nextCarga = changed(9) ? in.Byte() : carga;
  uint8_t nextSirene = changed(10) ? in.Byte() : sirene;
  if (in.Failed()) return;

  userID = std::move(nextUserID);
  prefab = nextPrefab;
  scene = nextScene;
  profile = std::move(nextProfile);
  primarySKIN = std::move(nextPrimary);
  secondarySKIN = std::move(nextSecondary);
  limpador = nextLimpador;
  tunning = nextTunning;
  mola = nextMola;
  carga = nextCarga;
  // Compared before the old value is overwritten. An initial state counts as a change even when
  // the siren is 0, the default, so the hook runs at least once.
  bool sirenChanged = initial || nextSirene != sirene;
  sirene = nextSirene;
  if (sirenChanged) SireneHook(sirene);
}

// The items are read into a temporary list, which replaces the old one only if the whole read
// succeeded.
void TruckSync::ReadList(int index, NetReader& in) {
  if (index == 0) {
    auto items = ReadWheels(in);
    if (!in.Failed()) wheelData = std::move(items);
  } else if (index == 1) {
    auto items = ReadAccessories(in);
    if (!in.Failed()) accessoryData = std::move(items);
  }
}

// Chat is raised as an event and not stored, so only those listening at that moment get it. Other
// ids are ignored.
void TruckSync::OnRpc(uint16_t callId, NetReader& in) {
  if (callId == CallIds::kTruckOnReceiveChat) {
    std::string text = in.Text();
    if (!in.Failed()) OnReceivedChat.Raise(this, text);
  } else if (callId == CallIds::kTruckRpcLoopState) {
    TruckLoopState state = TruckLoopState::Read(in);
    if (!in.Failed()) ApplyLoopState(state);
  }
}

void TruckSync::ApplyLoopState(const TruckLoopState& state) {
  wheelDirty = state.wheelDirty;
  wheelPretinho = state.wheelPretinho;
  wheelSteer = state.wheelSteer;
  lightState = state.lightState;
  audioState = state.audioState;
  audioPithRonco = state.pitchRonco;
  audioVolumeRonco = state.volumeRonco;
  local = state.local;
}

// Does nothing while there is no representation, as on the owner's client; the value stays in the
// field.
void TruckSync::SireneHook(uint8_t value) {
  if (TruckReceive* representation = receive) representation->SireneChanged(value);
}

// The set holds plain pointers, so every twin entered here has to be taken out before it is gone.
void TruckSync::OnStartClient() { AllTruck.insert(this); }

const char* TruckSync::CommandName(uint16_t callId) const {
  const CommandRule* command = FindCommand(LayoutOf(Prefab::Truck), callId);
  return command ? command->name : nullptr;
}

void TruckSync::OnStartAuthority() {
  // The truck may have been switched off meanwhile, by a walk or a zone change.
  if (auto* sender = Object::FindFirst<TruckSend>(Search::All)) sender->BindSync(*this);
}

void TruckSync::OnStopClient() { AllTruck.erase(this); }

// Covers a twin destroyed without a stop. After a stop the erase finds nothing and changes
// nothing.
void TruckSync::OnDestroy() { AllTruck.erase(this); }

void TruckSync::SendChat(const std::string& text) {
  // A text of exactly kLargestText bytes is dropped too. The size counts bytes, so accented
  // letters in UTF-8 count more than once.
  if (text.size() >= kLargestText) return;  // far beyond what the room passes on
  NetWriter out;
  out.Text(text);
  SendCommand(CallIds::kTruckSendChat, "SendChat", out);
}

void TruckSync::SendScene(uint8_t value) {
  SendCommand(CallIds::kTruckSendScene, "SendScene", CommandArguments::Byte(value));
}

void TruckSync::SendCarga(uint8_t value) {
  SendCommand(CallIds::kTruckSendCarga, "SendCarga", CommandArguments::Byte(value));
}

void TruckSync::SendSirene(uint8_t value) {
  SendCommand(CallIds::kTruckSendSirene, "SendSirene", CommandArguments::Byte(value));
}

void TruckSync::SendMolaLvl(uint8_t value) {
  SendCommand(CallIds::kTruckSendMolaLvl, "SendMolaLvl", CommandArguments::Byte(value));
}

void TruckSync::SendProfile(const UserProfile& value) {
  SendCommand(CallIds::kTruckSendProfile, "SendProfile", CommandArguments::Of(value));
}

void TruckSync::SendPrimarySkin(const SkinData& value) {
  SendCommand(CallIds::kTruckSendPrimarySkin, "SendPrimarySkin", CommandArguments::Of(value));
}

void TruckSync::SendSecondarySkin(const SkinData& value) {
  SendCommand(CallIds::kTruckSendSecondarySkin, "SendSecondarySkin", CommandArguments::Of(value));
}

void TruckSync::SendAcessoryData(const std::vector<AccessoryData>& value) {
  NetWriter out;
  WriteAccessories(out, value);
  SendCommand(CallIds::kTruckSendAcessoryData, "SendAcessoryData", out);
}

void TruckSync::SendWheelData(const std::vector<WheelData>& value) {
  NetWriter out;
  WriteWheels(out, value);
  SendCommand(CallIds::kTruckSendWheelData, "SendWheelData", out);
}

void TruckSync::SendTunning(int64_t value) {
  NetWriter out;
  out.Long(value);
  SendCommand(CallIds::kTruckSendTunning, "SendTunning", out);
}

// Sent unreliably, unlike the lasting looks: each message is a complete state, and a newer one
// soon replaces a lost one.
void TruckSync::SendLoopState(const TruckLoopState& value) {
  SendCommand(CallIds::kTruckSendLoopState, "SendLoopState", CommandArguments::Of(value),
              NetProtocol::kUnreliable);
}

}  // namespace korvo
