/*
 * Takes components through creation, enabling, starting, per-frame hooks and destruction. Adopt
 * receives a new component, and Refresh compares its flags with its switches and calls the hooks
 * still owed. Those that go live queue as newcomers until the next Run, which starts them and
 * enters them in the hook lists. Condemn only marks and queues; Sweep destroys later, so a hook
 * can condemn things while a list is being walked. The queues are shared by the whole class and
 * hold Refs, which turn null when their target goes.
 */
#include "platform/scene/Stage.h"

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"

namespace korvo {

struct Stage::HookList {
  struct Entry {
    Ref<Component> component;
    int order;
  };

  uint8_t bit;
  void (Component::*hook)();
  std::vector<Entry> entries, joining;
};

Stage::HookList Stage::stepList{Component::kStepHook, &Component::OnStep};
Stage::HookList Stage::frameList{Component::kFrameHook, &Component::OnFrame};
Stage::HookList Stage::lateList{Component::kLateHook, &Component::OnLateFrame};

namespace {

int buildDepth = 0;
std::optional<std::string> sceneBeingBuilt;
std::vector<Ref<Component>> heldBack, newcomers, condemnedComponents;
std::vector<Ref<Object>> condemnedObjects;

std::vector<Ref<Component>> AllComponents() {
  auto found = Object::FindAll<Component>();
  return {found.begin(), found.end()};
}

}  // namespace

std::vector<std::unique_ptr<Object>>& Stage::Roots() {
  static std::vector<std::unique_ptr<Object>> roots;
  return roots;
}

const std::string& Stage::SceneForNewRoots() { return sceneBeingBuilt ? *sceneBeingBuilt : Scenes::Active(); }

void Stage::Call(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& failure) {
    Log::Error("A component of \"{}\" failed: {}", component.Owner().name, failure.what());
  }
}

void Stage::Build(const std::function<void()>& build, std::optional<std::string> scene) {
  {
    struct Scope {
      std::optional<std::string> outerScene = sceneBeingBuilt;
      Scope() { ++buildDepth; }
      ~Scope() {
        --buildDepth;
        sceneBeingBuilt = outerScene;
      }
    } scope;
    if (scene) sceneBeingBuilt = std::move(scene);
    build();
  }
  if (buildDepth > 0) return;
  auto waking = std::exchange(heldBack, {});
  // All are released before any wakes, since the OnCreate of one may switch another, whose Refresh
  // would return early if it were still held.
  for (Component* component : waking)
    if (component) component->held = false;
  for (Component* component : waking)
    if (component) Refresh(*component);
}

void Stage::Adopt(Component& component) {
  component.held = buildDepth > 0;
  if (component.held)
    heldBack.emplace_back(component);
  else
    Refresh(component);
}

void Stage::Refresh(Component& component) {
  if (component.held) return;
  // Creation needs an active object but not an enabled component: a disabled one on an active
  // object gets OnCreate and nothing more until it is enabled.
  if (!component.created && component.owner->active) {
    component.created = true;
    Call(component, &Component::OnCreate);
  }
  bool live = component.created && component.enabled && component.owner->active;
  if (live == component.live) return;
  // Set before the hook, so a hook that leads back here finds the state settled and is not called
  // twice.
  component.live = live;
  if (live) newcomers.emplace_back(component);
  Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Stage::Propagate(Object& object, std::vector<Ref<Component>>& affected) {
  bool active = object.activeSelf && (!object.parent || object.parent->active);
  // An object whose own switch is off stays as it is when its parent changes, and its subtree
  // needs no visit.
  if (active == object.active) return;
  object.active = active;
  for (const auto& component : object.components) {
    if (!active) component->StopRoutines();
    affected.emplace_back(*component);
  }
  for (const auto& child : object.children) Propagate(*child, affected);
}

void Stage::Refresh(Object& object) {
  // Every switch is set before the first hook runs, so that hooks see the whole change.
  std::vector<Ref<Component>> affected;
  Propagate(object, affected);
  for (Component* component : affected)
    if (component) Refresh(*component);
}

void Stage::StartNewcomers() {
  // OnStart can bring further components to life; they are started in this same call, as another
  // batch.
  while (!newcomers.empty()) {
    std::vector<HookList::Entry> batch;
    for (Component* component : std::exchange(newcomers, {}))
      if (component) batch.push_back({component, component->Order()});
    std::ranges::stable_sort(batch, {}, &HookList::Entry::order);

    for (const HookList::Entry& entry : batch) {
      Component* component = entry.component;
      if (!component || !component->live || component->doomed || component->owner->doomed) continue;
      if (!std::exchange(component->started, true)) Call(*component, &Component::OnStart);
      // `listed` keeps one that was disabled and enabled again from entering twice: with hooks
      // 0b011 and listed 0b001, only the list with bit 0b010 takes it.
      for (HookList* list : {&stepList, &frameList, &lateList})
        if (component->hooks & ~component->listed & list->bit) list->joining.push_back(entry);
      component->listed |= component->hooks;
    }
  }
}

void Stage::Run(HookList& list) {
  StartNewcomers();
  if (!list.joining.empty()) {
    std::ranges::move(std::exchange(list.joining, {}), std::back_inserter(list.entries));
    std::ranges::stable_sort(list.entries, {}, &HookList::Entry::order);
  }
  for (const HookList::Entry& entry : list.entries) {
    Component* component = entry.component;
    if (component && component->live && !component->doomed && !component->owner->doomed)
      Call(*component, list.hook);
  }
  // Clearing the bit lets a component that is disabled now join again when it next goes live.
  std::erase_if(list.entries, [&](const HookList::Entry& entry) {
    Component* component = entry.component;
    if (component && component->live && component->hooks & list.bit) return false;
    if (component) component->listed &= ~list.bit;
    return true;
  });
}

void Stage::RunStep() { Run(stepList); }
void Stage::RunFrame() { Run(frameList); }
void Stage::RunLateFrame() { Run(lateList); }

void Stage::Condemn(Object& object) {
  if (object.doomed) return;
  // Each is listed by itself, so one that is moved out of the tree meanwhile still goes.
  object.doomed = true;
  condemnedObjects.emplace_back(object);
  for (const auto& child : object.children) Condemn(*child);
}

void Stage::Condemn(Component& component) {
  if (!std::exchange(component.doomed, true)) condemnedComponents.emplace_back(component);
}

// Hooks run in full passes before anything is freed, so OnDisable and OnDestroy can still reach
// the others that are dying. A component condemned both alone and with its object occurs twice,
// but the exchanged flags give it each hook once and its Ref is null the second time.
void Stage::Bury(const std::vector<Ref<Object>>& objects, std::vector<Ref<Component>> components) {
  std::vector<Ref<Object>> dying;
  std::function<void(Object&)> gather = [&](Object& object) {
    dying.emplace_back(object);
    object.active = false;
    for (const auto& component : object.components) components.emplace_back(*component);
    for (const auto& child : object.children) gather(*child);
  };
  // One under a doomed parent is gathered through that parent.
  for (Object* object : objects)
    if (object && !(object->parent && object->parent->doomed)) gather(*object);

  // Holding them makes Refresh ignore whatever the hooks below switch.
  for (Component* component : components)
    if (component) component->held = true;
  for (Component* component : components)
    if (component && std::exchange(component->live, false)) Call(*component, &Component::OnDisable);
  for (Component* component : components)
    if (component && std::exchange(component->created, false)) Call(*component, &Component::OnDestroy);

  for (Component* component : components) {
    if (!component) continue;
    component->Expire();
    auto& siblings = component->owner->components;
    auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
    // Taken out of the list before it is destroyed, so its destructor meets a list without a gap.
    std::unique_ptr<Component> last = std::move(*place);
    siblings.erase(place);
  }
  for (Object* object : dying) {
    // Parents come first in `dying`, and destroying one takes its children along.
    if (!object) continue;
    auto& siblings = object->Siblings();
    auto place = siblings.begin() + object->SiblingIndex();
    std::unique_ptr<Object> last = std::move(*place);
    siblings.erase(place);
  }
}

void Stage::Sweep() {
  // Hooks called by Bury may condemn more, which lands in the emptied queues and is buried in the
  // next round.
  while (!condemnedObjects.empty() || !condemnedComponents.empty())
    Bury(std::exchange(condemnedObjects, {}), std::exchange(condemnedComponents, {}));
}

void Stage::DestroyRoots(const std::function<bool(const std::string&)>& test) {
  for (const auto& root : Roots())
    if (test(root->scene)) Condemn(*root);
  Sweep();
}

void Stage::AnnouncePause(bool paused) {
  for (Component* component : AllComponents())
    if (component && component->created) Guarded([&] { component->OnPause(paused); });
}

void Stage::AnnounceQuit() {
  for (Component* component : AllComponents())
    if (component && component->created) Call(*component, &Component::OnQuit);
}

// Teardown hooks may make new roots, so this repeats until none are left.
void Stage::Clear() {
  while (!Roots().empty()) DestroyRoots([](const std::string&) { return true; });
  Scheduler::Clear();
}

}  // namespace korvo
