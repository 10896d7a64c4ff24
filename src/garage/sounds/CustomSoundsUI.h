// The panel that lists the showroom truck's replaceable sounds, to load, remove and try them.
#pragma once

#include <map>

#include "garage/sounds/CustomSounds.h"
#include "platform/ui/Label.h"

namespace korvo {

class CustomSoundsUI : public Component {
 public:
  static constexpr const char* labels[CustomSounds::kSlotCount] = {
      "Partida", "Desligar", "Motor", "Turbina", "Buzina", "Freio Motor", "Alerta Ré"};

  Ref<CustomSounds> target;
  Template buttonPrefab;  ///< a row with the children "Name", "Carregar", "Remove" and "Teste"
  Ref<Object> container;
  Ref<Object> painelAviso;
  Ref<ui::Label> textoAviso;

  void ShowAviso(const std::string& msg);
  void HideAviso();
  void StartTest(int index);
  void StopTest(int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool HasSlot(int index) const;
  void AddRow(int index);
  void EnterTestMode();
  AudioSource* LoopOf(int index) const;

  std::map<int, bool> heldTests;  ///< by slot: whether its source looped before
};

}  // namespace korvo
