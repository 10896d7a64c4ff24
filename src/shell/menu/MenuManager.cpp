#include "shell/menu/MenuManager.h"

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

namespace korvo {

void MenuManager::OpenMenu(const std::string& nome) {
  // The old panel goes first, so that what it undoes on leaving cannot undo the new one's work.
  for (const auto& menu : menus)
    if (menu->name != nome) menu->SetActive(false);
  for (const auto& menu : menus)
    if (menu->name == nome) menu->SetActive(true);
}

void MenuManager::OpenLink(const std::string& uri) { Device::OpenLink(uri); }

void MenuManager::Sair() { Engine::Quit(); }

}  // namespace korvo
