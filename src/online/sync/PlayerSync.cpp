/*
 * Reads the walker's replicated fields from server updates and sends the owner's changes as
 * commands; the Send methods leave the local fields as they are.
 */
#include "online/sync/PlayerSync.h"

#include "online/senders/PlayerSender.h"
#include "online/sync/CommandArguments.h"
#include "online/wire/SyncSchema.h"

namespace korvo {

// Bit n of the mask says that field n follows, in index order. Mask 5, binary 101, reads a scene
// byte and the washing flag and keeps vapenabled. Values are stored only after the whole read has
// succeeded, so a truncated update changes nothing.
void PlayerSync::ReadState(NetReader& in, bool initial) {
  uint64_t mask = initial ? kAllFields : in.VarUint();
  auto changed = [mask](int index) { return (mask >> index) & 1; };
  uint8_t nextScene = changed(0) ? in.Byte() : scene;
  bool nextEnabled = changed(1) ? in.Bool() : vapenabled;
  bool nextWashing = changed(2) ? in.Bool() : vapwashing;
  if (in.Failed()) return;
  scene = nextScene;
  vapenabled = nextEnabled;
  vapwashing = nextWashing;
}

const char* PlayerSync::CommandName(uint16_t callId) const {
  const CommandRule* command = FindCommand(LayoutOf(Prefab::Player), callId);
  return command ? command->name : nullptr;
}

void PlayerSync::OnStartAuthority() {
  // The walker is switched off while the player drives, so the search looks at switched-off objects too.
  if (auto* sender = Object::FindFirst<PlayerSender>(Search::All)) sender->BindSync(*this);
}

void PlayerSync::SendScene(uint8_t value) {
  SendCommand(CallIds::kPlayerSendScene, "SendScene", CommandArguments::Byte(value));
}

// The bool travels as a byte, 1 or 0.
void PlayerSync::SendVapEnabled(bool value) {
  SendCommand(CallIds::kPlayerSendVapEnabled, "SendVapEnabled", CommandArguments::Byte(value));
}

void PlayerSync::SendVapWashing(bool value) {
  SendCommand(CallIds::kPlayerSendVapWashing, "SendVapWashing", CommandArguments::Byte(value));
}

}  // namespace korvo
