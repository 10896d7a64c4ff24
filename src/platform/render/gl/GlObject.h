// Ownership of OpenGL's objects.
#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

namespace korvo::gl {

using PixelSize = glm::ivec2;

/// Meshes and textures are released on any thread and may outlive the window, so deletion is queued.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit GlObject(Kind kind);
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject();

  operator GLuint() const { return id; }
  /// False once the window that it was made for has closed.
  bool Valid() const;

  /// Deletes the objects released since the last call.
  static void Collect();
  /// The context has gone, and every object with it.
  static void ForgetAll();

 private:
  Kind kind;
  GLuint id = 0;
  int context;
};

}  // namespace korvo::gl
