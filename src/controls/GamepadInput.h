// Turns keys, controllers and joysticks into named actions. It keeps the player's bindings, presses the
// driving screen's buttons for them, and works the camera and the walker. One lives across all scenes.
#pragma once

#include <map>

#include "controls/AcaoInput.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace korvo {

class CambioAuto;
class Controller;
class FixedTouchField;
class GamepadBindUI;
class JoyStick;
class VehicleCameraController;
namespace ui {
class Label;
}

class GamepadInput : public Component {
 public:
  using Id = std::string_view;
  static constexpr Id DIRECAO = "direcao", ACELERADOR = "acelerador", FREIO = "freio",
                      EMBREAGEM = "embreagem";
  static constexpr Id SOBE = "sobe_marcha", DESCE = "desce_marcha", RANGE = "range";
  static constexpr Id RE = "re", NEUTRO = "neutro", DRIVE = "drive";
  static constexpr Id FREIO_MAO = "freio_mao", FREIO_MOTOR = "freio_motor", MOTOR = "liga_motor";
  static constexpr Id SETA_E = "seta_esq", SETA_D = "seta_dir", ALERTA = "alerta", BUZINA = "buzina";
  static constexpr Id FAROL = "farol", FAROL_ALTO = "farol_alto", PISCA_FAROL = "pisca_farol";
  static constexpr Id BARRA_LIMPA = "barra_limpa", LIMPADORES = "limpadores";
  static constexpr Id CARRETA = "carreta", DESENGATE = "desengate", ENTRAR_SAIR = "entrar_sair",
                      MENU = "menu";
  static constexpr Id CAMERA = "camera", CAM_X = "camera_x", CAM_Y = "camera_y", CAM_RESET = "camera_reset";
  static constexpr Id CAM_ZOOM = "camera_zoom", ZOOM_MAIS = "camera_zoom_mais",
                      ZOOM_MENOS = "camera_zoom_menos";
  /// The store's key for the bindings, and the stem of those for the settings.
  static constexpr const char* CHAVE = "Binds_v1";

  static inline Ref<GamepadInput> I;

  // The player's settings, all stored.
  bool usarGamepad = true;  ///< off, only the menu action is read
  bool esconderUIToque = false;
  float sensDirecao = 1;
  bool inverterDirecao = false;
  float zonaMortaDirecao = 0.08f;
  float suavizacaoDirecao = 0.12f;     ///< s for a full-scale change
  float assistenciaVelocidade = 0.6f;  ///< 0..1
  float sensCamera = 140;              ///< degrees/s
  bool inverterY = false;

  /// What belongs to one scene; a later scene's copy hands these to the survivor.
  struct SceneLinks {
    std::vector<Ref<Object>> bloquearSeAtivo;  ///< no action is read while any of them is active
    std::vector<Ref<Object>> botoesUIToque;    ///< what esconderUIToque hides
    Ref<Object> telaBinds;
    Ref<JoyStick> joyStick, joyStick2;
    Ref<FixedTouchField> touchField;
    Ref<VehicleCameraController> cam;  ///< searched for when empty
    Ref<CambioAuto> cambioAuto;
  } scene;

  std::vector<AcaoInput> acoes;
  bool criarPadraoSeVazio = true, manterEntreCenas = true;
  std::vector<std::string> scriptsComBotoes{"TouchDrivingInput", "TouchSceneInput", "SetPlayer"};
  bool ligarNaUIAutomatico = true, desligarProvidersNoMenu = true;
  bool controlarCamera = true, trocarCameraPeloBind = true;
  float velZoom = 14;  ///< m/s
  float sensOlharAPe = 6;
  bool logDeDispositivo = false, mostrarDebug = false;

  /// A binding, or what is being captured, has changed.
  Event<> AoMudarBind;

  // Reading actions. One that the table lacks reads as at rest.
  AcaoInput* Acao(Id id);
  const AcaoInput* Acao(Id id) const;
  /// -1..1. Without an axis in the first slot, that slot is the positive key and the second the negative.
  float Eixo(Id id) const;
  float Valor01(Id id) const;
  /// The action's axis and the other one of the same stick.
  Vec2 EixoDuplo(Id id) const;
  bool Pressed(Id id) const { return Flag(id, &AcaoInput::estado); }
  bool Down(Id id) const { return Flag(id, &AcaoInput::down); }
  bool Up(Id id) const { return Flag(id, &AcaoInput::up); }
  void ToqueDown(Id id);
  void ToqueUp(Id id);
  bool Liberado() const;
  bool Conectado() const;
  const std::string& NomeDispositivo() const { return nomeDispositivo; }

  // The table.
  void Nova(Id id, std::string nome, TipoAcao tipo, std::string p1, std::string p2,
            GrupoAcao grupo = GrupoAcao::Sempre);
  void CriarPadrao();
  /// Call it after changing `acoes`.
  void Indexar();
  void MenuLimpar();
  void MenuCriarPadrao();
  bool MostrarNaTela(const AcaoInput& action) const;
  bool Automatico() const;

  // Bindings. Slots are 0 and 1.
  std::string Bind(Id id, int slot) const;
  std::string BindTexto(Id id, int slot) const { return Amigavel(Bind(id, slot)); }
  /// Takes the binding away from any other slot that has it, and saves.
  void Definir(Id id, int slot, std::string bind);
  void Limpar(Id id, int slot) { Definir(id, slot, ""); }
  void AutoConfigurar();
  void LimparTudo();
  void RestaurarPadrao() { LimparTudo(); }
  void Salvar() const;
  void Carregar();
  /// Whether the store holds bindings that read; a spoiled save is as good as none.
  static bool TemSalvo();
  static void MenuApagarSalvos();
  void Avisar() const { AoMudarBind.Raise(); }

  /// The next key, button or axis that the player uses goes into the slot; Escape empties it.
  void IniciarCaptura(Id id, int slot);
  void CancelarCaptura();
  bool Capturando() const { return capturaId.has_value(); }
  const std::optional<std::string>& CapturaId() const { return capturaId; }
  int CapturaSlot() const { return capturaSlot; }
  /// Counted from the click that started it to the event being handled, so that a slow frame does not
  /// make a quick second click look like a late one.
  double TempoCapturando() const { return Capturando() ? Input::EventTime() - capturaInicio : 0; }

  // Settings.
  void SetUsarGamepad(bool v);
  void AlternarGamepad() { SetUsarGamepad(!usarGamepad); }
  void SetEsconderUIToque(bool v);
  void AplicarUIToque() const;
  void SalvarAjustes() const;
  void CarregarAjustes();

  // Screen buttons.
  void LigarNaUI(bool silencioso = false);
  bool TemDestino(const AcaoInput& action) const;
  static bool SemEvento(const AcaoInput& action) { return !action.aoApertar; }
  /// Presses and releases the action's button.
  void Disparar(Id id);
  static void DispararUI(Object* button, bool apertar);
  /// Calls one of the controls' parameterless operations by name; nothing for an unknown one.
  static void Invocar(Component* component, std::string_view metodo);
  /// Lets go of everything.
  void ResetarEstado();

  // The binding screen.
  bool Bloqueado() const { return bloqueado; }
  void SetBloqueado(bool value);
  GamepadBindUI* Painel();
  bool ConfigAberta();
  void AbrirConfig();
  void FecharConfig();
  void AlternarConfig();

  // Camera and walker.
  void RecentrarCamera() const;
  static float DzCam(float v);
  Vec2 MovimentoAPe() const { return EixoDuplo(DIRECAO); }
  Vec2 OlharAPe() const { return {Eixo(CAM_X), inverterY ? -Eixo(CAM_Y) : Eixo(CAM_Y)}; }

  static std::string Backend() { return "Input System"; }
  void Diagnostico() const;

 protected:
  void OnCreate() override;
  void OnStart() override { ResetarEstado(); }
  void OnFrame() override;
  void OnLateFrame() override;
  /// Before the providers that read it.
  int Order() const override { return -100; }

 private:
  void TakeOver(const GamepadInput& copy);
  void AtualizarDispositivo();
  void UpdateActions();
  bool GateOpen() const { return Liberado() && !bloqueado && !Capturando(); }
  bool Flag(Id id, bool AcaoInput::*flag) const;
  bool Press(const AcaoInput& action) const;
  bool PressBind(std::string_view bind) const;
  float Axis(std::string_view bind) const;
  float AxisPath(std::string_view path) const;
  bool BotaoPath(std::string_view path) const;

  void Capture();
  std::string FindPressedBinding() const;
  void CommitBindings() const;

  void RelinkIfDue();
  void WorkButtons(AcaoInput& action) const;
  void AplicarBloqueio();
  std::vector<std::string> ActionsWithoutDestination() const;

  void ControlCamera();
  void ForwardWalk(Vec2 movement);
  void ForwardLook(Vec2 look);
  void ShowDebug();
  std::string DebugText() const;

  std::map<std::string, size_t, std::less<>> mapaAcao;
  Ref<Controller> dev;
  std::string nomeDispositivo = "-";
  std::vector<std::string> listaEixos, listaBotoes;

  std::optional<std::string> capturaId;
  int capturaSlot = 0;
  double capturaInicio = 0;  ///< s of real time
  std::map<std::string, float> baseEixos;

  double proximaLigada = 0;  ///< s of real time
  bool bloqueado = false;
  std::vector<Ref<Component>> providersDesligados;
  Ref<GamepadBindUI> bindScreen;
  bool mandandoAndar = false, mandandoOlhar = false;
  Ref<ui::Label> debugLabel;
};

}  // namespace korvo
