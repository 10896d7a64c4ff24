/*
 * Opens an SDL window with an OpenGL ES context, shows finished frames in it and holds the frame
 * rate down. The constructor either completes or cleans up through Close and throws; the
 * destructor uses the same Close, which therefore copes with a missing window or context.
 */
#include "platform/render/gl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/render/gl/GlObject.h"

namespace korvo::gl {
namespace {

constexpr int kMinWidth = 1024, kMinHeight = 600;

bool OpenDisplay() {
  // Left to search, SDL would print complaints of its own and fall back on a driver that shows nothing.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
    return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  std::string_view driver = SDL_GetCurrentVideoDriver();
  // These two can still be asked for through SDL_VIDEODRIVER, and they show nothing.
  return driver != "offscreen" && driver != "dummy";
}

}  // namespace

Window::Window(int width, int height) {
  // A constructor that throws gets no destructor call, so Close must run here. The reason is
  // already a string of its own by then, beyond the reach of later SDL errors.
  auto fail = [this](const std::string& reason) {
    Close();
    throw std::runtime_error(reason);
  };
  if (!OpenDisplay()) fail("There is no display to open a window on");

  // SDL reads these attributes when it creates the window and context, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the world is drawn off screen
  window = SDL_CreateWindow("Korvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (window) context = SDL_GL_CreateContext(window);
  // Without a window the context stays null as well, so one test covers both failures.
  if (!context) fail(std::string("Cannot open an OpenGL ES 3.0 window: ") + SDL_GetError());
  // A window asked for at 800 by 600 gets that as its minimum, not 1024 by 600.
  SDL_SetWindowMinimumSize(window, std::min(kMinWidth, width), std::min(kMinHeight, height));
}

Window::~Window() { Close(); }

void Window::Close() {
  GlObject::ForgetAll();
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  // At least 1, so that an aspect ratio taken from it does not divide by zero.
  return {std::max(width, 1), std::max(height, 1)};
}

bool Window::Minimised() const { return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED; }

void Window::Present(bool vsync) {
  // The optional starts empty and so differs from either value, which makes the first call set the
  // interval.
  if (appliedVsync != vsync) SDL_GL_SetSwapInterval(vsync);
  appliedVsync = vsync;
  SDL_GL_SwapWindow(window);
}

void Window::Pace(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  // A late frame is not made up for by hurrying the next ones.
  auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
  // At 50 frames per second the period is 20 ms. With the last frame due at 100, a call at 112
  // sleeps until 120, but one at 135 returns at once and the next is due at 155.
  nextFrameAt = std::max(nextFrameAt + period, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(nextFrameAt);
}

void Window::SetIcon(const Picture& picture) {
  if (picture.pixels.empty()) return;
  // SDL wants the top row first.
  Picture flipped(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) flipped.At(x, y) = picture.At(x, picture.height - 1 - y);
  // The surface borrows these pixels, so flipped must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      flipped.pixels.data(), picture.width, picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace korvo::gl
