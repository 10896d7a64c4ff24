// The byte encodings that the game and the room server share: little-endian numbers, the nine-range
// variable-length integer, zig-zagged signed values, counted texts and lists. Depends on nothing but the
// standard library, so the server links it without the rest of the platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

/// The 16-bit id of a message type or call: FNV-1a over the low byte of each character, folded as
/// h ^ (h >> 16).
constexpr uint16_t NameHash16(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<uint16_t>(h ^ (h >> 16));
}

inline constexpr size_t kLargestText = 65534;       ///< UTF-8 bytes
inline constexpr uint64_t kLargestList = 16777216;  ///< items
/// No measure that the game sends comes near this: no zone's ground and water reach 7 km from its centre,
/// and levels, pitches and steering angles are far smaller. At 100 km a float still resolves a centimetre.
inline constexpr float kLargestMeasure = 100000;

/// Appends values to a growing buffer.
class NetWriter {
 public:
  void Bool(bool v) { Byte(v ? 1 : 0); }
  void Byte(uint8_t v) { bytes.push_back(v); }
  void U16(uint16_t v);
  void U32(uint32_t v);
  void Float(float v);
  void VarUint(uint64_t v);
  /// Zig-zagged as 64 bits, then a var-uint.
  void Int(int32_t v) { Long(v); }
  void Long(int64_t v);
  void ULong(uint64_t v) { VarUint(v); }
  /// Throws std::length_error at kLargestText bytes or more.
  void Text(std::string_view v);
  void AbsentText() { U16(0); }
  /// Four floats, red, green, blue, alpha.
  void Color(float r, float g, float b, float a);
  /// Four bytes.
  void Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  /// The count + 1 that opens a list; throws std::length_error above kLargestList.
  void ListCount(uint64_t count);
  void AbsentList() { VarUint(0); }
  void Raw(std::span<const uint8_t> raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }

  const std::vector<uint8_t>& Bytes() const { return bytes; }
  std::vector<uint8_t> Take() { return std::move(bytes); }
  size_t Size() const { return bytes.size(); }
  void Clear() { bytes.clear(); }

 private:
  std::vector<uint8_t> bytes;
};

/// Reads values back. Any shortfall or malformed value sets Failed() and yields zeroes from then on, so
/// a handler reads its whole message and then checks once; nothing reads past the end.
class NetReader {
 public:
  explicit NetReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

  bool Bool();
  uint8_t Byte();
  uint16_t U16();
  uint32_t U32();
  float Float();
  /// A float that is finite and within +-largest; fails on any other.
  float Float(float largest);
  uint64_t VarUint();
  /// Fails on a value outside 32 bits.
  int32_t Int();
  int64_t Long();
  uint64_t ULong() { return VarUint(); }
  /// An absent text reads as empty; LastTextAbsent() tells the two apart afterwards.
  std::string Text();
  bool LastTextAbsent() const { return lastTextAbsent; }
  void Color(float& r, float& g, float& b, float& a);
  void Color32(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a);
  /// The number of items that follow, or -1 for an absent list. Fails, and gives 0, when the count is
  /// above kLargestList or larger than `smallestItem` bytes per item could fit in what is left.
  int64_t ListCount(size_t smallestItem = 1);
  /// The next `count` bytes, without copying.
  std::span<const uint8_t> Raw(size_t count);

  bool Failed() const { return failed; }
  void Fail() { failed = true; }
  size_t Remaining() const { return failed ? 0 : bytes.size() - at; }
  /// Whole and read to the end.
  bool Done() const { return !failed && at == bytes.size(); }

 private:
  bool Need(size_t count);

  std::span<const uint8_t> bytes;
  size_t at = 0;
  bool failed = false, lastTextAbsent = false;
};

}  // namespace korvo
