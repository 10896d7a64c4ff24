#include "online/voice/VoiceRoom.h"

#include "online/lobby/OnlineWidgets.h"
#include "platform/voice/VoiceClient.h"

namespace korvo::VoiceRoom {
// The shared voice session travels on the room connection, so the two are up together.
bool IsOnline() { return VoiceClient::Shared() && VoiceClient::Shared()->Connected(); }
// The room-code label's code, which the world shows.
const std::string& Code() { return ViewRoomCode::code; }
void SetCode(std::string newCode) { ViewRoomCode::code = std::move(newCode); }

}  // namespace korvo::VoiceRoom
