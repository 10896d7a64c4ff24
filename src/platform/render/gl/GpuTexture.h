// A texture's copy on the graphics card.
#pragma once

#include <optional>

#include "platform/render/Texture.h"
#include "platform/render/gl/Framebuffer.h"

namespace korvo::gl {

struct Quality;

class GpuTexture {
 public:
  /// Uploads the texture first if it is new or has changed.
  static void Bind(TextureUnit unit, Texture& texture);
  /// Where a camera draws to fill the texture; null unless that is a target.
  static const Framebuffer* TargetOf(Texture& texture);

 private:
  static GpuTexture& Of(Texture& texture);
  void Upload(Texture& texture);
  void SetSampling(TextureOptions options);

  GlObject object{GlObject::Kind::Texture};
  std::optional<Framebuffer> target;
  const Quality* sampledFor = nullptr;
};

}  // namespace korvo::gl
