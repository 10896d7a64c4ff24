/*
 * Enters lines, sprites and texts in live lists while they are enabled, where the drawing code
 * finds them, and paints a text's picture on demand.
 */
#include "platform/render/WorldGraphics.h"

#include "platform/render/LiveList.h"
#include "platform/ui/Font.h"

namespace korvo {

void LineRenderer::SetPoints(std::vector<Vec3> newPoints) { points = std::move(newPoints); }
void LineRenderer::OnEnable() { LiveList<LineRenderer>::Add(this); }
void LineRenderer::OnDisable() { LiveList<LineRenderer>::Remove(this); }

void WorldSprite::OnEnable() { LiveList<WorldSprite>::Add(this); }
void WorldSprite::OnDisable() { LiveList<WorldSprite>::Remove(this); }

Texture& WorldText::Lettering() {
  constexpr int kPixelHeight = 64;
  // The text last painted is kept for comparison, so an unchanged one costs no new texture.
  if (!lettering || painted != text) {
    painted = text;
    lettering = Texture::From(Font::RenderText(text, kPixelHeight), {.repeat = false});
  }
  return *lettering;
}

void WorldText::OnEnable() { LiveList<WorldText>::Add(this); }
void WorldText::OnDisable() { LiveList<WorldText>::Remove(this); }

}  // namespace korvo
