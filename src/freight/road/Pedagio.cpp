/*
 * The driven player's first entry into a booth raises the asset's event, which shows the notice,
 * and then takes the fee.
 */
#include "freight/road/Pedagio.h"

#include "freight/PlayerCollider.h"
#include "shell/profile/UserState.h"

namespace korvo {

void PedagioSE::Raise() {
  OnRaise.Raise();
  UserState::Instance()->SetMoney(-decrease);
}

void PedagioCobranca::OnTriggerEnter(Collider& other) {
  if (IsDrivenPlayer(other) && !std::exchange(cobrado, true)) pedagioSE->Raise();
}

void PedagioUI::OnRaise() {
  Enable();
  After(wait, [this] { Disable(); });
}

}  // namespace korvo
