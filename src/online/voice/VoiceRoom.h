// What the voice features need to know of the room the world is in: whether the game is online, and the
// room's code, which names the voice channel. Read here in one place, beside the online connection.
#pragma once

#include <string>

namespace korvo::VoiceRoom {

inline constexpr char kNoRoom[] = "?????";

bool IsOnline();
/// kNoRoom outside a room.
const std::string& Code();
/// The room-code label's; for tests.
void SetCode(std::string code);

}  // namespace korvo::VoiceRoom
