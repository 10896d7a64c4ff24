// Paints textures, icons and illustrations with smooth edges. Coordinates are pixels from the bottom left.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Picture.h"

namespace korvo {

class Painter {
 public:
  Painter(int width, int height, Color background = kClear) : picture(width, height, background) {}

  /// Blends `shade(uv)` over every pixel; uv runs 0..1.
  Painter& Shade(const std::function<Color(Vec2 uv)>& shade);
  Painter& Rectangle(Vec2 lowerLeft, Vec2 size, Color color, float cornerRadius = 0);
  Painter& Ellipse(Vec2 center, Vec2 radii, Color color);
  Painter& Polygon(const std::vector<Vec2>& points, Color color);
  /// With round ends and joins.
  Painter& Stroke(const std::vector<Vec2>& points, float width, Color color);
  /// Angles run counter-clockwise from +X.
  Painter& Arc(Vec2 center, float radius, float fromAngle, float toAngle, float width, Color color);
  /// One centred line, squeezed to `maxWidth` when that is above 0.
  Painter& Text(std::string_view text, Vec2 center, int height, Color color, float maxWidth = 0);
  Painter& Icon(std::string_view name, Vec2 center, int size, Color color);
  Painter& Stamp(const Picture& stamp, Vec2 center, Color tint = kWhite);

  Picture Finish() { return std::move(picture); }

 private:
  /// Paints where `distance` (pixels outside the shape) is below zero, between two corners.
  template <class Distance>
  Painter& Fill(Vec2 low, Vec2 high, Color color, const Distance& distance);
  void Blend(int x, int y, Color color);

  Picture picture;
};

/// Layered noise, 0..1, that tiles over uv 0..1; `cells` is the number of its largest features across.
float TilingNoise(Vec2 uv, int cells, int octaves = 3, int seed = 0);

}  // namespace korvo
