#include "platform/render/gl/GlObject.h"

#include <atomic>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace korvo::gl {
namespace {

struct Released {
  std::mutex mutex;
  std::vector<std::pair<GlObject::Kind, GLuint>> objects;
};

std::atomic<int> currentContext = 0;

/// Only reached while a context lives, so static meshes and textures may be destroyed after it.
Released released;

Driver AskDriver() {
  Driver driver;
  std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  Log::Info("Drawing with {}, {}", name, reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"})
    if (name.find(software) != name.npos) driver.software = true;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver.maxSize);
  // Software drivers offer it too, at many times the cost of the whole frame.
  if (!driver.software && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &driver.maxAnisotropy);
  return driver;
}

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind), context(currentContext) {
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id);
      break;
    case Kind::Texture:
      glGenTextures(1, &id);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case Kind::Program:
      id = glCreateProgram();
      break;
  }
}

GlObject::~GlObject() {
  if (!Valid()) return;
  std::lock_guard lock(released.mutex);
  released.objects.emplace_back(kind, id);
}

bool GlObject::Valid() const { return context == currentContext; }

void GlObject::Collect() {
  std::lock_guard lock(released.mutex);
  for (auto [kind, id] : released.objects) switch (kind) {
      case Kind::Buffer:
        glDeleteBuffers(1, &id);
        break;
      case Kind::VertexArray:
        glDeleteVertexArrays(1, &id);
        break;
      case Kind::Texture:
        glDeleteTextures(1, &id);
        break;
      case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &id);
        break;
      case Kind::Framebuffer:
        glDeleteFramebuffers(1, &id);
        break;
      case Kind::Program:
        glDeleteProgram(id);
        break;
    }
  released.objects.clear();
}

void GlObject::ForgetAll() {
  std::lock_guard lock(released.mutex);
  released.objects.clear();
  ++currentContext;
}

const Driver& Driver::Get() {
  static const Driver driver = AskDriver();
  return driver;
}

}  // namespace korvo::gl
