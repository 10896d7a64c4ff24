#include "platform/render/Picture.h"

#include "platform/core/Math.h"

namespace korvo {
namespace {

/// Calls `visit(index, weight)` for the source pixels under one resized pixel: a tent filter, which is as
/// wide as the pixel when shrinking and interpolates when enlarging.
template <class Visit>
void ForEachTap(int index, int from, int to, Visit visit) {
  float step = static_cast<float>(from) / to;
  float centre = (index + 0.5f) * step - 0.5f;
  float reach = std::max(step * 0.75f, 1.f);
  int last = std::min(static_cast<int>(centre + reach), from - 1);
  for (int i = std::max(static_cast<int>(std::ceil(centre - reach)), 0); i <= last; ++i)
    visit(i, 1 - std::abs(i - centre) / reach);
}

}  // namespace

Picture Picture::Resized(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  Picture result(std::max(newWidth, 0), std::max(newHeight, 0));
  if (pixels.empty()) return result;
  for (int y = 0; y < result.height; ++y)
    for (int x = 0; x < result.width; ++x) {
      Color sum = kClear;
      float total = 0;
      ForEachTap(y, height, newHeight, [&](int row, float rowWeight) {
        ForEachTap(x, width, newWidth, [&](int column, float weight) {
          // Weighted by alpha, so that the colour of clear pixels does not tint the edges.
          Color color = At(column, row).ToColor();
          sum = sum + color.Shaded(color.a) * (weight * rowWeight);
          total += weight * rowWeight;
        });
      });
      if (sum.a > 0) result.At(x, y) = sum.Shaded(1 / sum.a).WithAlpha(sum.a / total);
    }
  return result;
}

}  // namespace korvo
