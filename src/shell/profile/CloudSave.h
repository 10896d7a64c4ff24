// Backs the money and the bought trucks up, and brings them back, when the player asks.
#pragma once

#include "platform/ui/Label.h"

namespace korvo {

class CloudSave : public Component {
 public:
  // Both optional.
  Ref<Object> painelFeedback;
  Ref<ui::Label> textoFeedback;

  void SaveData();
  /// Reloads the menu when it succeeds.
  void LoadData();
  void ExibirMensagem(const std::string& text);
  void EsconderPainel();

 private:
  TaskHandle hiding;
};

}  // namespace korvo
