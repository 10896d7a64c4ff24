// Shows one of a set of panels, by its object's name.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class MenuManager : public Component {
 public:
  std::vector<Ref<Object>> menus;
  std::string startMenu;

  void OpenMenu(const std::string& nome);
  void OpenLink(const std::string& uri);
  /// Quits the game.
  void Sair();

 protected:
  void OnCreate() override { OpenMenu(startMenu); }
};

}  // namespace korvo
