/*
 * Keeps the table of scene definitions and a queue of requests to load or unload them. The public
 * calls only add to the queue; Advance later carries the requests out strictly in order. A request
 * to load first waits at the front until its preparation job, if it has one, is done, then its
 * objects are built through Stage, OnLoaded is raised and the request's callback runs. A scene
 * must be defined before it is requested, as unknown names are refused.
 */
#include "platform/scene/Scenes.h"

#include <malloc.h>

#include <deque>

#include "platform/core/Jobs.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneQueue.h"
#include "platform/scene/Stage.h"

namespace korvo {
namespace {

struct Definition {
  std::string name;
  std::function<void()> build, prepare;
};

struct Request {
  enum class Kind { Replace, Add, Remove };
  enum class Preparation { NotBegun, Running, Done };

  Kind kind;
  std::string name;
  Ref<const Living> owner;
  // Tells a request made without an owner from one whose owner has since gone; the Ref is null in
  // both cases.
  bool owned = false;
  std::function<void()> done;
  Preparation preparation = Preparation::NotBegun;
};

// Holds the objects made while no scene is loaded; the empty name is for kept objects.
constexpr char kNoScene[] = "(none)";

// The order of definition is the position that Load(int) takes, counted from 0.
std::vector<Definition> definitions;
std::vector<std::string> loaded;
std::string active = kNoScene;
std::deque<Request> requests;

// The pointer leads into the vector, so it must not be kept across a call to Define.
const Definition* Defined(const std::string& name) {
  auto found = std::ranges::find(definitions, name, &Definition::name);
  return found == definitions.end() ? nullptr : &*found;
}

void Enqueue(Request::Kind kind, const std::string& name, const Living* owner, std::function<void()> done) {
  // Checking here lets Prepared and Add use the result of Defined without a null test. A refused
  // request never runs its callback.
  if (Defined(name))
    requests.push_back({kind, name, owner, owner != nullptr, std::move(done)});
  else
    Log::Error("There is no scene named \"{}\"", name);
}

void Remove(const std::string& name) {
  Stage::DestroyRoots([&](const std::string& scene) { return scene == name; });
  std::erase(loaded, name);
  // With A and B loaded and A active, removing A makes B active; removing the last one goes back
  // to kNoScene.
  if (active == name) active = loaded.empty() ? kNoScene : loaded.front();
}

void Add(const std::string& name) {
  // True for the first scene and after a Replace, which empties the list; a scene added beside
  // others leaves the active one alone.
  if (loaded.empty()) active = name;
  loaded.push_back(name);
  Stage::Build([&] { Guarded(Defined(name)->build); }, name);
  Scenes::OnLoaded().Raise(name);
}

// Begins the job on the first call and answers false until it is done, so the request stays at the
// front and is asked about again on a later Advance. Removals and scenes without a preparation are
// ready at once.
bool Prepared(Request& request) {
  const auto& prepare = Defined(request.name)->prepare;
  if (request.kind == Request::Kind::Remove || !prepare) return true;
  if (request.preparation == Request::Preparation::NotBegun) {
    request.preparation = Request::Preparation::Running;
    Jobs::Run(nullptr, prepare, [] { requests.front().preparation = Request::Preparation::Done; });
  }
  return request.preparation == Request::Preparation::Done;
}

void CarryOut(const Request& request) {
  if (request.kind == Request::Kind::Replace) {
    // Spares the kept objects, whose scene name is empty, but not those made under kNoScene, whose
    // name is not.
    Stage::DestroyRoots([](const std::string& scene) { return !scene.empty(); });
    loaded.clear();
  }
  if (request.kind == Request::Kind::Remove)
    Remove(request.name);
  else
    Add(request.name);
  // Workers leave freed memory spread over their arenas; without this a tour of the map keeps 100 MB of it.
  malloc_trim(0);
  // An owner that was given but has been destroyed cancels the callback, not the loading itself.
  if (request.done && (!request.owned || request.owner)) Guarded(request.done);
}

}  // namespace

void Scenes::Define(std::string name, std::function<void()> build, std::function<void()> prepare) {
  definitions.push_back({std::move(name), std::move(build), std::move(prepare)});
}

void Scenes::Load(const std::string& name) { Enqueue(Request::Kind::Replace, name, nullptr, {}); }

void Scenes::Load(int buildPosition) {
  if (buildPosition >= 0 && buildPosition < std::ssize(definitions))
    Load(definitions[buildPosition].name);
  else
    Log::Error("There is no scene at position {}", buildPosition);
}

void Scenes::LoadAdditive(const std::string& name, const Living* owner, std::function<void()> done) {
  Enqueue(Request::Kind::Add, name, owner, std::move(done));
}

void Scenes::Unload(const std::string& name, const Living* owner, std::function<void()> done) {
  Enqueue(Request::Kind::Remove, name, owner, std::move(done));
}

bool Scenes::IsLoaded(const std::string& name) { return std::ranges::count(loaded, name) > 0; }
// Includes a request that is still being prepared, since it leaves the queue only when carried
// out.
bool Scenes::Busy() { return !requests.empty(); }
const std::string& Scenes::Active() { return active; }

void Scenes::SetActive(const std::string& name) {
  if (IsLoaded(name)) active = name;
}

Event<const std::string&>& Scenes::OnLoaded() {
  static Event<const std::string&> onLoaded;
  return onLoaded;
}

void SceneQueue::Advance() {
  // Requests made by the scenes loaded here wait for the next frame.
  for (size_t count = requests.size(); count > 0 && Prepared(requests.front()); --count) {
    // Taken off the queue before it is carried out, so Busy can already be false while the last
    // scene is being built.
    Request request = std::move(requests.front());
    requests.pop_front();
    CarryOut(request);
  }
}

// Resets the records only: objects in Stage and subscriptions to OnLoaded are not touched here.
void SceneQueue::Clear() {
  definitions.clear();
  loaded.clear();
  requests.clear();
  active = kNoScene;
}

}  // namespace korvo
