/*
 * Ties each OpenGL name to the context it was made in, by a counter that ForgetAll raises.
 * Destructors only queue names, and Collect deletes them, so Collect must run on the thread that
 * holds the context.
 */
#include "platform/render/gl/GlObject.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace korvo::gl {
namespace {

// The lock lets destructors on other threads add names while Collect empties the list.
struct Released {
  std::mutex mutex;
  std::vector<std::pair<GlObject::Kind, GLuint>> objects;
};

std::atomic<int> currentContext = 0;

/// Only reached while a context lives, so static meshes and textures may be destroyed after it.
Released released;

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
  // A name from a closed context is dropped, since the next context may give the same number to
  // another object.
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
  // Without this the next call would delete the names again, perhaps after they had been reused.
  released.objects.clear();
}

void GlObject::ForgetAll() {
  std::lock_guard lock(released.mutex);
  released.objects.clear();
  // An object made under 0 is invalid once this reads 1, and its destructor then queues nothing.
  ++currentContext;
}

}  // namespace korvo::gl
