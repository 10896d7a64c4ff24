// The driving screen's D-N-R selector, with the power button and the gear's label.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace korvo {

class CambioAuto;
namespace ui {
class Button;
class Label;
}  // namespace ui

class SeletorDNR : public Component {
 public:
  /// When left empty it is searched for at the start, and without one the selector disables itself.
  Ref<CambioAuto> cambio;
  Ref<ui::Button> btnD, btnN, btnR, btnPower;
  Ref<ui::Label> txtMarcha;
  Color corAtivo{0.2f, 0.8f, 0.3f, 1}, corInativo{0.25f, 0.25f, 0.25f, 1};
  Color corRAtivo{0.85f, 0.3f, 0.25f, 1}, corPowerAtivo{0.95f, 0.6f, 0.15f, 1};

  void SelecionaD();
  void SelecionaN();
  void SelecionaR();
  void SelecionaPower();
  void SetCambio(CambioAuto& gearbox);

 protected:
  void OnStart() override;
  void OnFrame() override { Refresh(); }

 private:
  void Refresh();
  void Show(ui::Button* button, bool selected, Color color, bool usable) const;
  std::string GearText() const;
};

}  // namespace korvo
