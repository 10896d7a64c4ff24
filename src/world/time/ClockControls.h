// The hour, on the player's screens.
#pragma once

#include "platform/sky/Sky.h"
#include "platform/ui/Label.h"

namespace korvo {

/// Steps the hour, for this player only.
class MudarHora : public Component {
 public:
  Ref<Sky> sky;          ///< the world's when left empty
  float quantidade = 1;  ///< hours a step

  void AumentarHora() { sky->SetHour(sky->Hour() + quantidade); }
  void DiminuirHora() { sky->SetHour(sky->Hour() - quantidade); }
  void ResetarHora() { sky->SetHour(horaSalva); }
  void SalvarHoraAtual() { horaSalva = sky->Hour(); }

 protected:
  void OnStart() override {
    if (!sky) sky = Sky::Instance();
    SalvarHoraAtual();
  }

 private:
  float horaSalva = 0;
};

class ShowTime : public Component {
 public:
  Ref<Sky> sky;
  Ref<ui::Label> TM;

  void REFRESH() { TM->text = sky->Now().Format("HH:mm"); }

 protected:
  void OnStart() override {
    Every(1, 0.5, [this] { REFRESH(); });
  }
};

}  // namespace korvo
