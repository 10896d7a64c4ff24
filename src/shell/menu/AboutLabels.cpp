/*
 * Fills labels with the game's version or the device's id as they come up, and hands links and
 * quitting to the platform.
 */
#include "shell/menu/AboutLabels.h"

#include "platform/core/Build.h"
#include "platform/core/Text.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

namespace korvo {

void DisplayVersion::OnStart() { Versao->text = "v" + Build::Version(); }

// With version 1.2, a msg of "Build $" shows "Build 1.2".
void ShowClientVersion::OnCreate() { TM->text = Text::Replace(msg, "$", Build::Version()); }

void Social::OnStart() {
  if (ID) ID->text = "Device ID: " + Device::Id();
}

void Social::AbriLink(const std::string& url) {
  if (!url.empty()) Device::OpenLink(url);
}

void Social::FecharJogo() { Engine::Quit(); }

}  // namespace korvo
