/*
 * Keeps the picture-wide settings in one file-level state that the Graphics functions read and
 * write, while a system owns the renderer. Making that system fills the state and lends it a plain
 * pointer to the renderer. Without a window the pointer stays null: settings, air and globals
 * still work, and calls that need the renderer return something empty or do nothing.
 */
#include "platform/render/Graphics.h"

#include <map>

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/Renderer.h"

namespace korvo {
namespace {

struct GraphicsState {
  GraphicsSettings settings;
  Atmosphere air;
  std::map<std::string, float> globals;
  Vec2 screenSize{EngineOptions().width, EngineOptions().height};
  gl::Renderer* renderer = nullptr;  ///< null without a window
};

GraphicsState state;

class RenderSystem : public System {
 public:
  explicit RenderSystem(const EngineOptions& options) {
    if (options.window) renderer = std::make_unique<gl::Renderer>(options.width, options.height);
    // Replaces the whole state, so settings, air and globals return to their defaults when a
    // system is made. Quality is chosen afterwards because SuggestedQuality reads the renderer
    // pointer stored here.
    state = {.screenSize = {options.width, options.height}, .renderer = renderer.get()};
    state.settings.quality = Graphics::SuggestedQuality();
  }
  // The body runs before the owning member is destroyed, so later calls find null instead of a
  // dead renderer.
  ~RenderSystem() override { state.renderer = nullptr; }

  void BeginFrame() override {
    if (renderer) state.screenSize = renderer->WindowSize();
  }

  void Draw() override {
    if (renderer)
      renderer->DrawFrame();
    else
      Camera::TakeDue();
  }

 private:
  std::unique_ptr<gl::Renderer> renderer;
};

}  // namespace

std::unique_ptr<System> MakeRenderSystem(const EngineOptions& options) {
  return std::make_unique<RenderSystem>(options);
}

namespace Graphics {

GraphicsSettings& Settings() { return state.settings; }
Atmosphere& Air() { return state.air; }
Vec2 ScreenSize() { return state.screenSize; }

int SuggestedQuality() { return state.renderer && !state.renderer->IsSoftware() ? 2 : 1; }

void SetGlobal(const std::string& name, float value) { state.globals[name] = value; }

float Global(const std::string& name) {
  auto found = state.globals.find(name);
  return found == state.globals.end() ? 0 : found->second;
}

std::optional<Picture> Capture(int scale) {
  if (!state.renderer) return std::nullopt;
  return state.renderer->Capture(scale);
}

std::optional<Picture> Photograph(const Camera& camera, int width, int height) {
  if (!state.renderer) return std::nullopt;
  return state.renderer->Photograph(camera, {width, height});
}

void SetWindowIcon(const Picture& picture) {
  if (state.renderer) state.renderer->SetIcon(picture);
}

FrameStats LastFrame() { return state.renderer ? state.renderer->LastFrame() : FrameStats(); }

}  // namespace Graphics
}  // namespace korvo
