/*
 * Builds and rearranges the object tree, in which a unique_ptr in the parent's child list, or in
 * Stage's list for a root, owns each object. Creating, reparenting and attaching change those
 * lists here, while activation, waking and destruction are passed on to Stage. A scene name counts
 * only on a root, because SceneName asks the topmost object.
 */
#include "platform/scene/Object.h"

#include <stdexcept>

#include "platform/scene/Stage.h"

namespace korvo {

Object::Object(std::string name) : name(std::move(name)) {}

// Expire runs while the children and components still exist, as members are destroyed only after
// this body.
Object::~Object() { Expire(); }

Object& Object::Create(std::string name) {
  Object& root = *Stage::Roots().emplace_back(new Object(std::move(name)));
  root.scene = Stage::SceneForNewRoots();
  root.Moved(true);
  return root;
}

Object& Object::AddChild(std::string childName, Vec3 position, Quat rotation) {
  Object& child = *children.emplace_back(new Object(std::move(childName)));
  child.parent = this;
  child.layer = layer;
  child.active = active;
  child.localPosition = position;
  child.localRotation = rotation;
  if (doomed) child.Destroy();
  return child;
}

void Object::Destroy() { Stage::Condemn(*this); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  // Must follow SetParent, which writes the old scene's name into the new root. The empty name is
  // what spares the object when a scene load clears the others.
  scene.clear();
}

void Object::SetActive(bool on) {
  if (activeSelf == on) return;
  // Only the object's own switch changes here; `active` also depends on the ancestors and is left
  // to Refresh.
  activeSelf = on;
  Stage::Refresh(*this);
}

Object& Object::Root() const { return parent ? parent->Root() : const_cast<Object&>(*this); }

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
  return parent ? parent->children : Stage::Roots();
}

static uint64_t hierarchyStamp = 0;

uint64_t Object::HierarchyStamp() { return hierarchyStamp; }

void Object::SetParent(Object* newParent, bool keepWorldPose) {
  if (newParent == parent) return;
  ++hierarchyStamp;
  // A cycle would make upward recursions such as Root and PoseStamp endless.
  if (newParent && newParent->IsUnder(*this))
    throw std::logic_error("\"" + name + "\" cannot be put under itself");
  // The world pose and scene name have to be read while the old parent is still in place, since
  // both are worked out through it.
  Vec3 position = Position(), scale = WorldScale();
  Quat rotation = Rotation();
  scene = std::string(SceneName());

  auto place = Siblings().begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  Siblings().erase(place);
  // Siblings follows `parent`: up to here it gave the list to leave, from here on the list to
  // join.
  parent = newParent;
  Siblings().push_back(std::move(self));

  if (keepWorldPose) {
    WriteWorldPose(position, rotation);
    Vec3 above = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. With a zero on any axis
    // above there is nothing to divide by, and the local scale stays as it was.
    if (above.x * above.y * above.z != 0) localScale = scale / above;
  }
  Moved(true);
  if (parent && parent->doomed) Destroy();
  Stage::Refresh(*this);
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> list;
  for (const auto& child : children) list.push_back(child.get());
  return list;
}

bool Object::IsUnder(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  auto from = siblings.begin() + SiblingIndex();
  auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Rotating shifts only the objects between the two places: in A B C D, moving A to 2 gives B C A
  // D, and moving D to 1 gives A D B C.
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
}

void Object::Attach(std::unique_ptr<Component> component) {
  // The owner is set first because Adopt may wake the component at once, and its hooks may call
  // Owner.
  component->owner = this;
  Stage::Adopt(*components.emplace_back(std::move(component)));
}

std::vector<Component*> Object::Components() const {
  std::vector<Component*> list;
  for (const auto& component : components) list.push_back(component.get());
  return list;
}

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation) {
  Object& root = Object::Create(recipe.name);
  root.SetPose(position, rotation);
  Stage::Build([&] { recipe.build(root); });
  return root;
}

Object& Instantiate(const Template& recipe, Object& parent) {
  Object& root = parent.AddChild(recipe.name);
  Stage::Build([&] { recipe.build(root); });
  return root;
}

void Assemble(const std::function<void()>& build) { Stage::Build(build); }

}  // namespace korvo
