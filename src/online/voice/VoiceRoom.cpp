#include "online/voice/VoiceRoom.h"

#include "platform/net/Net.h"

namespace korvo::VoiceRoom {
namespace {

std::string code = kNoRoom;

}  // namespace

bool IsOnline() { return NetClient::IsConnected(); }
const std::string& Code() { return code; }
void SetCode(std::string newCode) { code = std::move(newCode); }

}  // namespace korvo::VoiceRoom
