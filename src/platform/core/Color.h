// A display (sRGB) colour with straight alpha, each channel 0..1.
#pragma once

#include <cstdint>

namespace korvo {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
  }
  static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker or brighter, with the same alpha.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

/// A colour as pictures and vertices store it.
struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Rgba8() = default;
  constexpr Rgba8(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
  constexpr Color ToColor() const { return Color::Bytes(r, g, b, a); }
  constexpr bool operator==(const Rgba8&) const = default;

 private:
  static constexpr uint8_t Byte(float v) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): v is positive here, and lround is not constexpr
    return v >= 1 ? 255 : v > 0 ? static_cast<uint8_t>(v * 255 + 0.5f) : 0;
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace korvo
