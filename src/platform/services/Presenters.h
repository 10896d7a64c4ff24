// The screens of the local services. The platform runs the services; the game's content draws them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvo {

class Object;

/// Each builds a root object, which the service keeps across scenes and destroys when it is done with it.
struct Presenters {
  static Presenters& Current();

  std::function<Object&()> banner;
  std::function<Object&(std::function<void()> close)> adCard;
  std::function<Object&(std::function<void()> close)> review;
  std::function<Object&(class FileBrowser&)> filePicker;
};

}  // namespace korvo
