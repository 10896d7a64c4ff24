/*
 * Scrolls by changing the content's position and reads the state back from the actual rectangles,
 * so there is no stored offset to go stale. Wheel, SetProgress and Reveal share one clamped move
 * that also stops a glide. Dragging gathers distance, from which OnFrame derives the speed that
 * carries on after release. Arrange runs with the layout, pulls back content that has shrunk and
 * sets the thumb.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/ScreenTree.h"

namespace korvo::ui {
namespace {

constexpr float kGlideDecay = 4;         ///< 1/s
constexpr float kSpringRate = 14;        ///< 1/s
constexpr float kVelocityResponse = 15;  ///< 1/s
constexpr float kRestSpeed = 8;          ///< units/s
constexpr float kPullResistance = 0.35f;
constexpr float kRevealMargin = 16;  ///< units
constexpr float kShortestThumb = 0.08f;

/// A rectangle's left, top, right and bottom, from the top left of the view and counting downwards.
Vec4 EdgesIn(const Placement& view, const Object& object) {
  Vec4 box = Placement::Of(object).Box();
  Vec2 low = view.ToLocal({box.x, box.y}) - view.LowerLeft(),
       high = view.ToLocal({box.z, box.w}) - view.LowerLeft();
  // Flips y: an edge 280 above the bottom of a view 300 high is 20 below its top.
  return {low.x, view.size.y - high.y, high.x, view.size.y - low.y};
}

Placement ViewOf(const Rect& content) {
  content.Size();  // settles the layout
  return Placement::Of(*content.Owner().Parent());
}

}  // namespace

ScrollView::ScrollView() {
  onBeginDrag.Bind(*this, [this](const PointerEvent&) { dragging = true; });
  onDrag.Bind(*this, &ScrollView::Drag);
  onEndDrag.Bind(*this, [this](const PointerEvent&) {
    dragging = false;
    // Keeps OnFrame running even without speed, and stops Arrange from snapping the content back
    // at once.
    springing = elastic;
  });
  onWheel.Bind(*this, [this](const PointerEvent& event) {
    MoveWithinEnds((vertical ? Vec2(0, 1) : Vec2(1, 0)) * -event.wheel * wheelStep);
  });
}

float ScrollView::Progress() const {
  Travel travel = Measure();
  return InverseLerp(0, travel.range[vertical], travel.offset[vertical]);
}

void ScrollView::SetProgress(float progress) {
  if (content) LayOut(content->Owner());  // rows may just have been added
  Travel travel = Measure();
  Vec2 distance;
  distance[vertical] = travel.range[vertical] * progress - travel.offset[vertical];
  MoveWithinEnds(distance);
}

void ScrollView::Reveal(const Rect& item) {
  if (!content) return;
  LayOut(content->Owner());
  Placement view = ViewOf(*content);
  Vec4 edges = EdgesIn(view, item.Owner());
  // An item from 350 to 400 in a view of 300 needs 400 + 16 - 300 = 116. For an item too tall to
  // fit, the smaller distance to its start wins, and one above the view gives a negative distance.
  Vec2 beyondEnd = glm::max(Vec2(edges.z, edges.w) + kRevealMargin - view.size, 0.f);
  MoveWithinEnds(glm::min(beyondEnd, Vec2(edges) - kRevealMargin));
}

ScrollView::Travel ScrollView::Measure() const {
  if (!content) return {};
  Placement view = ViewOf(*content);
  Vec4 edges = EdgesIn(view, content->Owner());
  Vec2 axes(horizontal, vertical);
  // Content 1000 long in a view of 300 has a range of 700. An axis that is switched off stays at
  // zero.
  return {-Vec2(edges) * axes, glm::max(Vec2(edges.z, edges.w) - Vec2(edges) - view.size, 0.f) * axes};
}

void ScrollView::Move(Vec2 distance) {
  // Scrolling right moves the content left, while scrolling down moves it up, which is positive y.
  if (content) content->position += distance * Vec2(-horizontal, vertical);
}

void ScrollView::MoveWithinEnds(Vec2 distance) {
  Travel travel = Measure();
  Move(glm::clamp(travel.offset + distance, Vec2(), travel.range) - travel.offset);
  velocity = {};
}

void ScrollView::Drag(const PointerEvent& event) {
  if (!content) return;
  Placement view = ViewOf(*content);
  Vec2 distance = (view.ToLocal(event.position) - view.ToLocal(event.position - event.delta)) * Vec2(-1, 1);
  dragged += distance;
  Move(Length(Measure().Overshoot()) > 1 ? distance * kPullResistance : distance);
  if (!elastic) Move(-Measure().Overshoot());
}

void ScrollView::OnFrame() {
  float dt = Time::RealDelta();
  if (dragging) {
    // Blends 25% towards the new speed at 60 frames a second. A pointer held still adds zeros, so
    // a release after a pause hardly glides.
    if (dt > 0) velocity = Lerp(velocity, std::exchange(dragged, {}) / dt, kVelocityResponse * dt);
    return;
  }
  if (velocity == Vec2() && !springing) return;
  Move(velocity * dt);
  velocity *= std::exp(-kGlideDecay * dt);
  Vec2 overshoot = Measure().Overshoot();
  springing = elastic && Length(overshoot) > 1;
  if (Length(velocity) < kRestSpeed || Length(overshoot) > 1) velocity = {};
  // The spring closes about 23% of the gap per frame at 60 frames a second. Without it, any
  // overshoot goes at once.
  Move(-overshoot * (springing ? Clamp01(kSpringRate * dt) : 1));
}

void ScrollView::Arrange() {
  Travel travel = Measure();
  if (!dragging && !springing && Length(travel.Overshoot()) > 0.01f) Move(-travel.Overshoot());
  if (!thumb || !content) return;
  float length = std::max(content->Size()[vertical], 1.f);
  // Content of 1000 with a range of 700 gives a thumb of 0.3. Anchors count upwards, so vertical
  // progress 0 puts it between 0.7 and 1.
  float share = std::max(kShortestThumb, 1 - travel.range[vertical] / length);
  float start = (1 - share) * (vertical ? 1 - Progress() : Progress());
  thumb->anchorMin[vertical] = start;
  thumb->anchorMax[vertical] = start + share;
  thumb->Owner().SetActive(travel.range[vertical] > 1);
}

}  // namespace korvo::ui
