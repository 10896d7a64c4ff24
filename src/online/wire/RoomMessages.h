// The room's own messages and the records that networked objects carry, with their exact byte forms.
// The room server reads and writes the same bytes, so nothing here may change shape.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/wire/Wire.h"

namespace korvo {

/// The kind of a networked object, as the server spawns it.
enum class Prefab : int32_t { Truck = 0, Reboque = 1, Player = 2 };

struct RgbaF {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const RgbaF&) const = default;
};
struct Rgba32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba32&) const = default;
};

// Records. Each has Write and a static Read; a reader reads exactly what its writer wrote.

struct SkinData {
  std::string skin;  ///< image code; empty for none
  RgbaF color;
  float metallic = 0;
  void Write(NetWriter& out) const;
  static SkinData Read(NetReader& in);
  bool operator==(const SkinData&) const = default;
};

struct AccessoryData {
  uint8_t id = 0;
  std::string skin;
  void Write(NetWriter& out) const;
  static AccessoryData Read(NetReader& in);
  bool operator==(const AccessoryData&) const = default;
};

struct WheelData {
  uint8_t axis = 0, slot0 = 0, slot1 = 0, slot2 = 0;
  Rgba32 color;
  void Write(NetWriter& out) const;
  static WheelData Read(NetReader& in);
  bool operator==(const WheelData&) const = default;
};

struct UserProfile {
  std::string nome, avatar;
  void Write(NetWriter& out) const;
  static UserProfile Read(NetReader& in);
  bool operator==(const UserProfile&) const = default;
};

struct TruckLoopState {
  float wheelDirty = 0, wheelPretinho = 0, wheelSteer = 0;
  int64_t lightState = 0;
  float pitchRonco = 0, volumeRonco = 0;
  int64_t audioState = 0;
  uint8_t local = 0;
  void Write(NetWriter& out) const;
  static TruckLoopState Read(NetReader& in);
  bool operator==(const TruckLoopState&) const = default;
};

struct ReboqueLoopState {
  float wheelDirty = 0, wheelPretinho = 0;
  int64_t lightState = 0;
  void Write(NetWriter& out) const;
  static ReboqueLoopState Read(NetReader& in);
  bool operator==(const ReboqueLoopState&) const = default;
};

/// Lists and arrays: count + 1, then the items; an absent one reads as empty.
void WriteAccessories(NetWriter& out, const std::vector<AccessoryData>& items);
std::vector<AccessoryData> ReadAccessories(NetReader& in);
void WriteWheels(NetWriter& out, const std::vector<WheelData>& items);
std::vector<WheelData> ReadWheels(NetReader& in);

// Messages: the 16-bit hash of the type's name, then the fields.

struct CreateRoomMessage {
  static constexpr uint16_t kId = NameHash16("CreateRoomMessage");
  std::string deviceid;
  int32_t maxPlayers = 4;
  uint8_t mode = 0, starttime = 0;
  bool lockedtime = false, everyone = true;
  void Write(NetWriter& out) const;
  static CreateRoomMessage Read(NetReader& in);
};

/// bytes; the room server refuses a join with a longer code
inline constexpr size_t kLongestRoomCode = 64;

struct JoinRoomMessage {
  static constexpr uint16_t kId = NameHash16("JoinRoomMessage");
  std::string deviceid, code;
  void Write(NetWriter& out) const;
  static JoinRoomMessage Read(NetReader& in);
};

struct KickRoomMessage {
  static constexpr uint16_t kId = NameHash16("KickRoomMessage");
  std::string userID;
  void Write(NetWriter& out) const;
  static KickRoomMessage Read(NetReader& in);
};

struct SpawnMessage {
  static constexpr uint16_t kId = NameHash16("SpawnMessage");
  Prefab modo = Prefab::Truck;
  uint8_t prefabID = 0;
  void Write(NetWriter& out) const;
  static SpawnMessage Read(NetReader& in);
};

struct DespawnMessage {
  static constexpr uint16_t kId = NameHash16("DespawnMessage");
  Prefab modo = Prefab::Reboque;
  uint8_t prefabID = 0;
  void Write(NetWriter& out) const;
  static DespawnMessage Read(NetReader& in);
};

struct RoomCodeMessage {
  static constexpr uint16_t kId = NameHash16("RoomCodeMessage");
  std::string code;
  void Write(NetWriter& out) const;
  static RoomCodeMessage Read(NetReader& in);
};

struct OwnerRoomMessage {
  static constexpr uint16_t kId = NameHash16("OwnerRoomMessage");
  std::string userID;
  void Write(NetWriter& out) const;
  static OwnerRoomMessage Read(NetReader& in);
};

struct KickedMessage {
  static constexpr uint16_t kId = NameHash16("KickedMessage");
  std::string code;
  void Write(NetWriter& out) const;
  static KickedMessage Read(NetReader& in);
};

}  // namespace korvo
