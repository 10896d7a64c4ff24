// Owns the root objects and takes components through their life cycle. Private to the platform.
#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace korvo {

class Stage {
 public:
  static std::vector<std::unique_ptr<Object>>& Roots();
  /// The scene that a new root belongs to.
  static const std::string& SceneForNewRoots();

  /// Runs `build` with its components held back, then wakes them. With a `scene`, roots go into that one.
  static void Build(const std::function<void()>& build, std::optional<std::string> scene = {});
  static void Adopt(Component& component);
  /// Calls whichever of OnCreate, OnEnable and OnDisable the component's state now asks for.
  static void Refresh(Component& component);
  /// Carries a change of switch or parent through the object's tree.
  static void Refresh(Object& object);

  static void Condemn(Object& object);
  static void Condemn(Component& component);
  /// Destroys the condemned.
  static void Sweep();
  /// Destroys now the roots whose scene passes the test.
  static void DestroyRoots(const std::function<bool(const std::string& scene)>& test);

  static void RunStep();
  static void RunFrame();
  static void RunLateFrame();
  static void AnnouncePause(bool paused);
  static void AnnounceQuit();
  static void Clear();

 private:
  struct HookList;
  static HookList stepList, frameList, lateList;

  static void Call(Component& component, void (Component::*hook)());
  static void StartNewcomers();
  static void Run(HookList& list);
  static void Propagate(Object& object, std::vector<Ref<Component>>& affected);
  static void Bury(const std::vector<Ref<Object>>& objects, std::vector<Ref<Component>> components);
};

}  // namespace korvo
