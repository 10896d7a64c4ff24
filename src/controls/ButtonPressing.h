// Presses screen buttons as a finger would, so that equipment need only listen to its button to be worked by
// keys and controllers too.
#pragma once

#include "controls/AcaoInput.h"

namespace korvo {

/// Shown, and not a disabled control.
bool Disponivel(const Object* button);
/// The button that the action would press now, if any.
Object* AlvoAtivo(const AcaoInput& action);
/// A TouchButton is clicked at once, which the result reports; any other button is clicked by Soltar.
bool Apertar(Object* button);
void Soltar(Object* button, bool cliqueJaMarcado);
/// For the debug overlay.
std::string EstadoBotao(const Object* button);

}  // namespace korvo
