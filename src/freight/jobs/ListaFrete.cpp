#include "freight/jobs/ListaFrete.h"

#include "controls/TouchDrivingInput.h"
#include "freight/PlayerCollider.h"
#include "freight/jobs/FreteUI.h"
#include "platform/dynamics/Vehicle.h"

namespace korvo {
namespace {

constexpr float kTopSpeed = 12;  ///< m/s; a faster truck is only passing

}  // namespace

void ListaFrete::OnStart() {
  indicadores.insert(&Owner());
  Owner().SetActive(!JJFrete::Running());
}

void ListaFrete::AtivarIndicadores(bool on) {
  for (Object* board : indicadores) board->SetActive(on);
}

void ListaFrete::AtivarPainel(FreteEnum tipo) {
  if (FreteUI::Instance && !FreteUI::Actived() && !JJFrete::Running())
    FreteUI::Instance->ListarFretes(empresa, tipo);
}

void ListaFrete::OnTriggerEnter(Collider& other) {
  if (JJFrete::Running() || !IsDrivenPlayer(other) || Length(other.AttachedBody()->Velocity()) > kTopSpeed)
    return;
  const auto* search = other.Get<ProcuraFrete>();
  if (!search) return;
  // The control toggles, and would release a truck that stands here when its job is cancelled.
  const auto* vehicle = other.Get<Vehicle>();
  bool braked = vehicle && vehicle->brakes.handbrake > 0;
  if (TouchDrivingInput::instance && !braked) TouchDrivingInput::instance->ActiveHandbrake();
  AtivarPainel(search->Tipo);
}

}  // namespace korvo
