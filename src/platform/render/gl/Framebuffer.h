// A picture that can be drawn into and then read as a texture.
#pragma once

#include "platform/render/Picture.h"
#include "platform/render/gl/Program.h"

namespace korvo::gl {

void BindTexture(TextureUnit unit, GLuint texture);
/// Gives the texture one uninitialised level, clamped at its edges, and leaves it bound.
void AllocateTexture(GLuint texture, GLenum format, PixelSize size, GLenum filter);

class Framebuffer {
 public:
  struct Format {
    PixelSize size;
    bool depth = true;
    int samples = 0;

    bool operator==(const Format&) const = default;
  };

  explicit Framebuffer(Format format);

  const Format format;
  /// Draws go here from now on.
  void Bind() const;
  /// Call after drawing: brings multisampled pixels into the textures.
  void Resolve() const;
  GLuint ColorTexture() const { return color; }
  GLuint DepthTexture() const { return depth; }
  Picture Read() const;

 private:
  GlObject plain{GlObject::Kind::Framebuffer}, multisampled{GlObject::Kind::Framebuffer};
  GlObject color{GlObject::Kind::Texture}, depth{GlObject::Kind::Texture};
  GlObject colorSamples{GlObject::Kind::Renderbuffer}, depthSamples{GlObject::Kind::Renderbuffer};
};

}  // namespace korvo::gl
