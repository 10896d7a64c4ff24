/*
 * Gathers the labels and pointer areas that show on the screens by walking the same trees that
 * drawing uses. It also tells whether a label's text fits and can be displayed.
 */
#include "platform/ui/Inspect.h"

#include "platform/ui/Screens.h"
#include "platform/ui/Typesetting.h"

namespace korvo::ui {
namespace {

constexpr float kFaintest = 0.02f;

bool Shows(const Node& node) {
  // An axis of zero length means the object is scaled away to nothing.
  return node.alpha > kFaintest && node.place.right != Vec2() && node.place.up != Vec2();
}

}  // namespace

std::vector<Label*> VisibleLabels() {
  std::vector<Label*> labels;
  for (Canvas* canvas : Screens::InOrder())
    for (const Node& node : Screens::Look(*canvas).nodes)
      if (node.label && Shows(node) && node.label->color.a > kFaintest && !node.label->text.empty())
        labels.push_back(node.label);
  return labels;
}

std::vector<PointerArea*> VisibleControls() {
  std::vector<PointerArea*> controls;
  for (Canvas* canvas : Screens::InOrder()) {
    const ScreenTree tree = Screens::Look(*canvas);
    // An area carries the index of its node, where the alpha and placement are found.
    for (auto [node, area] : tree.areas)
      if (Shows(tree.nodes[node])) controls.push_back(area);
  }
  return controls;
}

bool IsClipped(const Label& label) {
  const SetText& set = label.SetIn(label.Owner().GetInParents<Rect>()->Size());
  // Text that fits still counts as clipped if a face lacks one of its characters.
  return set.clipped || std::ranges::any_of(set.pieces, [](const SetText::Piece& piece) {
           return !Typeface::Has(piece.glyph.face, piece.glyph.character);
         });
}

}  // namespace korvo::ui
