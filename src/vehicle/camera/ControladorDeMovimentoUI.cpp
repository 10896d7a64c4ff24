/*
 * Binds to the camera point of a spawned truck and lets the player's presses move or tilt it. Each
 * change goes through Edit, which switches the point off before writing its pose, and ExitEditMode
 * later switches it on and re-anchors its joint there. Position and tilt are stored under the
 * truck's name, the lens under one key for all.
 */
#include "vehicle/camera/ControladorDeMovimentoUI.h"

#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "platform/storage/Store.h"
#include "platform/ui/Controls.h"
#include "vehicle/cab/VehicleExtras.h"
#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {

namespace {
constexpr char kLensKey[] = "fov";
constexpr float kUsualLens = 5.5f;  // mm
constexpr std::array kPositionKeys = {"_x", "_y", "_z"};
}  // namespace

void ControladorDeMovimentoUI::OnTruckSpawn(Object& tt) {
  truck = tt.Get<VehicleExtras>();
  objetoMovel = truck ? tt.Find("CameraPos/1") : nullptr;
  if (!objetoMovel) return;
  configurableJoint = objetoMovel->Get<Joint>();
  posicaoInicial = truck->internalCamPosition;
  CarregarPosicaoSalva();
}

std::string ControladorDeMovimentoUI::Key(const char* suffix) const { return truck->Owner().name + suffix; }

void ControladorDeMovimentoUI::CarregarPosicaoSalva() {
  if (!objetoMovel) return;
  sliderFov->SetSilently(Store::GetFloat(kLensKey, kUsualLens));
  vehicleCamera->attachTo.fov = sliderFov->Value();
  Vec3 position = posicaoInicial;
  // A save that lacks one of the axes is ignored whole, so factory and stored values do not mix.
  if (std::ranges::all_of(kPositionKeys, [this](const char* suffix) { return Store::Has(Key(suffix)); }))
    for (int i = 0; i < 3; ++i) position[i] = Store::GetFloat(Key(kPositionKeys[i]), position[i]);
  Edit(position, Store::GetFloat(Key("_rotX")));
  ExitEditMode();
}

void ControladorDeMovimentoUI::Edit(Vec3 position, float tilt) {
  // Only the x angle is replaced; y and z keep what the point had.
  Vec3 angles = objetoMovel->LocalEuler();
  objetoMovel->SetActive(false);
  objetoMovel->SetLocalPosition(position);
  objetoMovel->SetLocalRotation(Euler(tilt, angles.y, angles.z));
}

void ControladorDeMovimentoUI::MoverLocal(float direcao, Vec3 eixo, float limitePositivo,
                                          float limiteNegativo) {
  if (!objetoMovel) return;
  Vec3 position = objetoMovel->LocalPosition(), step = eixo * velocidade * direcao;
  if (DentroDosLimites(position + step, eixo, limitePositivo, limiteNegativo))
    position += objetoMovel->LocalRotation() * step;
  Edit(position, Tilt());
}

// Measures from the factory position along one axis: with the factory y at 2 and a limit of 1, 3
// passes and 3.1 does not.
bool ControladorDeMovimentoUI::DentroDosLimites(Vec3 posicao, Vec3 eixo, float limitePositivo,
                                                float limiteNegativo) const {
  constexpr float kRounding = 1e-4f;  // m
  float along = Dot(posicao - posicaoInicial, Normalized(eixo));
  return along >= limiteNegativo - kRounding && along <= limitePositivo + kRounding;
}

// Tilt reads 350 degrees as -10, without which the clamp to -30..30 would jump to the upper limit.
void ControladorDeMovimentoUI::RotacionarX(float direcao) {
  if (!objetoMovel) return;
  Edit(objetoMovel->LocalPosition(),
       Clamp(Tilt() + velocidadeRotacao * direcao, limiteRotacaoNegativoX, limiteRotacaoX));
}

void ControladorDeMovimentoUI::ResetPosition() {
  if (objetoMovel) Edit(posicaoInicial, 0);
}

void ControladorDeMovimentoUI::SalvarPosicao() {
  if (!objetoMovel) return;
  // Read before ExitEditMode, as the joint may move the point once it is on.
  for (int i = 0; i < 3; ++i) Store::SetFloat(Key(kPositionKeys[i]), objetoMovel->LocalPosition()[i]);
  Store::SetFloat(Key("_rotX"), Tilt());
  Store::Save();
  ExitEditMode();
}

void ControladorDeMovimentoUI::ExitEditMode() {
  if (!objetoMovel || objetoMovel->ActiveSelf()) return;
  objetoMovel->SetActive(true);
  if (!configurableJoint) return;
  const Body* holder = configurableJoint->connected;
  Vec3 place = objetoMovel->Position();
  // Without a connected body the joint hangs from the world, so its anchor is a world position.
  configurableJoint->SetConnectedAnchor(holder ? holder->Owner().ToLocalPoint(place) : place);
  // Matches the holder's motion at that spot, or the joint would jerk the point along in a moving
  // truck.
  if (holder) objetoMovel->Get<Body>()->SetVelocity(holder->VelocityAt(place));
}

void ControladorDeMovimentoUI::Slider() {
  vehicleCamera->attachTo.fov = sliderFov->Value();
  Store::SetFloat(kLensKey, sliderFov->Value());
}

}  // namespace korvo
