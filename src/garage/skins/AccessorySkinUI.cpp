/*
 * Lists the accessories in the scene as buttons and passes the panel's actions on to the one last
 * pressed. The list is built on each enable and its buttons are destroyed on disable, so it
 * follows the vehicle on show.
 */
#include "garage/skins/AccessorySkinUI.h"

#include "platform/core/Text.h"
#include "shell/language/LanguageApplier.h"

namespace korvo {

void AccessorySkinUI::OnCreate() {
  cpreview = Owner().Child(0);
  code = cpreview->Child(1).Get<ui::TextField>();
  cconfirm = Owner().Child(1);
  if (!options) options = Owner().Child(2);
  warn = Owner().Child(3);
}

void AccessorySkinUI::OnEnable() {
  AccessorySkin::SucessPreview.Add(this, &AccessorySkinUI::SucessPreview);
  auto found = Object::FindAll<AccessorySkin>();
  accessories.assign(found.begin(), found.end());
  warn->SetActive(accessories.empty());
  for (const Ref<AccessorySkin>& accessory : accessories) {
    Object& button = Instantiate(ftoption, *options);
    button.GetInChildren<ui::Label>(Search::All)->text =
        accessoryTranslations.ByWhole(Text::Trim(accessory->header), languageApplier->currentLanguage);
    // The accessory is captured by value, since the loop's reference ends before the click. Until
    // a button sets `current`, the four actions do nothing.
    button.Get<ui::Button>()->onClick.Add(this, [this, accessory] {
      current = accessory;
      cpreview->SetActive(true);
    });
    instances.emplace_back(button);
  }
}

void AccessorySkinUI::OnDisable() {
  AccessorySkin::SucessPreview.Remove(this);
  // The list is emptied as it is walked, so the next OnEnable starts without old buttons.
  for (Object* button : std::exchange(instances, {}))
    if (button) button->Destroy();
}

void AccessorySkinUI::SucessPreview(bool value) {
  if (value) return cconfirm->SetActive(true);
  cpreview->SetActive(false);
  cpreview->SetActive(true);
}

void AccessorySkinUI::Procurar() {
  if (current) current->Preview(code->Text());
}

void AccessorySkinUI::Confirmar() {
  if (current) current->SalvarPreview();
}

void AccessorySkinUI::Cancelar() {
  if (current) current->Cancelar();
}

void AccessorySkinUI::RemoverSkin() {
  if (current) current->Deletar();
}

}  // namespace korvo
