// Throttle and brake as two on-screen sliders that spring back, for players who want part throttle.
#pragma once

#include "controls/TouchControl.h"
#include "platform/dynamics/VehicleInput.h"
#include "platform/ui/Controls.h"

namespace korvo {

class AceleradorInputProvider : public VehicleInputProvider, public TouchControl {
 public:
  /// With Botao this gives nothing, and the driving screen's pedal buttons drive.
  enum class ModoControle { Slider, Botao };

  ModoControle modo = ModoControle::Slider;
  Ref<ui::Slider> sliderAcelerador, sliderFreio;
  float velVolta = 3;  ///< of the slider's value, per second
  Ref<Object> painelSlider, painelBotao;

  void SetModo(ModoControle novo);
  void AtivaModoSlider() { SetModo(ModoControle::Slider); }
  void AtivaModoBotao() { SetModo(ModoControle::Botao); }

  float Throttle() override { return Read(sliderAcelerador); }
  float Brakes() override { return Read(sliderFreio); }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  float Read(const ui::Slider* slider) const;
  void Watch(ui::Slider* slider, bool& held);
  void SpringBack(ui::Slider* slider, bool held) const;

  bool seguraAcel = false, seguraFreio = false;
  ModoControle modoAnterior = ModoControle::Slider;
};

}  // namespace korvo
