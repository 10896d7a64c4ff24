#include "content/Game.h"

#include "platform/scene/Scenes.h"
#include "shell/profile/UserState.h"

namespace korvo {

void InstallGame() { Assets::Create<UserState>("TruckData/UserState"); }

void StartGame() { Scenes::Load(0); }

}  // namespace korvo
