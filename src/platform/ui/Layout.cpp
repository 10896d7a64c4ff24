/*
 * Gives rectangles their sizes and places from the stacks, grids and content fits in a screen
 * tree. Along one axis, wishes are first gathered from the leaves up, then sizes are settled from
 * the root down, and containers write straight into the rectangles of their members. Width is
 * solved completely before height, because the height of wrapped text and the rows of a grid
 * depend on the final width. The tree lists parents before their children, and both walks rely on
 * that order.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/ScreenTree.h"

namespace korvo::ui {
namespace {

constexpr int kX = 0, kY = 1;

/// What an object asks for along one axis.
struct Wish {
  float min = 0, preferred = 0, flexible = 0;

  void Raise(const Wish& other) {
    *this = {std::max(min, other.min), std::max(preferred, other.preferred),
             std::max(flexible, other.flexible)};
  }
};

float Before(const Padding& padding, int axis) { return axis == kX ? padding.left : padding.top; }
float Around(const Padding& padding, int axis) {
  return axis == kX ? padding.left + padding.right : padding.top + padding.bottom;
}
// Three cells of 10 with a spacing of 2 take 3 * 12 - 2 = 34: the last cell has no gap after it.
float Span(int count, float cell, float spacing) {
  return count > 0 ? count * (cell + spacing) - spacing : 0;
}

/// Solves one axis at a time: wishes rise from the leaves, then sizes come down from the root.
class Solver {
 public:
  explicit Solver(std::vector<Node>& nodes) : nodes(nodes), wishes(nodes.size()), sizes(nodes.size()) {}

  void Solve(int newAxis) {
    axis = newAxis;
    // Backwards, so the wishes of the members are ready when their container adds them up.
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i)
      wishes[i] = IsAsked(nodes[i]) ? WishOf(i) : Wish{};
    // Forwards, so a parent has its size, and has placed its members, before they settle.
    for (int i = 0; i < std::ssize(nodes); ++i) {
      Settle(i);
      if (nodes[i].stack) nodes[i].stack->direction == Along() ? SpreadAlong(i) : SpreadAcross(i);
      if (nodes[i].grid) FillGrid(i);
    }
  }

 private:
  Stack::Direction Along() const { return axis == kX ? Stack::Direction::Row : Stack::Direction::Column; }
  bool Controls(const Stack& stack) const { return axis == kX ? stack.controlWidth : stack.controlHeight; }
  // Wishes are read for fits, stacks and members of stacks; skipping the rest saves measuring
  // their text.
  bool IsAsked(const Node& node) const {
    return node.fit || node.stack || (node.parent >= 0 && nodes[node.parent].stack);
  }

  std::vector<int> Members(int parent) const {
    std::vector<int> members;
    // Jumping to the end of a member's subtree skips its descendants, so just direct children are
    // collected.
    for (int i = parent + 1; i < nodes[parent].end; i = nodes[i].end)
      if (nodes[i].rect && !(nodes[i].hints && nodes[i].hints->ignoreLayout)) members.push_back(i);
    return members;
  }

  Wish WishOf(int index) const {
    const Node& node = nodes[index];
    Wish wish;
    if (node.stack) {
      wish = StackWish(index);
    } else if (node.grid) {
      wish = GridWish(index);
    } else if (node.label) {
      // While height is solved, x already holds the settled width, so the text is measured as it
      // will wrap.
      wish.preferred = node.label->PreferredSize(axis == kX ? 0 : sizes[index].x)[axis];
    } else if (node.image && node.image->sprite && node.image->sprite->border == Vec4()) {
      wish.preferred = node.image->sprite->Size()[axis];
    }
    // Negative hints leave the content's wish alone, while 0 is a real request.
    if (const LayoutHints* hints = node.hints) {
      if (hints->min[axis] >= 0) wish.min = hints->min[axis];
      if (hints->preferred[axis] >= 0) wish.preferred = hints->preferred[axis];
      if (hints->flexible[axis] >= 0) wish.flexible = hints->flexible[axis];
    }
    wish.preferred = std::max(wish.preferred, wish.min);
    return wish;
  }

  Wish WishIn(const Stack& stack, int member) const {
    float own = nodes[member].rect->size[axis];
    // A stack that does not control this axis takes the member's present size as fixed, neither
    // shrinking nor growing it.
    Wish wish = Controls(stack) ? wishes[member] : Wish{own, own, 0};
    if (axis == kX ? stack.expandWidth : stack.expandHeight) wish.flexible = std::max(wish.flexible, 1.f);
    return wish;
  }

  Wish StackWish(int index) const {
    const Stack& stack = *nodes[index].stack;
    const std::vector<int> members = Members(index);
    Wish total;
    float fixed = Around(stack.padding, axis);
    for (int member : members) {
      Wish wish = WishIn(stack, member);
      // Across the stack members lie side by side, so the largest wish counts; along it they add
      // up.
      if (stack.direction != Along()) {
        total.Raise(wish);
        continue;
      }
      total = {total.min + wish.min, total.preferred + wish.preferred, total.flexible + wish.flexible};
      if (member != members.front()) fixed += stack.spacing;
    }
    return {total.min + fixed, total.preferred + fixed, total.flexible};
  }

  int Columns(int index) const {
    const Grid& grid = *nodes[index].grid;
    if (grid.columns > 0) return grid.columns;
    // The last cell needs no gap, so one spacing is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3 columns. The 0.01 keeps rounding from losing the third.
    float room = sizes[index].x - Around(grid.padding, kX) + grid.spacing.x + 0.01f;
    return std::max(1, TruncateToInt(room / (grid.cellSize.x + grid.spacing.x)));
  }

  Wish GridWish(int index) const {
    const Grid& grid = *nodes[index].grid;
    int count = static_cast<int>(Members(index).size());
    auto room = [&](int cells) {
      return Around(grid.padding, axis) + Span(cells, grid.cellSize[axis], grid.spacing[axis]);
    };
    // With free columns the grid can narrow to a single one but would like its members in one row.
    if (axis == kX)
      return grid.columns > 0 ? Wish{room(grid.columns), room(grid.columns)} : Wish{room(1), room(count)};
    // Rounds up, so 7 members in 3 columns need 3 rows.
    float height = room((count + Columns(index) - 1) / Columns(index));
    return {height, height};
  }

  bool FitsContent(const Node& node) const {
    return node.rect && node.fit && (axis == kX ? node.fit->width : node.fit->height);
  }

  void Settle(int index) {
    Node& node = nodes[index];
    if (node.parent < 0) {
      // The root has no parent to measure against, so its size comes from its placement.
      sizes[index] = Placement::Of(*node.object).size;
      return;
    }
    // Adds the difference instead of assigning the wish, because with stretched anchors the size
    // is an addition to the span they cover.
    if (FitsContent(node))
      node.rect->size[axis] += wishes[index].preferred - SizeIn(sizes[node.parent], node.rect)[axis];
    sizes[index][axis] = SizeIn(sizes[node.parent], node.rect)[axis];
  }

  /// `start` is measured from the parent's left or top.
  void Put(int member, float start, float length) {
    Rect& rect = *nodes[member].rect;
    rect.anchorMin[axis] = rect.anchorMax[axis] = axis == kX ? 0 : 1;
    rect.size[axis] = length;
    rect.position[axis] = axis == kX ? start + length * rect.pivot.x : -start - length * (1 - rect.pivot.y);
  }

  void PutInCell(const Stack& stack, int member, float start, float cell) {
    float length = Controls(stack) ? cell : nodes[member].rect->size[axis];
    // A member that keeps its own length is aligned within the cell.
    Put(member, start + (cell - length) * AlignShares(stack.align)[axis], length);
  }

  // Room between the minimum and the preferred total is shared in proportion: two members of 50 to
  // 100 in a room of 150 get 75 each. Room beyond the preferred total goes by flexible share: 60
  // spare between shares of 1 and 2 adds 20 and 40.
  void SpreadAlong(int index) {
    const Stack& stack = *nodes[index].stack;
    const Wish total = StackWish(index);
    float spare = std::max(0.f, sizes[index][axis] - total.preferred);
    float comfort = InverseLerp(total.min, total.preferred, sizes[index][axis]);
    // Flexible members use up the spare room, so alignment has something to shift just when there
    // are none.
    float pen =
        Before(stack.padding, axis) + (total.flexible > 0 ? 0 : spare * AlignShares(stack.align)[axis]);
    for (int member : Members(index)) {
      Wish wish = WishIn(stack, member);
      float cell = Lerp(wish.min, wish.preferred, comfort) +
                   (total.flexible > 0 ? spare * wish.flexible / total.flexible : 0);
      PutInCell(stack, member, pen, cell);
      pen += cell + stack.spacing;
    }
  }

  void SpreadAcross(int index) {
    const Stack& stack = *nodes[index].stack;
    float room = sizes[index][axis] - Around(stack.padding, axis);
    for (int member : Members(index)) {
      Wish wish = WishIn(stack, member);
      // A flexible member fills the room and others stop at their preferred size, but the minimum
      // wins even when it overflows.
      float cell = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
      PutInCell(stack, member, Before(stack.padding, axis) + (room - cell) * AlignShares(stack.align)[axis],
                cell);
    }
  }

  void FillGrid(int index) {
    const Grid& grid = *nodes[index].grid;
    const std::vector<int> members = Members(index);
    const int count = static_cast<int>(members.size()), columns = Columns(index);
    // Fewer members than columns are aligned as the narrower block they form.
    int cells = axis == kX ? std::min(count, columns) : (count + columns - 1) / columns;
    float spare = sizes[index][axis] - Around(grid.padding, axis) -
                  Span(cells, grid.cellSize[axis], grid.spacing[axis]);
    float start = Before(grid.padding, axis) + spare * AlignShares(grid.align)[axis];
    // Fills row by row: in 3 columns, member 4 lands in column 1 of row 1, counting from 0.
    for (int i = 0; i < count; ++i)
      Put(members[i],
          start + (axis == kX ? i % columns : i / columns) * (grid.cellSize[axis] + grid.spacing[axis]),
          grid.cellSize[axis]);
  }

  std::vector<Node>& nodes;
  std::vector<Wish> wishes;
  std::vector<Vec2> sizes;
  int axis = kX;
};

}  // namespace

void ScreenTree::SolveLayout() {
  // One solver serves both passes, since the second reads the widths that the first left behind.
  Solver solver(nodes);
  solver.Solve(kX);
  solver.Solve(kY);
}

void LayOut(Object& object) {
  Canvas* canvas = object.GetInParents<Canvas>();
  // An object outside a canvas is laid out from the root of its hierarchy.
  ScreenTree(canvas ? canvas->Owner() : object.Root(), &object).SolveLayout();
}

}  // namespace korvo::ui
