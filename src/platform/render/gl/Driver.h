// What the OpenGL driver of the window can do, asked once.
#pragma once

namespace korvo::gl {

struct Driver {
  bool software = false;
  int maxSize = 0;  ///< pixels, of a texture or a picture drawn
  float maxAnisotropy = 1;

  /// Needs a context the first time.
  static const Driver& Get();
};

}  // namespace korvo::gl
