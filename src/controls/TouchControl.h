// Marks the on-screen driving components, which are switched off while the binding screen is open.
#pragma once

namespace korvo {

class TouchControl {
 public:
  virtual ~TouchControl() = default;
};

}  // namespace korvo
