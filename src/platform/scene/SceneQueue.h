// The engine's side of Scenes.h.
#pragma once

namespace korvo::SceneQueue {

/// Carries out the requests that are ready.
void Advance();
/// Forgets every definition and request.
void Clear();

}  // namespace korvo::SceneQueue
