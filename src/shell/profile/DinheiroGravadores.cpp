/*
 * Opens the panel on every fifth click, and hands Valor to SetMoney when the field's text equals
 * Key.
 */
#include "shell/profile/DinheiroGravadores.h"

#include "shell/profile/UserState.h"

namespace korvo {

void DinheiroGravadores::Click() {
  if (++clickCount < 5) return;
  painelMoney->SetActive(true);
  clickCount = 0;
}

void DinheiroGravadores::MoneyDev() {
  if (!Key.empty() && Field->Text() == Key) UserState::Instance()->SetMoney(Valor);
}

}  // namespace korvo
