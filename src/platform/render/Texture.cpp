/*
 * Holds pixels that are given at once, painted on first need or absent for a target, and flags
 * them stale after an edit.
 */
#include "platform/render/Texture.h"

namespace korvo {

Texture::Texture(int width, int height, TextureOptions options)
    : width(width), height(height), options(options) {}

Texture::~Texture() = default;

TexturePtr Texture::From(Picture picture, TextureOptions options) {
  // The size is read before the picture is moved from.
  TexturePtr texture(new Texture(picture.width, picture.height, options));
  texture->picture = std::move(picture);
  return texture;
}

TexturePtr Texture::Lazy(int width, int height, std::function<Picture()> paint, TextureOptions options) {
  TexturePtr texture(new Texture(width, height, options));
  texture->paint = std::move(paint);
  return texture;
}

TexturePtr Texture::Target(int width, int height) {
  TexturePtr texture(
      new Texture(std::max(width, 1), std::max(height, 1), {.repeat = false, .mipmaps = false}));
  texture->target = true;
  return texture;
}

const Picture& Texture::Pixels() {
  // Threads asking together wait for one painting; dropping `paint` then frees what it captured.
  std::call_once(painted, [this] {
    if (paint) picture = paint();
    paint = nullptr;
  });
  return picture;
}

Picture& Texture::Edit() {
  // Painting comes first, or a later first read would overwrite the edits.
  Pixels();
  stale = true;
  return picture;
}

}  // namespace korvo
