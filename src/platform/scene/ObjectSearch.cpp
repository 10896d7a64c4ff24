// Object, continued: walking its tree, and finding objects and components in it or in all loaded scenes.
#include "platform/scene/Stage.h"

namespace korvo {
namespace {

// Roots are filtered here because Walk checks the switch of children but not of the object it
// starts from.
std::vector<Object*> SearchedRoots(Search search) {
  auto roots = Object::Roots();
  if (search == Search::Active) std::erase_if(roots, [](Object* root) { return !root->Active(); });
  return roots;
}

// A visit that returns false ends the search over the remaining roots too, not just the current
// tree.
void WalkScenes(const std::function<bool(Object&)>& visit, Search search) {
  for (Object* root : SearchedRoots(search))
    if (!root->Walk(visit, search)) return;
}

}  // namespace

std::vector<Object*> Object::Roots() {
  std::vector<Object*> roots;
  for (const auto& root : Stage::Roots()) roots.push_back(root.get());
  return roots;
}

// False means that a visit ended the walk. A doomed object returns true, which skips its whole
// subtree but lets the walk go on to its siblings. For an active search the child's own switch is
// enough, since the walk comes down only through objects that it has let pass.
bool Object::Walk(const std::function<bool(Object&)>& visit, Search search) {
  if (doomed) return true;
  if (!visit(*this)) return false;
  // By index, as a visit may add children.
  for (size_t i = 0; i < children.size(); ++i)
    if ((search == Search::All || children[i]->activeSelf) && !children[i]->Walk(visit, search)) return false;
  return true;
}

Object* Object::Find(std::string_view path) const {
  size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->doomed || child->name != path.substr(0, slash)) continue;
    // "CameraPos/1" looks for a child "CameraPos", then for "1" inside it. If that fails, the loop
    // goes on to the next child of the same name, so duplicates are tried in order.
    if (Object* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

Object* Object::FindByName(std::string_view path) {
  size_t slash = path.find('/');
  Object* found = nullptr;
  WalkScenes(
      [&](Object& object) {
        if (object.name != path.substr(0, slash)) return true;
        Object* candidate = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
        // Find also returns children that are switched off, hence the test. When it fails the walk
        // continues, as another object of that name may have an active match.
        if (candidate && candidate->active) found = candidate;
        return !found;
      },
      Search::Active);
  return found;
}

Object* Object::FindByTag(std::string_view tag) {
  // Walks all the active objects even when the first already matches; the front is the first in
  // hierarchy order.
  auto found = FindAllByTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Object*> Object::FindAllByTag(std::string_view tag) {
  std::vector<Object*> found;
  WalkScenes(
      [&](Object& object) {
        if (object.tag == tag) found.push_back(&object);
        return true;
      },
      Search::Active);
  return found;
}

// The void* was made from a T*, whose address may differ from the Component's when T is an
// interface. It may therefore be cast back only to that same T, as the templates in the header do.
void* Object::First(Caster cast) const {
  for (const auto& component : components)
    if (void* found = component->doomed ? nullptr : cast(component.get())) return found;
  return nullptr;
}

// Ancestors are searched whether or not they are switched on.
void* Object::FirstAbove(Caster cast) const {
  void* found = First(cast);
  return found || !parent ? found : parent->FirstAbove(cast);
}

void* Object::FirstBelow(Caster cast, Search search) const {
  void* found = nullptr;
  // The lambda stores the result and returns false on the first hit, which stops the walk. The
  // const_cast is needed only because Walk is not const; this visit changes no object.
  const_cast<Object*>(this)->Walk([&](Object& object) { return !(found = object.First(cast)); }, search);
  return found;
}

std::vector<void*> Object::AllBelow(Caster cast, Search search) const {
  std::vector<void*> all;
  auto gather = [&](Object& object) {
    // Unlike First, this takes every match on an object, so two components of one type both
    // appear.
    for (const auto& component : object.components)
      if (void* found = component->doomed ? nullptr : cast(component.get())) all.push_back(found);
    return true;
  };
  const_cast<Object*>(this)->Walk(gather, search);
  return all;
}

void* Object::FirstAnywhere(Caster cast, Search search) {
  void* found = nullptr;
  WalkScenes([&](Object& object) { return !(found = object.First(cast)); }, search);
  return found;
}

std::vector<void*> Object::AllAnywhere(Caster cast, Search search) {
  std::vector<void*> all;
  // Goes through SearchedRoots because AllBelow would visit a root that is switched off.
  for (Object* root : SearchedRoots(search))
    std::ranges::copy(root->AllBelow(cast, search), std::back_inserter(all));
  return all;
}

}  // namespace korvo
