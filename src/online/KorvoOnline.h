// The player's presence in an online room: whether the client is connected, who the player is to the room
// server, and what the server says to this client (the room's code, its owner, a kick). It lives on a kept
// object made in "Menu", beside the NetworkManager, so that it outlasts the move into "Game" and back.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace korvo {

class OnlineLoadGame;
struct KickedMessage;
struct OwnerRoomMessage;
struct RoomCodeMessage;

class KorvoOnline : public Component {
 public:
  static inline Ref<KorvoOnline> Instance;
  /// Empty outside a room.
  static inline std::string CurrentRoomCode;
  /// Raised with every room code that arrives.
  static inline Event<const std::string&> ERoomCode;

  static bool IsOnline();
  static void Disconnect();
  /// Sent with every create and join. Our platform names no device, so a made-up identity is kept in the
  /// store; the machine's own identity never leaves it.
  static std::string DeviceId();
  /// Replaces the client's handlers of the three messages that the room server sends.
  static void RegisterHandlers();
  /// Offline play takes the online object down: the singleton's, else the networking layer's.
  static void TakeDown();

  static void OnConnected();
  static void OnDisconnected();
  static void OnRoomCode(const RoomCodeMessage& message);
  static void OnRoomOwner(const OwnerRoomMessage& message);
  static void OnKicked(const KickedMessage& message);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// The move into "Game" of the present connection; it starts with the connection's first room code.
  Ref<OnlineLoadGame> entry;
  bool entered = false;
};

/// 36 characters: 32 random lower-case hex digits in groups of 8-4-4-4-12.
std::string NewGuid();

/// The stored form of the kicked list: the codes joined by ";". Empty pieces are dropped and the others
/// trimmed, so a piece of blanks becomes an empty code.
std::vector<std::string> ParseKickedRooms(const std::string& stored);

}  // namespace korvo
