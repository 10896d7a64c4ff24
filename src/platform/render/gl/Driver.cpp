#include "platform/render/gl/Driver.h"

#include <epoxy/gl.h>

#include <string_view>

#include "platform/core/Log.h"

namespace korvo::gl {
namespace {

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

const Driver& Driver::Get() {
  static const Driver driver = AskDriver();
  return driver;
}

}  // namespace korvo::gl
