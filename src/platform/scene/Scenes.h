// Named scenes, and loading and unloading them. Requests are carried out in the order made, between frames.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace korvo::Scenes {

/// `build` creates the scene's objects. `prepare`, if given, runs on a worker before it, for heavy
/// generation that touches no object. The order of definition is the build position.
void Define(std::string name, std::function<void()> build, std::function<void()> prepare = {});

/// Replaces every loaded scene; kept objects stay.
void Load(const std::string& name);
void Load(int buildPosition);
/// Adds a scene. `done` runs once its components are created and before they start, unless `owner` is gone.
void LoadAdditive(const std::string& name, const Living* owner = nullptr, std::function<void()> done = {});
/// The last scene may be unloaded too.
void Unload(const std::string& name, const Living* owner = nullptr, std::function<void()> done = {});

bool IsLoaded(const std::string& name);
/// Whether any request is still to be carried out.
bool Busy();
/// The scene that receives new root objects.
const std::string& Active();
void SetActive(const std::string& name);

/// Raised with the scene's name after each load, before the requester's `done`.
Event<const std::string&>& OnLoaded();

}  // namespace korvo::Scenes
