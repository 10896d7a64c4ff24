// The game's action table, and the binding screen in the game's colours.
#include "content/screens/HudParts.h"
#include "content/screens/Widgets.h"
#include "controls/FixedTouchField.h"
#include "controls/GamepadBindUI.h"
#include "controls/GamepadInputVeiculo.h"
#include "controls/JoyStick.h"
#include "platform/storage/Store.h"

namespace korvo {
namespace {

using G = GamepadInput;

/// Lets a new player drive at once, and leaves the clutch automatic until the player binds it.
class BindingHabits : public Component {
 protected:
  void OnStart() override {
    if (!G::TemSalvo()) G::I->AutoConfigurar();
    // The event reports only later changes, hence the direct call after it, which sets the clutch
    // for the bindings in force at the start.
    G::I->AoMudarBind.Add(this, &BindingHabits::FollowClutch);
    FollowClutch();
  }

 private:
  // Either of the action's two binding slots is enough to hand the clutch to the player; with both
  // empty it stays automatic. This needs a GamepadInputVeiculo on the same object, which
  // BuildBindings adds to the HUD's owner beside this component.
  void FollowClutch() {
    Get<GamepadInputVeiculo>()->usarEmbreagem =
        !G::I->Bind(G::EMBREAGEM, 0).empty() || !G::I->Bind(G::EMBREAGEM, 1).empty();
  }
};

// Extends the table that CriarPadrao sets up. The two strings after the kind of action are its
// default bindings, and an empty one leaves its slot free, so the clutch starts with neither.
void AddActions(GamepadInput& core) {
  core.CriarPadrao();
  // Without these the manual gearbox would end at sixth.
  core.Nova(G::RANGE, "Range Alta/Baixa", TipoAcao::Botao, "b:buttonNorth", "k:R", GrupoAcao::SoManual);
  core.Nova(G::NEUTRO, "Neutro", TipoAcao::Botao, "", "k:N", GrupoAcao::SoManual);
  core.Nova(G::RE, "Ré", TipoAcao::Botao, "", "k:Backspace", GrupoAcao::SoManual);
  core.Nova(G::EMBREAGEM, "Embreagem", TipoAcao::Pedal, "", "", GrupoAcao::SoManual);
  core.Nova(G::FAROL_ALTO, "Farol Alto", TipoAcao::Botao, "", "k:K");
  core.Nova(G::CAM_ZOOM, "Câmera - Zoom", TipoAcao::Eixo, "", "");
}

}  // namespace

void BuildBindings(Hud& hud, Object& steeringAndPedals) {
  auto& screen = hud.Owner().AddChild("telaBinds").Add<GamepadBindUI>();
  screen.corLinha = Style::kCard;
  screen.corFundo = Style::kPanel.WithAlpha(1);
  screen.corBotao = Color::Hex(0x2461A8);
  HudButton(*hud.topButtons, "bindingsButton", "gamepad-variant").onClick.Bind(screen, &GamepadBindUI::Abrir);

  auto& core = Object::Create("GamepadInput").Add<GamepadInput>();
  AddActions(core);
  // Takes these objects as they stand now, so the HUD's buttons, sticks and look area must be
  // built before this call.
  core.scene = {.botoesUIToque = {hud.buttons},
                .telaBinds = screen.Owner(),
                .joyStick = hud.walkStick,
                .joyStick2 = hud.flyStick,
                .touchField = hud.lookArea};
  core.sensOlharAPe = 1.2f;
  hud.Owner().Add<BindingHabits>();
  hud.Owner().Add<GamepadInputVeiculo>().uiToque = steeringAndPedals;
}

}  // namespace korvo
