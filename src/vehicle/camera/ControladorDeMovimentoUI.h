// Lets the player move and tilt the cab's camera point, for each truck, and choose one lens for all of them.
// The point rides on a joint, so it is switched off while it is being edited.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Joint;
class VehicleCameraController;
class VehicleExtras;
namespace ui {
class Slider;
}

class ControladorDeMovimentoUI : public Component {
 public:
  Ref<VehicleCameraController> vehicleCamera;
  Ref<ui::Slider> sliderFov;  ///< mm of focal length
  float velocidade = 1;       ///< m a press
  // Metres from the factory position.
  float limitePositivoX = 1, limiteNegativoX = -1;
  float limitePositivoY = 1, limiteNegativoY = -1;
  float limitePositivoZ = 1, limiteNegativoZ = -1;
  float velocidadeRotacao = 1;                              ///< degrees a press
  float limiteRotacaoX = 30, limiteRotacaoNegativoX = -30;  ///< degrees

  void OnTruckSpawn(Object& tt);
  void CarregarPosicaoSalva();
  void MoverLocalX(float direcao) { MoverLocal(direcao, kRight, limitePositivoX, limiteNegativoX); }
  void MoverLocalY(float direcao) { MoverLocal(direcao, kUp, limitePositivoY, limiteNegativoY); }
  void MoverLocalZ(float direcao) { MoverLocal(direcao, kForward, limitePositivoZ, limiteNegativoZ); }
  void RotacionarX(float direcao);
  void SalvarPosicao();
  void ExitEditMode();
  /// Back to the factory pose, without storing it.
  void ResetPosition();
  void Slider();

 private:
  void MoverLocal(float direcao, Vec3 eixo, float limitePositivo, float limiteNegativo);
  bool DentroDosLimites(Vec3 posicao, Vec3 eixo, float limitePositivo, float limiteNegativo) const;
  std::string Key(const char* suffix) const;
  float Tilt() const { return DeltaAngle(0, objetoMovel->LocalEuler().x); }
  void Edit(Vec3 position, float tilt);

  Ref<VehicleExtras> truck;
  Ref<Object> objetoMovel;
  Ref<Joint> configurableJoint;
  Vec3 posicaoInicial;
};

}  // namespace korvo
