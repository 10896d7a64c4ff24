// The first launch: language, then terms, then nickname, then the menu. A restart resumes where it can.
#pragma once

#include "platform/ui/TextField.h"

namespace korvo {

class Contract : public Component {
 public:
  static constexpr char FirstTimePlayingKey[] = "FirstTimePlaying";
  static constexpr char IdiomaSelecionadoKey[] = "IdiomaSelecionado";
  static constexpr char ContractAcceptedKey[] = "ContractAccepted";
  static constexpr char AiPanelSeenKey[] = "AiPanelSeen";

  Ref<Object> Menu, idioma, painelContrato, nome;
  Ref<ui::Button> confirmarIdioma, confirmarTermos, confirmarNome;
  Ref<ui::Toggle> aceitarTermos;
  Ref<ui::TextField> campoNome;

  void ConfirmarIdioma();
  void AceitarTermos();
  void AbrirMenu();
  void AbriLink(const std::string& url);

 protected:
  void OnStart() override;

 private:
  void ChoosePanels();
  void OnToggleValueChanged(bool isOn) { confirmarTermos->interactable = isOn; }
  void OnInputChanged(const std::string& text) { confirmarNome->interactable = !text.empty(); }
};

}  // namespace korvo
