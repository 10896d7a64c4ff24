/*
 * Reads two on-screen sliders as pedals from 0 to 1 while the slider mode is on, and shows the
 * panel that fits the mode. Touches set the held flags, which OnFrame uses to let a released
 * slider fall back.
 */
#include "controls/AceleradorInputProvider.h"

namespace korvo {

void AceleradorInputProvider::SetModo(ModoControle novo) {
  modo = modoAnterior = novo;
  if (modo == ModoControle::Botao) {
    for (ui::Slider* slider : {sliderAcelerador.Get(), sliderFreio.Get()})
      if (slider) slider->SetSilently(0);
    // A hidden slider may never report the finger's release, so the flags are cleared here.
    seguraAcel = seguraFreio = false;
  }
  if (painelSlider) painelSlider->SetActive(modo == ModoControle::Slider);
  if (painelBotao) painelBotao->SetActive(modo == ModoControle::Botao);
}

void AceleradorInputProvider::OnStart() {
  Watch(sliderAcelerador, seguraAcel);
  Watch(sliderFreio, seguraFreio);
  SetModo(modo);
}

void AceleradorInputProvider::OnFrame() {
  // Catches a mode written straight to the field, without SetModo.
  if (modo != modoAnterior) SetModo(modo);
  if (modo != ModoControle::Slider) return;
  SpringBack(sliderAcelerador, seguraAcel);
  SpringBack(sliderFreio, seguraFreio);
}

float AceleradorInputProvider::Read(const ui::Slider* slider) const {
  return slider && modo == ModoControle::Slider ? Clamp01(slider->Value()) : 0;
}

void AceleradorInputProvider::Watch(ui::Slider* slider, bool& held) {
  if (!slider) return;
  slider->onDown.Add(this, [&held](const ui::PointerEvent&) { held = true; });
  slider->onUp.Add(this, [&held](const ui::PointerEvent&) { held = false; });
}

void AceleradorInputProvider::SpringBack(ui::Slider* slider, bool held) const {
  // Moves at velVolta per second, whatever the frame rate, and stops at 0.
  if (slider && !held) slider->Set(MoveTowards(slider->Value(), 0, velVolta * Time::Delta()));
}

}  // namespace korvo
