/*
 * Drives the paint screen by `ModoOperante`, which decides whether the picker and buttons act on
 * the cab, the body or the wheels. Enabling looks up the two surfaces and the vehicle in the
 * scene, and a missing one leaves its mode without effect. Changes of colour and finish are shown
 * and stored at once, while a picture waits for Confirmar.
 */
#include "garage/skins/SkinUI.h"

#include "platform/scene/Showing.h"

namespace korvo {
namespace {

SkinCustom* FindSurface(SkinCustom::Tipo tipo) {
  for (SkinCustom* surface : Object::FindAll<SkinCustom>())
    if (surface->tipo == tipo) return surface;
  return nullptr;
}

}  // namespace

SkinCustom* SkinUI::Current() const {
  // Null in wheel mode too, so the picture actions do nothing there and PreviewColor turns to the
  // vehicle instead.
  return ModoOperante == kCab ? SCCabine.Get() : ModoOperante == kBody ? SCCarroceria.Get() : nullptr;
}

void SkinUI::OnStart() {
  if (!cromado) return;
  cromado->onChanged.Add(this, [this](float value) {
    if (!Current()) return;
    Current()->PreviewMetallic(value);
    Current()->SaveMetallic(value);
  });
}

void SkinUI::OnEnable() {
  SCCabine = FindSurface(SkinCustom::Tipo::Cabine);
  SCCarroceria = FindSurface(SkinCustom::Tipo::Carroceria);
  Customizer = Object::FindFirst<CustomVehicle>();
  references.content->SetActive(true);
  ShowAll({references.panel0, references.panel1, references.panel2, references.totalBarra}, false);
  references.cabine->SetActive(SCCabine);
  references.carroceria->SetActive(SCCarroceria);
  SkinCustom::SucessPreview.Add(this, &SkinUI::SucessPreview);
  picker->onChanged.Add(this, &SkinUI::PreviewColor);
  ViewSavedColor();
  RefreshMetallic();
}

void SkinUI::OnDisable() {
  SkinCustom::SucessPreview.Remove(this);
  picker->onChanged.Remove(this);
  ShowAll({references.totalBarra}, true);
}

void SkinUI::SetModoOperante(int value) {
  ModoOperante = value;
  // Hidden first, as only the mode opened below shows it again.
  ShowPicker(false);
  RefreshMetallic();
  if (value == kCab || value == kBody) OnEnablePanel0();
  if (value == kWheels) OnEnableWheelPaint();
}

void SkinUI::OnEnablePanel0() {
  references.panel0->SetActive(true);
  ShowAll({references.aguarde, references.content, references.panel1}, false);
  ViewSavedColor();
  ShowPicker(true);
}

void SkinUI::OnEnableWheelPaint() {
  references.panel2->SetActive(true);
  currentAxisColor = 0;
  // Set silently, because the picker's change event leads to PreviewColor, which stores the
  // colour.
  if (Customizer) picker->SetSilently(Customizer->GetWheelColor(0));
  ShowAll({references.aguarde, references.content, references.panel0, references.panel1}, false);
  // A surface with `ModificaColor` off may have left the picker's parent inactive, so it is
  // switched on again for the wheels.
  EnablePicker(true);
  ShowPicker(true);
  RefreshAxisText();
}

void SkinUI::ShowPicker(bool shown) { ShowAll({references.colorPicker, references.subColorPicker}, shown); }

void SkinUI::RefreshAxisText() { references.eixo->text = "EIXO " + std::to_string(currentAxisColor + 1); }

void SkinUI::ViewSavedColor() {
  SkinCustom* surface = Current();
  if (!surface) return;
  EnablePicker(surface->ModificaColor);
  if (!surface->ModificaColor) return;
  picker->SetSilently(CurrentColor = surface->GetColor());
  surface->PreviewColor(CurrentColor);
}

void SkinUI::RefreshMetallic() {
  if (!cromado) return;
  cromado->Owner().SetActive(Current() && Current()->ModificaMetalico);
  // The -1 of a finish never stored becomes 0 on the slider.
  if (Current()) cromado->SetSilently(Clamp01(Current()->Metallic()));
}

void SkinUI::PreviewColor(Color value) {
  CurrentColor = value;
  if (SkinCustom* surface = Current()) {
    surface->PreviewColor(value);
    surface->SaveColor(value);
  } else if (ModoOperante == kWheels && Customizer) {
    Customizer->SetupWheelColor(currentAxisColor, value);
    Customizer->SaveWheelColor(currentAxisColor, value);
  }
}

void SkinUI::SalvarCor() {
  if (!Current()) return;
  EnablePicker(Current()->ModificaColor);
  if (Current()->ModificaColor) Current()->SaveColor(picker->Value());
}

void SkinUI::Procurar() {
  if (Current()) Current()->Preview(references.code->Text());
}

void SkinUI::SucessPreview(bool value) {
  if (value) return references.panel1->SetActive(true);
  references.panel0->SetActive(false);
  references.panel0->SetActive(true);
}

void SkinUI::Confirmar() {
  if (Current()) Current()->SalvarPreview();
}

void SkinUI::Cancelar() {
  ShowAll({references.panel0, references.panel1}, false);
  if (Current()) Current()->Cancelar();
}

void SkinUI::RemoverSkin() {
  if (Current()) Current()->Deletar();
}

void SkinUI::ProximoEixo(bool value) {
  if (!Customizer) return;
  // Stays within the axles: with three, next from 2 gives min(3, 2) = 2, and back from 0 gives
  // max(0, -1) = 0. Without wheels the index is 0.
  currentAxisColor = std::max(0, std::min(currentAxisColor + (value ? 1 : -1), Customizer->AxisCount() - 1));
  RefreshAxisText();
}

}  // namespace korvo
