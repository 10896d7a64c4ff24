// A hidden panel, five taps away, that pays out for the right access code.
#pragma once

#include "platform/ui/TextField.h"

namespace korvo {

class DinheiroGravadores : public Component {
 public:
  Ref<ui::TextField> Field;
  std::string Key;  ///< the access code; empty switches the payout off
  int Valor = 0;    ///< reais
  Ref<Object> painelMoney;

  void Click();
  void MoneyDev();

 private:
  int clickCount = 0;
};

}  // namespace korvo
