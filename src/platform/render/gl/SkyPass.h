// The sky: gradient, sun, moon, stars and clouds, drawn wherever the world has left a gap.
#pragma once

#include <map>

#include "platform/render/gl/View.h"

namespace korvo::gl {

class SkyPass {
 public:
  void Draw(const View& view);

 private:
  std::map<std::vector<std::string>, Program> programs;
};

}  // namespace korvo::gl
