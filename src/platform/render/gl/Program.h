// Shader programs, built from the files in data/shaders with a set of switches.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/gl/GlObject.h"

namespace korvo::gl {

/// Where each sampler of the shaders finds its texture.
enum class TextureUnit { Map, Skin, GlowMap, ShadowMap, Noise, Depth };

class Program {
 public:
  /// Compiles NAME.vert and NAME.frag with each of `switches` defined. Throws when they are faulty.
  Program(const std::string& name, const std::vector<std::string>& switches);

  void Use() const { glUseProgram(object); }
  // Uniforms are named by string literals; one that the switches leave unused is ignored.
  void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
  void Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
  void Set(const char* name, const glm::mat3& value) {
    glUniformMatrix3fv(Locate(name), 1, false, &value[0].x);
  }
  void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, false, &value[0].x); }
  void Set(const char* name, const Vec4* values, int count) { glUniform4fv(Locate(name), count, &values->x); }

  /// Lets a pass set the uniforms common to its draws only once.
  uint64_t preparedFor = 0;

 private:
  GLint Locate(const char* name);

  GlObject object{GlObject::Kind::Program};
  std::vector<std::pair<const char*, GLint>> locations;
};

/// Draws one triangle over the whole viewport, for a vertex shader that includes screen.glsl.
void DrawScreenTriangle();

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
inline Vec4 Rgba(Color color) { return {color.r, color.g, color.b, color.a}; }
/// An amount of light. The shaders take the display's gamma as 2, which costs a product and a root.
inline Vec3 Linear(Color color) { return Rgb(color * color); }

}  // namespace korvo::gl
