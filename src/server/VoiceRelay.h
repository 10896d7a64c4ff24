// The voice channels of the rooms. A member of a room may join the channel named after its code, under its
// own user id only, and what it says is passed on to the channel's other members as it came; nothing is
// decoded here. The room server hands it every voice message and tells it when a member leaves.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/wire/Wire.h"

namespace korvo {

class VoiceRelay {
 public:
  /// What the relay needs of the room server.
  class Outlet {
   public:
    virtual ~Outlet() = default;
    struct Member {
      std::string roomCode, userID;
    };
    /// An admitted member of a room, or nothing.
    virtual std::optional<Member> MemberOf(uint32_t peer) = 0;
    virtual void Send(uint32_t peer, uint16_t id, const NetWriter& body, int channel) = 0;
  };

  explicit VoiceRelay(Outlet& outlet);
  ~VoiceRelay();

  /// Whether a message of that id is the relay's.
  static bool Handles(uint16_t id);
  void OnMessage(uint32_t peer, uint16_t id, NetReader& in);
  /// The peer left its room, was kicked or is gone: it leaves its channel, and the others are told.
  void OnLeave(uint32_t peer);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace korvo
