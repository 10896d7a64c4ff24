/*
 * Turns values into little-endian bytes and reads them back, with most reader methods undoing the
 * writer method of the same name. The writer only appends, and throws for a text or list beyond
 * its limit before writing a byte of it. The reader moves one cursor through a borrowed span; its
 * fixed-size reads first ask Need, which keeps a failure once it has happened.
 */
#include "platform/net/wire/Wire.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace korvo {

void NetWriter::U16(uint16_t v) {
  Byte(static_cast<uint8_t>(v));
  Byte(static_cast<uint8_t>(v >> 8));
}

void NetWriter::U32(uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(v >> shift));
}

void NetWriter::Float(float v) { U32(std::bit_cast<uint32_t>(v)); }

// Each range starts where the one before it ends, so a value has one shortest form: 2287 becomes
// 248, 255 and 2288 becomes 249, 0, 0.
void NetWriter::VarUint(uint64_t v) {
  if (v <= 240) {
    Byte(static_cast<uint8_t>(v));
  } else if (v <= 2287) {
    Byte(static_cast<uint8_t>(241 + (v - 240) / 256));
    Byte(static_cast<uint8_t>((v - 240) % 256));
  } else if (v <= 67823) {
    Byte(249);
    Byte(static_cast<uint8_t>((v - 2288) / 256));
    Byte(static_cast<uint8_t>((v - 2288) % 256));
  } else {
    // 250 opens a 3-byte tail, 251 a 4-byte one, and so on up to 255 and 8 bytes.
    int length = 3;
    while (length < 8 && v >> (8 * length) != 0) ++length;
    Byte(static_cast<uint8_t>(247 + length));
    for (int i = 0; i < length; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
  }
}

// The sign moves to the lowest bit so that small negative numbers stay short: -1 becomes 1, 1
// becomes 2 and -3 becomes 5.
void NetWriter::Long(int64_t v) { VarUint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }

void NetWriter::Text(std::string_view v) {
  // The count is stored plus one, because 0 means an absent text; 65534 bytes give 65535, the most
  // a u16 holds.
  if (v.size() > kLargestText) throw std::length_error("text too long for the wire");
  U16(static_cast<uint16_t>(v.size() + 1));
  bytes.insert(bytes.end(), v.begin(), v.end());
}

void NetWriter::Color(float r, float g, float b, float a) {
  Float(r);
  Float(g);
  Float(b);
  Float(a);
}

void NetWriter::Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  Byte(r);
  Byte(g);
  Byte(b);
  Byte(a);
}

void NetWriter::ListCount(uint64_t count) {
  if (count > kLargestList) throw std::length_error("list too long for the wire");
  VarUint(count + 1);
}

// Compares with what is left rather than adding to the cursor, so a huge count cannot wrap round.
// A shortfall leaves the cursor where it was.
bool NetReader::Need(size_t count) {
  if (failed || bytes.size() - at < count) {
    failed = true;
    return false;
  }
  return true;
}

bool NetReader::Bool() {
  uint8_t v = Byte();
  if (v > 1) Fail();
  return !failed && v == 1;
}

uint8_t NetReader::Byte() { return Need(1) ? bytes[at++] : 0; }

uint16_t NetReader::U16() {
  if (!Need(2)) return 0;
  uint16_t v = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
  at += 2;
  return v;
}

uint32_t NetReader::U32() {
  if (!Need(4)) return 0;
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  at += 4;
  return v;
}

float NetReader::Float() { return std::bit_cast<float>(U32()); }

float NetReader::Float(float largest) {
  float v = Float();
  // After a shortfall the value is 0 and passes this test, but the failure is already set.
  if (std::isfinite(v) && std::abs(v) <= largest) return v;
  failed = true;
  return 0;
}

uint64_t NetReader::VarUint() {
  uint8_t first = Byte();
  if (failed) return 0;
  if (first <= 240) return first;
  if (first <= 248) {
    uint8_t low = Byte();
    return failed ? 0 : 240 + 256 * static_cast<uint64_t>(first - 241) + low;
  }
  if (first == 249) {
    uint8_t high = Byte(), low = Byte();
    return failed ? 0 : 2288 + 256 * static_cast<uint64_t>(high) + low;
  }
  int length = first - 247;
  if (!Need(length)) return 0;
  uint64_t v = 0;
  for (int i = 0; i < length; ++i) v |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
  at += length;
  return v;
}

int64_t NetReader::Long() {
  uint64_t v = VarUint();
  // The second term is all ones for an odd value and 0 for an even one: 5 gives 2 with its bits
  // flipped, which is -3.
  return static_cast<int64_t>((v >> 1) ^ (~(v & 1) + 1));
}

int32_t NetReader::Int() {
  int64_t v = Long();
  if (v < INT32_MIN || v > INT32_MAX) {
    Fail();
    return 0;
  }
  return static_cast<int32_t>(v);
}

std::string NetReader::Text() {
  uint16_t count = U16();
  lastTextAbsent = !failed && count == 0;
  if (failed || count == 0) return {};
  std::span<const uint8_t> raw = Raw(count - 1);
  return {raw.begin(), raw.end()};
}

void NetReader::Color(float& r, float& g, float& b, float& a) {
  r = Float();
  g = Float();
  b = Float();
  a = Float();
}

void NetReader::Color32(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) {
  r = Byte();
  g = Byte();
  b = Byte();
  a = Byte();
}

int64_t NetReader::ListCount(size_t smallestItem) {
  uint64_t v = VarUint();
  if (failed) return 0;
  if (v == 0) return -1;
  uint64_t count = v - 1;
  // Dividing avoids an overflow: with 10 bytes left and items of at least 4, a count of 3 fails. A
  // smallestItem of 0 leaves only kLargestList as the limit.
  if (count > kLargestList || (smallestItem > 0 && count > Remaining() / smallestItem)) {
    Fail();
    return 0;
  }
  return static_cast<int64_t>(count);
}

// The span points into the reader's own input, so it must not outlive those bytes.
std::span<const uint8_t> NetReader::Raw(size_t count) {
  if (!Need(count)) return {};
  std::span<const uint8_t> raw = bytes.subspan(at, count);
  at += count;
  return raw;
}

}  // namespace korvo
