/*
 * Moves one focus among the controls of the screens and presses the focused control. Keyboard and
 * controller input both end in Step or Submit, which first drop a focus that can no longer be
 * used. Step offers the direction to the focused control; if that declines, it ranks the visible
 * controls by cost and takes the cheapest one that a click could reach. The focus is a single
 * file-wide reference, also set through Focus::Set, which starts and ends text editing along the
 * way.
 */
#include "platform/ui/Navigation.h"

#include "platform/input/Controller.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/ScreenTree.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"

namespace korvo::ui {
namespace {

struct Arrow {
  std::string_view key, button;
  Vec2 direction;
};
const Arrow kArrows[] = {{"LeftArrow", "dpad/left", {-1, 0}},
                         {"RightArrow", "dpad/right", {1, 0}},
                         {"DownArrow", "dpad/down", {0, -1}},
                         {"UpArrow", "dpad/up", {0, 1}}};

constexpr double kRepeatDelay = 0.4, kRepeatPeriod = 0.1;  ///< s
/// How much worse a step to the side is than one ahead.
constexpr float kSidewaysPenalty = 4;

Ref<Control> focused;
// One deadline serves all four directions.
double nextRepeatAt = 0;  ///< s of real time

Vec4 BoxOf(const Component& component) { return Placement::Of(component.Owner()).Box(); }
Vec2 CenterOf(Vec4 box) { return Vec2(box.x + box.z, box.y + box.w) / 2.f; }

ScrollView* ListAround(const Component& item) {
  // The search starts at the parent, so a ScrollView passed in finds the list around it and not
  // itself. IsExposed and Step climb nested lists this way.
  ScrollView* list = item.Owner().Parent() ? item.Owner().Parent()->GetInParents<ScrollView>() : nullptr;
  return list && list->content && item.Owner().IsUnder(list->content->Owner()) ? list : nullptr;
}

/// Whether a click could get to it, after scrolling if need be.
bool IsExposed(const Component& item) {
  Vec2 center = CenterOf(BoxOf(item));
  // An item scrolled out of its list's view cannot be hit itself, so the list answers for it.
  if (const ScrollView* list = ListAround(item))
    if (!Placement::Of(*list->content->Owner().Parent()).Contains(center)) return IsExposed(*list);
  const Object* hit = HitTest(center);
  return hit && hit->IsUnder(item.Owner());
}

bool IsCandidate(const Control& control) {
  const Canvas* canvas = control.Owner().GetInParents<Canvas>();
  return control.navigable && canvas && canvas->navigable && control.Usable();
}

/// Lower is better; nothing for a box that does not lie that way.
std::optional<float> CostOfStep(Vec4 from, Vec4 to, Vec2 direction) {
  // Axis indices: a step right gives ahead 0 and side 1. Boxes hold the low corner in x and y and
  // the high one in z and w, so [axis + 2] is the far edge on that axis.
  int ahead = direction.x == 0, side = 1 - ahead;
  float reach = (CenterOf(to) - CenterOf(from))[ahead] * direction[ahead];
  // Centres must be at least half the smaller box apart: for widths of 40 and 100 that is 20. This
  // also rules out boxes behind.
  if (reach < std::min(from[ahead + 2] - from[ahead], to[ahead + 2] - to[ahead]) / 2) return {};
  float sideGap = std::max({0.f, to[side] - from[side + 2], from[side] - to[side + 2]});
  // A box with its centre 100 ahead, a side gap of 30 and centres 80 apart sideways costs 100 +
  // 120 + 20 = 240. Boxes that overlap sideways have no gap to pay for.
  return reach + kSidewaysPenalty * sideGap +
         std::abs(CenterOf(to)[side] - CenterOf(from)[side]) / kSidewaysPenalty;
}

/// With nothing focused, the first control in reading order.
Control* NextControl(Vec2 direction) {
  std::vector<std::pair<float, Control*>> choices;
  for (PointerArea* area : VisibleControls()) {
    auto* control = dynamic_cast<Control*>(area);
    if (!control || control == focused || !IsCandidate(*control)) continue;
    Vec4 box = BoxOf(*control);
    // Without a focus a higher top edge wins first: lying 10 lower costs as much as lying 40
    // further right.
    std::optional<float> cost =
        focused ? CostOfStep(BoxOf(*focused), box, direction) : box.x - kSidewaysPenalty * box.w;
    if (cost) choices.emplace_back(*cost, control);
  }
  // Exposure takes a hit test, so it is checked in order of cost and only until one control
  // passes.
  std::ranges::stable_sort(choices, {}, &std::pair<float, Control*>::first);
  auto best = std::ranges::find_if(choices, [](const auto& choice) { return IsExposed(*choice.second); });
  return best == choices.end() ? nullptr : best->second;
}

void Step(Vec2 direction) {
  Navigation::DropStaleFocus();
  if (focused && focused->Nudge(direction)) return;
  Control* next = NextControl(direction);
  if (!next) return;
  // This ends any text editing, but the new focus is then assigned directly: Focus::Set(next)
  // would start editing each text field that the arrows merely pass through.
  Focus::Set(nullptr);
  focused = next;
  // Goes from the innermost list outward, so that a control in nested lists is revealed in each.
  for (ScrollView* list = ListAround(*next); list && next->Get<Rect>(); list = ListAround(*list))
    list->Reveal(*next->Get<Rect>());
}

void Submit() {
  Navigation::DropStaleFocus();
  if (!focused) return;
  // The target is fixed beforehand and tested before each send, because a listener may move the
  // focus or destroy the object.
  Ref<Object> target = focused->Owner();
  for (auto send : {SendDown, SendUp, SendTap})
    if (target) send(*target);
}

}  // namespace

Control* Focus::Current() { return focused; }

void Focus::Set(Control* control) {
  if (TextField* field = TextField::Active(); field && field != control) field->EndEditing();
  focused = control;
  if (auto* field = dynamic_cast<TextField*>(control)) field->BeginEditing();
}

void Navigation::PressKey(std::string_view key) {
  if (key == "Enter" || key == "NumpadEnter") Submit();
  for (const Arrow& arrow : kArrows)
    if (key == arrow.key) Step(arrow.direction);
}

void Navigation::ReadController() {
  const Controller* controller = Controller::Current();
  if (!controller) return;
  for (const Arrow& arrow : kArrows) {
    bool down = controller->Down(arrow.button);
    if (!down && !(controller->Held(arrow.button) && Time::RealNow() >= nextRepeatAt)) continue;
    // A button pressed at 10.0 s steps at once, then from 10.4 s and about every 0.1 s while held.
    nextRepeatAt = Time::RealNow() + (down ? kRepeatDelay : kRepeatPeriod);
    Step(arrow.direction);
  }
  if (controller->Down("buttonSouth")) Submit();
}

void Navigation::DropStaleFocus() {
  if (!focused) return;
  // A field being edited keeps the focus even when covered, but not once it is unusable.
  bool typing = focused.Get() == TextField::Active();
  if (!focused->Usable() || (!typing && !IsExposed(*focused))) Focus::Set(nullptr);
}

}  // namespace korvo::ui
