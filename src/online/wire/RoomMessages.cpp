/*
 * Turns the room's messages and object records into bytes and back, one field after another,
 * through NetWriter and NetReader. No field carries a tag, so the order of the calls is the
 * format: a change to a Write needs the same change in its Read and in whatever else reads those
 * bytes. Records nest inside lists, and the list functions hand each item to its own Write or
 * Read. A Read gives back a value and no verdict, so its caller has to ask the reader whether it
 * failed. The message ids are not written here, only the fields.
 */
#include "online/wire/RoomMessages.h"

namespace korvo {
namespace {

void WriteColor(NetWriter& out, const RgbaF& c) { out.Color(c.r, c.g, c.b, c.a); }
RgbaF ReadColor(NetReader& in) {
  RgbaF c;
  in.Color(c.r, c.g, c.b, c.a);
  return c;
}

// The smallest encodings of one item, so that a count can be checked against what is left.
constexpr size_t kSmallestAccessory = 1 + 2;
// A wheel always takes these 8 bytes: axis and three slots at one each, then four of colour. The
// accessory's 3 are its id byte and the 16-bit count that starts even an empty text. A number
// above the true minimum would turn down valid lists.
constexpr size_t kSmallestWheel = 4 + 4;

}  // namespace

// After the text come five floats, 20 bytes, which SkipShape steps over as one block; a field
// added here must be counted there too.
void SkinData::Write(NetWriter& out) const {
  out.Text(skin);
  WriteColor(out, color);
  out.Float(metallic);
}
SkinData SkinData::Read(NetReader& in) {
  SkinData v;
  v.skin = in.Text();
  v.color = ReadColor(in);
  v.metallic = in.Float();
  return v;
}

void AccessoryData::Write(NetWriter& out) const {
  out.Byte(id);
  out.Text(skin);
}
AccessoryData AccessoryData::Read(NetReader& in) {
  AccessoryData v;
  v.id = in.Byte();
  v.skin = in.Text();
  return v;
}

void WheelData::Write(NetWriter& out) const {
  out.Byte(axis);
  out.Byte(slot0);
  out.Byte(slot1);
  out.Byte(slot2);
  out.Color32(color.r, color.g, color.b, color.a);
}
WheelData WheelData::Read(NetReader& in) {
  WheelData v;
  v.axis = in.Byte();
  v.slot0 = in.Byte();
  v.slot1 = in.Byte();
  v.slot2 = in.Byte();
  in.Color32(v.color.r, v.color.g, v.color.b, v.color.a);
  return v;
}

void UserProfile::Write(NetWriter& out) const {
  out.Text(nome);
  out.Text(avatar);
}
UserProfile UserProfile::Read(NetReader& in) {
  UserProfile v;
  v.nome = in.Text();
  v.avatar = in.Text();
  return v;
}

// SkipShape walks this same sequence by type: three floats, a long, two floats, a long, a byte.
void TruckLoopState::Write(NetWriter& out) const {
  out.Float(wheelDirty);
  out.Float(wheelPretinho);
  out.Float(wheelSteer);
  out.Long(lightState);
  out.Float(pitchRonco);
  out.Float(volumeRonco);
  out.Long(audioState);
  out.Byte(local);
}
TruckLoopState TruckLoopState::Read(NetReader& in) {
  TruckLoopState v;
  v.wheelDirty = in.Float();
  v.wheelPretinho = in.Float();
  v.wheelSteer = in.Float();
  v.lightState = in.Long();
  v.pitchRonco = in.Float();
  v.volumeRonco = in.Float();
  v.audioState = in.Long();
  v.local = in.Byte();
  return v;
}

void ReboqueLoopState::Write(NetWriter& out) const {
  out.Float(wheelDirty);
  out.Float(wheelPretinho);
  out.Long(lightState);
}
ReboqueLoopState ReboqueLoopState::Read(NetReader& in) {
  ReboqueLoopState v;
  v.wheelDirty = in.Float();
  v.wheelPretinho = in.Float();
  v.lightState = in.Long();
  return v;
}

void WriteAccessories(NetWriter& out, const std::vector<AccessoryData>& items) {
  out.ListCount(items.size());
  for (const AccessoryData& item : items) item.Write(out);
}
std::vector<AccessoryData> ReadAccessories(NetReader& in) {
  std::vector<AccessoryData> items;
  // Three items travel as the number 4. A count of zero or less skips the loop and leaves the list
  // empty.
  int64_t count = in.ListCount(kSmallestAccessory);
  for (int64_t i = 0; i < count && !in.Failed(); ++i) items.push_back(AccessoryData::Read(in));
  // Half a list is never handed on: after a failure the items already read are dropped. An empty
  // result can therefore mean no items or bad bytes, and only in.Failed() tells which.
  if (in.Failed()) items.clear();
  return items;
}

void WriteWheels(NetWriter& out, const std::vector<WheelData>& items) {
  out.ListCount(items.size());
  for (const WheelData& item : items) item.Write(out);
}
std::vector<WheelData> ReadWheels(NetReader& in) {
  std::vector<WheelData> items;
  int64_t count = in.ListCount(kSmallestWheel);
  for (int64_t i = 0; i < count && !in.Failed(); ++i) items.push_back(WheelData::Read(in));
  if (in.Failed()) items.clear();
  return items;
}

void CreateRoomMessage::Write(NetWriter& out) const {
  out.Text(deviceid);
  out.Int(maxPlayers);
  out.Byte(mode);
  out.Byte(starttime);
  out.Bool(lockedtime);
  out.Bool(everyone);
}
// Read overwrites every default of the struct, so a default such as four players counts only for a
// sender that leaves it alone.
CreateRoomMessage CreateRoomMessage::Read(NetReader& in) {
  CreateRoomMessage m;
  m.deviceid = in.Text();
  m.maxPlayers = in.Int();
  m.mode = in.Byte();
  m.starttime = in.Byte();
  m.lockedtime = in.Bool();
  m.everyone = in.Bool();
  return m;
}

void JoinRoomMessage::Write(NetWriter& out) const {
  out.Text(deviceid);
  out.Text(code);
}
JoinRoomMessage JoinRoomMessage::Read(NetReader& in) {
  JoinRoomMessage m;
  m.deviceid = in.Text();
  m.code = in.Text();
  return m;
}

void KickRoomMessage::Write(NetWriter& out) const { out.Text(userID); }
KickRoomMessage KickRoomMessage::Read(NetReader& in) { return {in.Text()}; }

void SpawnMessage::Write(NetWriter& out) const {
  // The kind travels as a 32-bit integer, which makes the numbers of Prefab part of the format.
  out.Int(static_cast<int32_t>(modo));
  out.Byte(prefabID);
}
SpawnMessage SpawnMessage::Read(NetReader& in) {
  SpawnMessage m;
  m.modo = static_cast<Prefab>(in.Int());
  m.prefabID = in.Byte();
  return m;
}

void DespawnMessage::Write(NetWriter& out) const {
  out.Int(static_cast<int32_t>(modo));
  out.Byte(prefabID);
}
DespawnMessage DespawnMessage::Read(NetReader& in) {
  DespawnMessage m;
  m.modo = static_cast<Prefab>(in.Int());
  m.prefabID = in.Byte();
  return m;
}

void RoomCodeMessage::Write(NetWriter& out) const { out.Text(code); }
RoomCodeMessage RoomCodeMessage::Read(NetReader& in) { return {in.Text()}; }

void OwnerRoomMessage::Write(NetWriter& out) const { out.Text(userID); }
OwnerRoomMessage OwnerRoomMessage::Read(NetReader& in) { return {in.Text()}; }

void KickedMessage::Write(NetWriter& out) const { out.Text(code); }
KickedMessage KickedMessage::Read(NetReader& in) { return {in.Text()}; }

}  // namespace korvo
