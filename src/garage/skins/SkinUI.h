// The paint screen: picture, colour and finish of the cab and the body, and each axle's wheel colour.
#pragma once

#include "garage/parts/CustomVehicle.h"
#include "garage/skins/SkinCustom.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/TextField.h"

namespace korvo {

class SkinUI : public Component {
 public:
  enum Mode { kCab, kBody, kWheels };
  struct References {
    Ref<Object> colorPicker, subColorPicker;
    Ref<Object> cabine, carroceria, rodas;  ///< the modes' buttons
    Ref<Object> content;                    ///< the choice of mode
    Ref<Object> totalBarra;                 ///< the workshop's, hidden meanwhile
    Ref<Object> aguarde;
    Ref<Object> panel0, panel1, panel2;  ///< a surface, a picture's confirmation, the wheels
    Ref<ui::TextField> code;
    Ref<ui::Label> eixo;
  };

  Ref<ui::ColorPicker> picker;
  Ref<ui::Slider> cromado;  ///< optional
  Ref<SkinCustom> SCCabine, SCCarroceria;
  Ref<CustomVehicle> Customizer;
  int ModoOperante = kCab;
  References references;
  Color CurrentColor;
  int currentAxisColor = 0;

  void SetModoOperante(int value);
  void Procurar();
  void Confirmar();
  void Cancelar();
  void RemoverSkin();
  void SalvarCor();
  /// True for the next axle, false for the one before.
  void ProximoEixo(bool value);
  void EnablePicker(bool value) { picker->Owner().Parent()->SetActive(value); }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  SkinCustom* Current() const;
  void OnEnablePanel0();
  void OnEnableWheelPaint();
  void ShowPicker(bool shown);
  void RefreshAxisText();
  void ViewSavedColor();
  void RefreshMetallic();
  void PreviewColor(Color value);
  void SucessPreview(bool value);
};

}  // namespace korvo
