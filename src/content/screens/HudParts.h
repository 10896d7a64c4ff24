// The builders that Hud::Build puts together.
#pragma once

#include "content/screens/Hud.h"

namespace korvo {

void BuildInstruments(Hud& hud);
/// Steering and pedals, which a controller makes needless.
void BuildSteeringAndPedals(Hud& hud, Object& parent);
void BuildEquipment(Hud& hud);
/// A column on the left that `opener` shows and hides; one is open at a time.
Object& AddSidePanel(Hud& hud, std::string name, ui::Button& opener);
/// The action table, the binding screen and its button.
void BuildBindings(Hud& hud, Object& steeringAndPedals);

}  // namespace korvo
