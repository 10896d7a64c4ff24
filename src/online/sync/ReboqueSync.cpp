/*
 * Turns server updates into the trailer's fields, lists and loop state, and the owner's changes
 * into commands. Fields arrive through a change mask, lists one at a time by index, and the loop
 * state as a remote call. Each reader checks for failure before it stores, so the last good values
 * survive a broken message. The Send methods only write a command and leave the local fields
 * untouched.
 */
#include "online/sync/ReboqueSync.h"

#include "online/senders/ReboqueSender.h"
#include "online/sync/CommandArguments.h"
#include "online/wire/SyncSchema.h"
#include "platform/net/wire/Protocol.h"

namespace korvo {

void ReboqueSync::ReadState(NetReader& in, bool initial) {
  // An initial state has no mask in front of it: every field follows. Later updates start with
  // one, and bit n announces field n. Mask 129, bits 0 and 7, reads userID and then carga; the
  // other six keep their values. The order of the reads below is the wire order and must stay so.
  uint64_t mask = initial ? kAllFields : in.VarUint();
  auto changed = [mask](int index) { return (mask >> index) & 1; };
  auto nextUserID = changed(0) ? in.Text() : userID;
  uint16_t nextPrefab = changed(1) ? in.U16() : prefab;
  uint8_t nextScene = changed(2) ? in.Byte() : scene;
  SkinData nextPrimary = changed(3) ? SkinData::Read(in) : primarySKIN;
  bool nextPezinho = changed(4) ? in.Bool() : pezinho;
  int64_t nextTunning = changed(5) ? in.Long() : tunning;
  uint8_t nextMola = changed(6) ? in.Byte() : mola;
  uint8_t nextCarga = changed(7) ? in.Byte() : carga;
  if (in.Failed()) return;

  userID = std::move(nextUserID);
  prefab = nextPrefab;
  scene = nextScene;
  primarySKIN = std::move(nextPrimary);
  pezinho = nextPezinho;
  tunning = nextTunning;
  mola = nextMola;
  carga = nextCarga;
}

// A list that reads well replaces the old one as a whole. An index other than 0 or 1 is ignored.
void ReboqueSync::ReadList(int index, NetReader& in) {
  if (index == 0) {
    auto items = ReadWheels(in);
    if (!in.Failed()) wheelData = std::move(items);
  } else if (index == 1) {
    auto items = ReadAccessories(in);
    if (!in.Failed()) accessoryData = std::move(items);
  }
}

void ReboqueSync::OnRpc(uint16_t callId, NetReader& in) {
  if (callId != CallIds::kReboqueRpcLoopState) return;
  ReboqueLoopState state = ReboqueLoopState::Read(in);
  if (in.Failed()) return;
  wheelDirty = state.wheelDirty;
  wheelPretinho = state.wheelPretinho;
  lightState = state.lightState;
}

const char* ReboqueSync::CommandName(uint16_t callId) const {
  const CommandRule* command = FindCommand(LayoutOf(Prefab::Reboque), callId);
  return command ? command->name : nullptr;
}

void ReboqueSync::OnStartAuthority() {
  // Switched-off objects are searched too. Without a sender in the scene nothing is bound.
  if (auto* sender = Object::FindFirst<ReboqueSender>(Search::All)) sender->BindSync(*this);
}

void ReboqueSync::SendScene(uint8_t value) {
  SendCommand(CallIds::kReboqueSendScene, "SendScene", CommandArguments::Byte(value));
}

void ReboqueSync::SendCarga(uint8_t value) {
  SendCommand(CallIds::kReboqueSendCarga, "SendCarga", CommandArguments::Byte(value));
}

void ReboqueSync::SendMolaLvl(uint8_t value) {
  SendCommand(CallIds::kReboqueSendMolaLvl, "SendMolaLvl", CommandArguments::Byte(value));
}

void ReboqueSync::SendAttached(bool value) {
  NetWriter out;
  out.Bool(value);
  SendCommand(CallIds::kReboqueSendAttached, "SendAttached", out);
}

void ReboqueSync::SendTunning(int64_t value) {
  NetWriter out;
  out.Long(value);
  SendCommand(CallIds::kReboqueSendTunning, "SendTunning", out);
}

void ReboqueSync::SendPrimarySkin(const SkinData& value) {
  SendCommand(CallIds::kReboqueSendPrimarySkin, "SendPrimarySkin", CommandArguments::Of(value));
}

void ReboqueSync::SendAcessoryData(const std::vector<AccessoryData>& value) {
  NetWriter out;
  WriteAccessories(out, value);
  SendCommand(CallIds::kReboqueSendAcessoryData, "SendAcessoryData", out);
}

void ReboqueSync::SendWheelData(const std::vector<WheelData>& value) {
  NetWriter out;
  WriteWheels(out, value);
  SendCommand(CallIds::kReboqueSendWheelData, "SendWheelData", out);
}

// Sent unreliably: each message carries the complete loop state, so the next one makes up for a
// lost one.
void ReboqueSync::SendLoopState(const ReboqueLoopState& value) {
  SendCommand(CallIds::kReboqueSendLoopState, "SendLoopState", CommandArguments::Of(value),
              NetProtocol::kUnreliable);
}

}  // namespace korvo
