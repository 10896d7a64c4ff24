/*
 * Turns mouse and touch input into events on the PointerArea components of screen objects. Route
 * hands input to a Tracker kept for each pointer, which moves before it presses or releases, so
 * targets are chosen from what lies under the new position. A hit test finds the front object, and
 * the nearest ancestor that listens becomes the target. A press fixes its own target and that of a
 * drag, and later moves and the release work on those. SendDown, SendUp and SendTap go round the
 * trackers and raise events on a given object directly.
 */
#include "platform/ui/Pointer.h"

#include <map>

#include "platform/ui/Controls.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Screens.h"

namespace korvo::ui {
namespace {

using Kind = InputEvent::Kind;
using Channel = Event<const PointerEvent&> PointerArea::*;

/// A press that has wandered this far is a drag and no longer a tap.
constexpr float kDragThreshold = 8;  ///< window pixels

/// Ends of things (up, exit, end of drag) reach every area, so nothing stays pressed once switched off.
enum class Audience { Usable, Live, All };

// Returns a list of references taken before any listener runs, so listeners may add or remove
// components while Send goes through it. A null object gives an empty list.
std::vector<Ref<PointerArea>> AreasOn(const Object* object) {
  std::vector<Ref<PointerArea>> areas;
  if (object)
    for (Component* component : object->Components())
      if (auto* area = dynamic_cast<PointerArea*>(component)) areas.emplace_back(area);
  return areas;
}

void Send(const Object* object, Channel channel, const PointerEvent& event, Audience audience) {
  for (const Ref<PointerArea>& area : AreasOn(object))
    if (area && (audience == Audience::All || (audience == Audience::Live ? area->Live() : area->Usable())))
      ((*area).*channel).Raise(event);
}

// Asks for Live and not Usable: a disabled control that listens still ends the climb, and Send
// then withholds the press from it. The press therefore does not fall through to an ancestor.
Object* NearestListener(Object* object, std::initializer_list<Channel> channels) {
  for (; object; object = object->Parent())
    for (PointerArea* area : AreasOn(object))
      for (Channel channel : channels)
        if (area->Live() && !(area->*channel).Empty()) return object;
  return nullptr;
}

class Tracker {
 public:
  explicit Tracker(int pointer) : event{.pointer = pointer} {}

  bool OverScreen() const { return under && under->Active(); }

  void Hover() { SetUnder(HitTest(event.position)); }
  void Leave() { SetUnder(nullptr); }

  void Move(Vec2 position) {
    // The exchange stores the new position and yields the old one: from x 100 to x 130 the delta
    // is 30.
    event.delta = position - std::exchange(event.position, position);
    Hover();
    if (dragTarget && event.delta != Vec2()) Drag();
  }

  void Press() {
    // A press that arrives before the last one was released ends that one first, without a tap.
    Release(false);
    event.pressPosition = event.position;
    event.delta = {};
    // The two targets are sought separately: on a button in a list, the button may take the press
    // and the list the drag.
    pressed = PointerRouter::PressTarget(under);
    dragTarget =
        NearestListener(under, {&PointerArea::onBeginDrag, &PointerArea::onDrag, &PointerArea::onEndDrag});
    mayTap = true;
    // A click never leaves a control armed for the keyboard; only a text field keeps it.
    if (Control* focused = Focus::Current(); focused && &focused->Owner() != pressed) Focus::Set(nullptr);
    // Sent last, so that a listener that sets the focus keeps it.
    Send(pressed, &PointerArea::onDown, event, Audience::Usable);
  }

  void Release(bool allowTap) {
    Ref<Object> released = std::exchange(pressed, nullptr), dropped = std::exchange(dragTarget, nullptr);
    // The pointer must still be over the same press target. Sliding onto another part of one
    // button keeps the tap; sliding off it loses the tap.
    bool tapped = allowTap && mayTap && released == PointerRouter::PressTarget(under);
    Send(released, &PointerArea::onUp, event, Audience::All);
    if (tapped) Send(released, &PointerArea::onTap, event, Audience::Usable);
    if (std::exchange(dragging, false)) Send(dropped, &PointerArea::onEndDrag, event, Audience::All);
  }

  void Turn(float notches) const {
    // Works on a copy, so the wheel value does not linger in later events.
    PointerEvent turned = event;
    turned.wheel = notches;
    Send(NearestListener(under, {&PointerArea::onWheel}), &PointerArea::onWheel, turned, Audience::Usable);
  }

 private:
  void Drag() {
    bool far = Distance(event.position, event.pressPosition) > kDragThreshold;
    // Once lost, the tap stays lost, even if the pointer returns to where it was pressed. Exactly
    // 8 pixels still counts as near.
    mayTap &= !far;
    if (!dragging) {
      // A drag that belongs to an ancestor, as on a button in a list, takes the press away.
      if (pressed && pressed != dragTarget) {
        if (!far) return;
        Send(std::exchange(pressed, nullptr), &PointerArea::onUp, event, Audience::All);
      }
      // When press and drag share an object, or nothing is pressed, the first movement gets here:
      // 5 pixels start a drag and still leave a tap possible.
      dragging = true;
      Send(dragTarget, &PointerArea::onBeginDrag, event, Audience::Usable);
    }
    Send(dragTarget, &PointerArea::onDrag, event, Audience::Usable);
  }

  void SetUnder(Object* hit) {
    under = hit;
    Object* target = NearestListener(hit, {&PointerArea::onEnter, &PointerArea::onExit});
    // Moving between children of one listener changes nothing for it, so no exit or enter is sent.
    if (target == entered) return;
    Send(std::exchange(entered, target), &PointerArea::onExit, event, Audience::All);
    Send(entered, &PointerArea::onEnter, event, Audience::Live);
  }

  PointerEvent event;
  Ref<Object> under, entered, pressed, dragTarget;
  bool dragging = false, mayTap = false;
};

std::map<int, Tracker> trackers;

Tracker& TrackerOf(int pointer) { return trackers.try_emplace(pointer, pointer).first->second; }

void RouteMouse(const InputEvent& event) {
  Tracker& mouse = TrackerOf(kMouse);
  mouse.Move(event.position);
  // Any mouse event updates the hover, but only the left button presses.
  if (event.index != static_cast<int>(MouseButton::Left)) return;
  if (event.kind == Kind::MouseDown) mouse.Press();
  if (event.kind == Kind::MouseUp) mouse.Release(true);
}

void RouteFinger(const InputEvent& event) {
  Tracker& finger = TrackerOf(event.index);
  finger.Move(event.position);
  if (event.kind == Kind::TouchDown) finger.Press();
  if (event.kind != Kind::TouchUp) return;
  // The order matters: the tap check needs what is under the finger, Leave then sends the exit,
  // and erasing lets the next touch with this index start afresh.
  finger.Release(true);
  finger.Leave();
  trackers.erase(event.index);
}

// The clip is tested apart from the node's own shape, so a part that is cut off takes no hits.
bool Takes(const Node& node, Vec2 point) {
  return node.Shown() && node.Shown()->pointerTarget && node.blocksPointer && point.x >= node.clip.x &&
         point.y >= node.clip.y && point.x <= node.clip.z && point.y <= node.clip.w &&
         node.place.Contains(point);
}

void Pretend(Object& target, Channel channel) {
  const Rect* rect = target.Get<Rect>();
  Vec2 center = rect ? rect->ScreenCenter() : Vec2();
  Send(&target, channel, {kPretendPointer, center, {}, center}, Audience::All);
}

}  // namespace

void PointerRouter::Route(const InputEvent& event) {
  if (event.kind == Kind::MouseMove || event.kind == Kind::MouseDown || event.kind == Kind::MouseUp)
    RouteMouse(event);
  if (event.kind == Kind::TouchMove || event.kind == Kind::TouchDown || event.kind == Kind::TouchUp)
    RouteFinger(event);
  if (event.kind == Kind::Wheel) {
    // A wheel event carries notches in position.y and no place, so the target comes from the
    // mouse's last known position.
    RefreshHover();
    TrackerOf(kMouse).Turn(event.position.y);
  }
}

void PointerRouter::RefreshHover() {
  // Without this check a tracker would be created and hover at the origin before the mouse has
  // reported a position.
  if (trackers.contains(kMouse)) TrackerOf(kMouse).Hover();
}

void PointerRouter::Reset() { trackers.clear(); }

Object* PointerRouter::PressTarget(Object* hit) {
  return NearestListener(hit, {&PointerArea::onDown, &PointerArea::onUp, &PointerArea::onTap});
}

Object* HitTest(Vec2 screenPoint) {
  const std::vector<Canvas*> canvases = Screens::InOrder();
  // Canvases and nodes are both walked from last to first, so the first match is the topmost.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const ScreenTree tree = Screens::Look(**canvas);
    for (auto node = tree.nodes.rbegin(); node != tree.nodes.rend(); ++node)
      if (Takes(*node, screenPoint)) return node->object;
  }
  return nullptr;
}

bool PointerOverScreen(int pointer) { return trackers.contains(pointer) && TrackerOf(pointer).OverScreen(); }

void SendDown(Object& target) { Pretend(target, &PointerArea::onDown); }
void SendUp(Object& target) { Pretend(target, &PointerArea::onUp); }
void SendTap(Object& target) { Pretend(target, &PointerArea::onTap); }

}  // namespace korvo::ui
