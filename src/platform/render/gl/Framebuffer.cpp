/*
 * Keeps textures on one framebuffer and, when samples are asked for, renderbuffers on a second.
 * Bind picks the one to draw into, Resolve copies the samples to the textures, and Read takes the
 * pixels from there.
 */
#include "platform/render/gl/Framebuffer.h"

namespace korvo::gl {

void BindTexture(TextureUnit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

void AllocateTexture(GLuint texture, GLenum format, PixelSize size, GLenum filter) {
  BindTexture(TextureUnit::Map, texture);
  // This storage is immutable, so another size needs a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Framebuffer::Framebuffer(Format format) : format(format) {
  // Both attachments of a pair share size and pixel format, which the blit in Resolve depends on.
  // The constructor leaves one of the framebuffers bound.
  auto attach = [&](GLenum attachment, GLenum pixels, GLenum filter, GLuint texture, GLuint samples) {
    AllocateTexture(texture, pixels, format.size, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    if (format.samples == 0) return;
    glBindRenderbuffer(GL_RENDERBUFFER, samples);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, pixels, format.size.x, format.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples);
  };
  attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_LINEAR, color, colorSamples);
  // Depths are not filtered, as a mean across an edge would belong to neither surface.
  if (format.depth) attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, GL_NEAREST, depth, depthSamples);
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, format.samples > 0 ? multisampled : plain);
  // The viewport is not part of a framebuffer, so it is set with each bind.
  glViewport(0, 0, format.size.x, format.size.y);
}

void Framebuffer::Resolve() const {
  if (format.samples == 0) return;
  PixelSize size = format.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
  // OpenGL accepts only GL_NEAREST when depth is copied. The bindings stay changed, so call Bind
  // before drawing more.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
}

Picture Framebuffer::Read() const {
  Picture picture(format.size.x, format.size.y);
  // Multisampled pixels cannot be read directly, so Resolve must come first. Rows arrive from the
  // bottom up.
  glBindFramebuffer(GL_FRAMEBUFFER, plain);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

}  // namespace korvo::gl
