/*
 * Flattens a screen's objects into a list and works out where each lies in the window. Gather
 * walks depth first, so a parent comes before its descendants. Place relies on that order to hand
 * position, clip, alpha and pointer blocking down in a single pass. The same placement sums serve
 * a lone object, by climbing to its nearest canvas.
 */
#include "platform/ui/ScreenTree.h"

#include <unordered_map>

#include "platform/render/Graphics.h"

namespace korvo::ui {
namespace {

// After None, the order must match the type list in RoleOf, since FirstMatch casts a position
// straight to a Role. A Label fails three casts and matches the fourth, which gives 4.
enum class Role { None, Canvas, Rect, Image, Label, Stack, Grid, Fit, Hints, Group, Mask, Area };

template <class... Types>
Role FirstMatch(Component& component) {
  int position = 0;
  bool found = ((++position, dynamic_cast<Types*>(&component) != nullptr) || ...);
  return found ? static_cast<Role>(position) : Role::None;
}

/// Remembered by type, since a chain of casts for every component of every frame adds up.
Role RoleOf(Component& component) {
  static std::unordered_map<const std::type_info*, Role> known;
  auto [entry, added] = known.try_emplace(&typeid(component));
  if (added)
    entry->second = FirstMatch<Canvas, Rect, Image, Label, Stack, Grid, FitContent, LayoutHints, Group, Mask,
                               PointerArea>(component);
  return entry->second;
}

// Canvas and Area have no slot here. Of two components with the same role, the later one stays.
void Note(Node& node, Role role, Component* component) {
  auto as = [component]<class T>(Role wanted, Role actual, T*& slot) {
    if (wanted == actual) slot = static_cast<T*>(component);
  };
  as(Role::Rect, role, node.rect);
  as(Role::Image, role, node.image);
  as(Role::Label, role, node.label);
  as(Role::Stack, role, node.stack);
  as(Role::Grid, role, node.grid);
  as(Role::Fit, role, node.fit);
  as(Role::Hints, role, node.hints);
  as(Role::Group, role, node.group);
  as(Role::Mask, role, node.mask);
}

// At scale 2, a window of 1920 by 1080 is 960 by 540 units, with its origin at pixel (960, 540).
Placement WholeWindow(float scale) {
  Vec2 window = Graphics::ScreenSize();
  return {window / 2.f, {scale, 0}, {0, scale}, window / scale, Vec2(0.5f)};
}

Vec4 Overlap(Vec4 a, Vec4 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

}  // namespace

Placement Placement::Of(const Object& object) {
  if (const Canvas* canvas = object.Get<Canvas>()) return WholeWindow(canvas->Scale());
  return (object.Parent() ? Of(*object.Parent()) : WholeWindow(1)).Child(object, object.Get<Rect>());
}

Placement Placement::Child(const Object& object, const Rect* rect) const {
  if (!rect) return *this;
  // With anchors 0 and 1, pivot 0.5 and a parent 200 wide, the anchor is 100 from the left, and a
  // size of -20 leaves a width of 180.
  Vec2 anchor = glm::mix(rect->anchorMin, rect->anchorMax, rect->pivot);
  Vec3 x = object.LocalRotation() * kRight * object.LocalScale().x;
  Vec3 y = object.LocalRotation() * kUp * object.LocalScale().y;
  return {ToScreen(LowerLeft() + anchor * size + rect->position), right * x.x + up * x.y,
          right * y.x + up * y.y, SizeIn(size, rect), rect->pivot};
}

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
  Vec2 offset = screenPoint - origin;
  float area = right.x * up.y - right.y * up.x;
  if (area == 0) return LowerLeft() - 1.f;  // scaled to nothing, so every point is outside
  return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

bool Placement::Contains(Vec2 screenPoint) const {
  Vec2 point = ToLocal(screenPoint) - LowerLeft();
  return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

Vec4 Placement::Box() const {
  Vec2 center = ToScreen(LowerLeft() + size / 2.f);
  // Adding the absolute half extents also covers a turned rectangle: 100 by 100 at 45 degrees gets
  // a box about 141 wide.
  Vec2 reach = (glm::abs(right * size.x) + glm::abs(up * size.y)) / 2.f;
  return {center - reach, center + reach};
}

ScreenTree::ScreenTree(Object& root, const Object* also) { Gather(root, -1, also); }

void ScreenTree::Gather(Object& object, int parent, const Object* also) {
  const int index = static_cast<int>(nodes.size());
  const size_t areasBefore = areas.size();
  Node node{&object, parent};
  for (Component* component : object.Components()) {
    Role role = RoleOf(*component);
    // Tested before Enabled, so even a disabled nested canvas ends the branch. Areas already noted
    // for it are dropped, as its node is never added.
    if (role == Role::Canvas && parent >= 0) return areas.resize(areasBefore);
    if (!component->Enabled()) continue;
    if (role == Role::Area) areas.emplace_back(index, static_cast<PointerArea*>(component));
    Note(node, role, component);
  }
  nodes.push_back(node);
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    if (!child.Doomed() && (child.ActiveSelf() || (also && also->IsUnder(child)))) Gather(child, index, also);
  }
  // Indexed afresh, because the recursion may have moved the vector's storage.
  nodes[index].end = static_cast<int>(nodes.size());
}

void ScreenTree::Place() {
  for (Node& node : nodes) {
    if (node.parent < 0) {
      node.place = Placement::Of(*node.object);
      node.clip = {Vec2(), Graphics::ScreenSize()};
    } else {
      const Node& parent = nodes[node.parent];
      node.place = parent.place.Child(*node.object, node.rect);
      // A mask clips its descendants but not itself.
      node.clip = parent.mask ? Overlap(parent.clip, parent.place.Box()) : parent.clip;
      node.alpha = parent.alpha;
      node.blocksPointer = parent.blocksPointer;
    }
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once a group stops blocking the pointer,
    // no group below it can turn that back on.
    if (node.group) {
      node.alpha *= Clamp01(node.group->alpha);
      node.blocksPointer &= node.group->blocksPointer;
    }
  }
}

}  // namespace korvo::ui
