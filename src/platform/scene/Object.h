// A node of a scene: a name, a pose under its parent, and the components that give it behaviour.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace korvo {

class Component;
class Stage;

/// Layers are numbered 0..31; cameras and physics queries take masks of them.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((1u << layers) | ...);
}

/// Whether a search also looks at objects that are switched off.
enum class Search { Active, All };

class Object final : public Living {
 public:
  /// A new root in the scene being built, or else in the active scene.
  static Object& Create(std::string name);
  /// A new last child, on this object's layer.
  Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
  /// Takes effect at the end of the frame; until then searches skip the object and Refs still reach it.
  void Destroy();
  bool Doomed() const { return doomed; }
  /// Makes this object a root that survives scene loads.
  void KeepAcrossScenes();
  const std::string& SceneName() const { return Root().scene; }

  std::string name;
  std::string tag;
  int layer = 0;

  /// This object's own switch.
  bool ActiveSelf() const { return activeSelf; }
  /// On, and under no object that is off.
  bool Active() const { return active; }
  void SetActive(bool on);

  // Hierarchy.
  Object* Parent() const { return parent; }
  Object& Root() const;
  /// Null makes it a root.
  void SetParent(Object* newParent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Object& Child(int index) const { return *children.at(index); }
  /// A copy, so the hierarchy may change during a loop over it.
  std::vector<Object*> Children() const;
  /// A child by name or by a path such as "CameraPos/1", active or not.
  Object* Find(std::string_view path) const;
  /// True for the object itself too.
  bool IsUnder(const Object& ancestor) const;
  int SiblingIndex() const;
  /// Clamped; on a screen, later siblings are drawn on top.
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(INT32_MAX); }
  /// Visits this object and its descendants, parents first, until `visit` returns false.
  bool Walk(const std::function<bool(Object&)>& visit, Search search = Search::Active);

  // Pose.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return EulerOf(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return EulerOf(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  /// Turns about the object's own axes.
  void Rotate(Quat turn) { SetLocalRotation(localRotation * turn); }
  void LookAt(Vec3 point, Vec3 up = kUp);
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  const Mat4& WorldMatrix() const;
  Vec3 ToWorldPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 ToLocalPoint(Vec3 world) const;
  Vec3 ToWorldDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 ToLocalDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  /// Grows whenever the world pose may have changed, for whatever reason.
  uint64_t PoseStamp() const;
  /// Grows each time the world matrix is worked out afresh; reading it brings the matrix up to date. Unlike
  /// PoseStamp it costs nothing for an object that has not moved, however deep it lies.
  uint64_t MatrixStamp() const {
    WorldMatrix();
    return matrixStamp;
  }
  /// Grows whenever this object or an ancestor is posed by anything but SetSimulatedPose; to a body that
  /// is a teleport.
  uint64_t TeleportStamp() const;
  /// As PoseStamp, for the pose relative to an ancestor, which the ancestor's own moves leave alone.
  /// UINT64_MAX when the object is not under it.
  uint64_t PoseStampUnder(const Object& ancestor) const;
  /// Grows whenever any object is given a new parent.
  static uint64_t HierarchyStamp();
  /// For physics: writes back the pose that it computed.
  void SetSimulatedPose(Vec3 position, Quat rotation);
  /// For physics: TakeMoved lists a watched object when it moves after its world pose was last read.
  void WatchPose() { watched = true; }
  static std::vector<Ref<Object>> TakeMoved();

  // Components. T may also be an interface that components implement.
  /// Inside a scene builder, template or Assemble the component wakes when that ends, so its fields can
  /// be filled first. Elsewhere it wakes at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  T* Get() const {
    return static_cast<T*>(First(Cast<T>));
  }
  /// This object first, then its ancestors.
  template <class T>
  T* GetInParents() const {
    return static_cast<T*>(FirstAbove(Cast<T>));
  }
  /// This object first, then its descendants in hierarchy order.
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    return static_cast<T*>(FirstBelow(Cast<T>, search));
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    return Typed<T>(AllBelow(Cast<T>, search));
  }
  /// A copy, in the order added.
  std::vector<Component*> Components() const;

  // Searches over every loaded scene.
  template <class T>
  static T* FindFirst(Search search = Search::Active) {
    return static_cast<T*>(FirstAnywhere(Cast<T>, search));
  }
  template <class T>
  static std::vector<T*> FindAll(Search search = Search::Active) {
    return Typed<T>(AllAnywhere(Cast<T>, search));
  }
  /// Among active objects; `path` is a name, which may be followed by "/child".
  static Object* FindByName(std::string_view path);
  static Object* FindByTag(std::string_view tag);
  static std::vector<Object*> FindAllByTag(std::string_view tag);
  static std::vector<Object*> Roots();

  ~Object() override;

 private:
  friend class Stage;
  using Caster = void* (*)(Component*);
  template <class T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  static std::vector<T*> Typed(const std::vector<void*>& found) {
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (void* item : found) typed.push_back(static_cast<T*>(item));
    return typed;
  }

  explicit Object(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void* First(Caster cast) const;
  void* FirstAbove(Caster cast) const;
  void* FirstBelow(Caster cast, Search search) const;
  std::vector<void*> AllBelow(Caster cast, Search search) const;
  static void* FirstAnywhere(Caster cast, Search search);
  static std::vector<void*> AllAnywhere(Caster cast, Search search);
  std::vector<std::unique_ptr<Object>>& Siblings() const;
  void WriteWorldPose(Vec3 position, Quat rotation);
  void Moved(bool teleport);
  void Invalidate();

  Object* parent = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::string scene;  ///< of a root; empty for a kept one
  bool activeSelf = true, active = true, doomed = false, watched = false;
  Vec3 localPosition, localScale{1};
  Quat localRotation;
  uint64_t poseStamp = 0, teleportStamp = 0;
  mutable Mat4 worldMatrix;
  mutable Quat worldRotation;
  mutable bool worldStale = true;
  mutable uint64_t matrixStamp = 0;
};

/// A recipe for an object tree. Every copy's root gets the same name.
struct Template {
  std::string name;
  std::function<void(Object& root)> build;

  explicit operator bool() const { return build != nullptr; }
};

/// Builds a copy, whose components have been created and enabled by the time this returns (unless it is
/// called from another builder, which they then wait for). The root is posed before `build` runs.
Object& Instantiate(const Template& recipe, Vec3 position = {}, Quat rotation = {});
Object& Instantiate(const Template& recipe, Object& parent);
/// Runs `build`, then wakes the components that it added, in the order added.
void Assemble(const std::function<void()>& build);

}  // namespace korvo
