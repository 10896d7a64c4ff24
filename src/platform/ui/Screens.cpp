/*
 * Keeps the registered canvases and lays each out once a frame, or again after it was marked
 * stale. Reading a canvas settles it first and then builds a fresh tree, because arranging the
 * areas may switch objects on or off after the layout was solved.
 */
#include "platform/ui/Screens.h"

namespace korvo::ui {
namespace {

std::vector<Ref<Canvas>> canvases;

}  // namespace

void Screens::Register(Canvas& canvas) {
  std::erase_if(canvases, [](const Ref<Canvas>& other) { return !other; });
  canvases.emplace_back(canvas);
}

std::vector<Canvas*> Screens::InOrder() {
  std::vector<Canvas*> live;
  for (Canvas* canvas : canvases)
    if (canvas && canvas->Live() && !canvas->Owner().Doomed()) live.push_back(canvas);
  // Canvases with an equal sortOrder stay in the order of registration.
  std::ranges::stable_sort(live, {}, &Canvas::sortOrder);
  return live;
}

void Screens::Settle(Canvas& canvas) {
  // The frame is stamped before the work, so a Settle reached from Arrange returns at once instead
  // of recursing.
  if (!canvas.Live() || std::exchange(canvas.laidOutAt, Time::FrameCount()) == Time::FrameCount()) return;
  ScreenTree tree(canvas.Owner());
  tree.SolveLayout();
  for (auto [node, area] : tree.areas) area->Arrange();
}

ScreenTree Screens::Look(Canvas& canvas) {
  Settle(canvas);
  ScreenTree tree(canvas.Owner());
  tree.Place();
  return tree;
}

void Screens::Unsettle() {
  for (Canvas* canvas : canvases)
    if (canvas) canvas->laidOutAt = -1;
}

void Screens::Refresh() {
  for (Canvas* canvas : InOrder()) AnnounceSizes(*canvas);
}

void Screens::AnnounceSizes(Canvas& canvas) {
  std::vector<Ref<Rect>> resized;
  for (const Node& node : Look(canvas).nodes)
    if (node.rect && std::exchange(node.rect->announcedSize, node.place.size) != node.place.size &&
        !node.rect->onResized.Empty())
      resized.emplace_back(node.rect);
  // Raised only after the walk, since a listener may destroy rectangles or change the tree that
  // was being read.
  for (const Ref<Rect>& rect : resized)
    if (rect) rect->onResized.Raise();
  if (!resized.empty()) canvas.laidOutAt = -1;
}

}  // namespace korvo::ui
