// The panel that gives pictures to the accessories of the vehicle on show. Its children are, in order: the
// code's entry (whose second child is the field), the confirmation, the list and the notice of an empty list.
#pragma once

#include "garage/PartNames.h"
#include "garage/skins/AccessorySkin.h"
#include "platform/ui/TextField.h"

namespace korvo {

class LanguageApplier;

class AccessorySkinUI : public Component {
 public:
  Ref<ui::TextField> code;
  Ref<Object> cpreview, cconfirm, options, warn;
  Template ftoption;  ///< a button with a label
  Ref<LanguageApplier> languageApplier;
  std::vector<Ref<AccessorySkin>> accessories;
  std::vector<Ref<Object>> instances;
  Ref<AccessorySkin> current;

  void Procurar();
  void Confirmar();
  void Cancelar();
  void RemoverSkin();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SucessPreview(bool value);

  PartNames accessoryTranslations{"pictures"};
};

}  // namespace korvo
