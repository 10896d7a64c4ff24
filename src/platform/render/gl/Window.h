// The game's window and its OpenGL ES 3.0 context. The input system reads its events.
#pragma once

#include <chrono>
#include <glm/vec2.hpp>
#include <optional>

#include "platform/render/Picture.h"

struct SDL_Window;

namespace korvo::gl {

class Window {
 public:
  /// Throws a one-line reason when there is no display or no suitable driver.
  Window(int width, int height);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Pixels; never zero.
  glm::ivec2 Size() const;
  bool Minimised() const;
  void Present(bool vsync);
  /// Sleeps as needed to be called at most this often; 0 for no limit.
  void Pace(int framesPerSecond);
  /// What the desktop shows for the window in its task bar and switcher.
  void SetIcon(const Picture& picture);

 private:
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::optional<bool> appliedVsync;
  std::chrono::steady_clock::time_point nextFrameAt;
};

}  // namespace korvo::gl
