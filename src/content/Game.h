// The whole game, put together.
#pragma once

namespace korvo {

/// Adds the shared assets and defines the scenes. Throws a DataError for a malformed data file.
void InstallGame();
/// Runs the start-up hooks and asks for the first scene.
void StartGame();

}  // namespace korvo
