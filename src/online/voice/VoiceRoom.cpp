#include "online/voice/VoiceRoom.h"

#include "platform/voice/VoiceClient.h"

namespace korvo::VoiceRoom {
namespace {

std::string code = kNoRoom;

}  // namespace

// The shared voice session travels on the room connection, so the two are up together.
bool IsOnline() { return VoiceClient::Shared() && VoiceClient::Shared()->Connected(); }
const std::string& Code() { return code; }
void SetCode(std::string newCode) { code = std::move(newCode); }

}  // namespace korvo::VoiceRoom
