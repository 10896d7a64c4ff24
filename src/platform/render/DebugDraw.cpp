#include "platform/render/DebugDraw.h"

#include "platform/render/WorldGraphics.h"
#include "platform/scene/Object.h"

namespace korvo::DebugDraw {
namespace {

constexpr float kWidth = 0.06f;  ///< m

/// Keeps the lines, and puts away those whose time is up; they are used again rather than made anew. Their
/// time is real time: whoever draws them goes on drawing while the game is paused, as when the probes are
/// switched on in the pause menu, and lines that waited for game time would pile up frame after frame.
class Lines : public Component {
 public:
  void Add(std::vector<Vec3> points, Color color, float seconds) {
    auto spare = std::ranges::find_if(shown, [](const Shown& line) { return !line.renderer->Enabled(); });
    if (spare == shown.end())
      spare = shown.insert(shown.end(), {&Owner().AddChild("Line").Add<LineRenderer>(), 0});
    spare->renderer->width = kWidth;
    spare->renderer->color = color;
    spare->renderer->SetPoints(std::move(points));
    spare->renderer->SetEnabled(true);
    spare->until = Time::RealNow() + seconds;
  }

  int Showing() const {
    return static_cast<int>(
        std::ranges::count_if(shown, [](const Shown& line) { return line.renderer->Enabled(); }));
  }

 protected:
  void OnLateFrame() override {
    for (Shown& line : shown)
      if (line.renderer->Enabled() && Time::RealNow() > line.until) line.renderer->SetEnabled(false);
  }

 private:
  struct Shown {
    LineRenderer* renderer;
    double until;
  };
  std::vector<Shown> shown;
};

Ref<Lines> lines;

Lines& TheLines() {
  if (!lines) lines = Object::Create("Debug lines").Add<Lines>();
  return *lines;
}

}  // namespace

void Line(Vec3 from, Vec3 to, Color color, float seconds) { TheLines().Add({from, to}, color, seconds); }

void Box(Vec3 center, Vec3 halfSize, Quat rotation, Color color, float seconds) {
  auto corner = [&](float x, float y, float z) { return center + rotation * (halfSize * Vec3(x, y, z)); };
  // Two rings joined by four posts: a line may not turn back on itself.
  for (float y : {-1.f, 1.f})
    TheLines().Add(
        {corner(-1, y, -1), corner(1, y, -1), corner(1, y, 1), corner(-1, y, 1), corner(-1, y, -1)}, color,
        seconds);
  for (auto [x, z] : {std::pair(-1.f, -1.f), {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
    Line(corner(x, -1, z), corner(x, 1, z), color, seconds);
}

int Showing() { return lines ? lines->Showing() : 0; }

}  // namespace korvo::DebugDraw
