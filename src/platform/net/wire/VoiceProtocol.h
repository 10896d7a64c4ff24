// Voice on the room connection. The server relays it between the members of one room; it decodes none
// of it. Frames are Opus, 48 kHz mono, 20 ms each.
//
// Client to server:
//  Join:  text channel, text name. Admitted only when the channel is the sender's room code and the name is
//         the sender's own user id in that room; otherwise JoinRefused follows. A second join of the same
//         channel answers Joined again.
//  Leave: nothing. Leaves every channel; Left follows (also when in none).
//  Frame: u16 sequence, then the encoded frame to the end of the message (channel 2). Dropped unless the
//         sender is in a channel.
// Server to client:
//  Joined:      text channel, list of texts: the names of everyone in it, the receiver included.
//  JoinRefused: text channel.
//  Left:        text channel.
//  Added:       text channel, text name: another member joined.
//  Removed:     text channel, text name: another member left, was kicked or is gone.
//  Frame:       text name of the speaker, u16 sequence, then the encoded frame (channel 2).
#pragma once

#include <cstdint>

#include "platform/net/wire/Wire.h"

namespace korvo::VoiceProtocol {

inline constexpr int kSampleRate = 48000;      ///< Hz
inline constexpr int kFrameSamples = 960;      ///< 20 ms
inline constexpr size_t kLargestFrame = 1000;  ///< bytes of one encoded frame

inline constexpr uint16_t kJoin = NameHash16("Korvo.Voice.Join");
inline constexpr uint16_t kLeave = NameHash16("Korvo.Voice.Leave");
inline constexpr uint16_t kFrame = NameHash16("Korvo.Voice.Frame");
inline constexpr uint16_t kJoined = NameHash16("Korvo.Voice.Joined");
inline constexpr uint16_t kJoinRefused = NameHash16("Korvo.Voice.JoinRefused");
inline constexpr uint16_t kLeft = NameHash16("Korvo.Voice.Left");
inline constexpr uint16_t kAdded = NameHash16("Korvo.Voice.Added");
inline constexpr uint16_t kRemoved = NameHash16("Korvo.Voice.Removed");

}  // namespace korvo::VoiceProtocol
