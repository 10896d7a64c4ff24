/*
 * Assembles shader sources from files, compiles and links them, and ties each sampler to a fixed
 * texture unit. A faulty file or link ends in an exception that carries the driver's log. After
 * construction a program only needs Use before its uniforms are set, since the setters act on
 * whichever program is current.
 */
#include "platform/render/gl/Program.h"

#include <fstream>
#include <stdexcept>

#include "platform/core/Build.h"

namespace korvo::gl {
namespace {

/// In the order of TextureUnit.
constexpr const char* kSamplers[] = {"uMap", "uSkin", "uGlowMap", "uShadowMap", "uNoise", "uDepth"};

/// A shader file, with its `#include "file"` lines replaced by those files.
std::string ReadSource(const std::string& file) {
  // A line counts only if it starts with exactly this text. Files are pasted at each mention,
  // without guards, so they must not include each other in a circle.
  constexpr std::string_view kInclude = "#include \"";
  std::string path = Build::DataFolder() + "/shaders/" + file;
  std::ifstream stream(path);
  if (!stream) throw std::runtime_error("Cannot read " + path);
  std::string source;
  for (std::string line; std::getline(stream, line);)
    source += line.starts_with(kInclude)
                  ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                  : line + '\n';
  return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& preamble, const std::string& file) {
  std::string source = preamble + ReadSource(file);
  const char* text = source.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  // This only marks the shader: GL keeps it while it is attached to the program.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(file + ": " + log);
}

}  // namespace

Program::Program(const std::string& name, const std::vector<std::string>& switches) {
  std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
  for (const std::string& definition : switches) preamble += "#define " + definition + '\n';
  // The version line must open the source, so the switches follow it. VARYING lets both stages
  // share one declaration, written by the first and read by the second.
  AttachShader(object, GL_VERTEX_SHADER, preamble + "#define VARYING out\n", name + ".vert");
  AttachShader(object, GL_FRAGMENT_SHADER, preamble + "#define VARYING in\n", name + ".frag");
  glLinkProgram(object);
  GLint linked = 0;
  glGetProgramiv(object, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(name + " shaders: " + log);
  }
  // glUniform1i writes to the program in use. Samplers that the switches removed have location -1,
  // which GL ignores.
  Use();
  int unit = 0;
  for (const char* sampler : kSamplers) glUniform1i(glGetUniformLocation(object, sampler), unit++);
}

GLint Program::Locate(const char* name) {
  // Literals are told apart by address; the same name from two places merely takes two entries.
  for (auto [known, location] : locations)
    if (known == name) return location;
  // A missing uniform is remembered as -1 too, so it is not looked up again.
  return locations.emplace_back(name, glGetUniformLocation(object, name)).second;
}

void DrawScreenTriangle() {
  // No vertex data is bound: the shader has to make the corners from the vertex number.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace korvo::gl
