// A picture for the graphics card. It may be made on any thread and is uploaded when first drawn.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "platform/core/Math.h"
#include "platform/render/Picture.h"

namespace korvo {

namespace gl {
class GpuTexture;
}

struct TextureOptions {
  bool repeat = true;
  bool mipmaps = true;
  bool smooth = true;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
 public:
  static TexturePtr From(Picture picture, TextureOptions options = {});
  /// `paint` runs when the pixels are first needed, so a game without a window never pays for it.
  static TexturePtr Lazy(int width, int height, std::function<Picture()> paint, TextureOptions options = {});
  /// Something for a camera to draw into.
  static TexturePtr Target(int width, int height);
  ~Texture();

  std::string name;
  int Width() const { return width; }
  int Height() const { return height; }
  /// Empty for a target.
  const Picture& Pixels();
  /// The pixels, to be changed; they are uploaded again before the next draw.
  Picture& Edit();

 private:
  friend class gl::GpuTexture;
  Texture(int width, int height, TextureOptions options);

  int width, height;
  TextureOptions options;
  Picture picture;
  std::function<Picture()> paint;
  std::once_flag painted;
  bool target = false, stale = true;
  std::shared_ptr<gl::GpuTexture> gpu;
};

/// A texture as screens and world sprites show it.
struct Sprite {
  std::string name;
  TexturePtr texture;
  Vec4 border;          ///< pixels that do not stretch: left, bottom, right, top
  Vec4 uv{0, 0, 1, 1};  ///< the part shown: left, bottom, right, top

  Vec2 Size() const {
    return {texture->Width() * std::abs(uv.z - uv.x), texture->Height() * std::abs(uv.w - uv.y)};
  }
};
using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(TexturePtr texture, std::string name = {}, Vec4 border = {}) {
  return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), border});
}
inline SpritePtr MakeSprite(Picture picture, std::string name = {}, Vec4 border = {}) {
  return MakeSprite(Texture::From(std::move(picture), {.repeat = false}), std::move(name), border);
}

}  // namespace korvo
