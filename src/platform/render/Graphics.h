// Settings that hold for the whole picture. They keep their values without a window too.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Picture.h"

namespace korvo {

class Camera;

/// The air and the sky; the sky component rewrites the colours as the day goes.
struct Atmosphere {
  Color zenith = Color::Hex(0x3F7FD0), horizon = Color::Hex(0xCFE3F0);
  Color skyLight = Color::Hex(0x8FA6C4), groundLight = Color::Hex(0x6B5B4A);
  float cloudCoverage = 0.4f, cloudSharpness = 0.5f;  ///< 0..1
  float stars = 0;                                    ///< 0..1
  Color cloudLit = Color::Hex(0xFFFCF5), cloudShade = Color::Hex(0xB4C2D6);
  /// Towards the sun's disc; while zero, that stands where the sun light comes from.
  Vec3 toSun;
  Color sunGlow = Color::Hex(0xFFF0D0, 0.3f);  ///< the halo; alpha is its strength
  float sunDisc = 1;                           ///< 0..1
  Vec3 toMoon{0, 1, 0};
  float moonDisc = 0;  ///< 0..1
  /// Both terms apply: linear from fogStart to fogEnd, and exp-squared by fogDensity.
  bool fog = true;
  Color fogColor = Color::Hex(0xCFE3F0);
  float fogStart = 150, fogEnd = 2200;  ///< m
  float fogDensity = 0;                 ///< 1/m
};

struct GraphicsSettings {
  static constexpr int kQualityLevels = 4;

  int quality = 1;            ///< 0 is the lowest: detail distances, shadow sharpness, lamps, smoothing
  float renderScale = 1;      ///< of the world's picture; screens are always sharp
  float shadowDistance = 80;  ///< m
  int cloudQuality = 1;       ///< 0..2
  int frameCap = 0;           ///< frames/s; 0 for none
  bool vsync = true;
  bool postProcessing = false;  ///< vignette and colour grading
};

namespace Graphics {

GraphicsSettings& Settings();
Atmosphere& Air();
/// The quality level that suits this machine's driver.
int SuggestedQuality();
/// Pixels.
Vec2 ScreenSize();
/// Values that any material can follow, by name; 0 until set.
void SetGlobal(const std::string& name, float value);
float Global(const std::string& name);

/// Draws the world and the screens now, at `scale` times the window's size. Nothing without a window.
std::optional<Picture> Capture(int scale = 1);
/// Draws one camera's view now. Nothing without a window.
std::optional<Picture> Photograph(const Camera& camera, int width, int height);

/// The window's icon on the desktop. Nothing without a window.
void SetWindowIcon(const Picture& picture);

struct FrameStats {
  int triangles = 0, shadowTriangles = 0, drawCalls = 0;
};
FrameStats LastFrame();

}  // namespace Graphics
}  // namespace korvo
