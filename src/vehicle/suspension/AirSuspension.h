// Works the driving screen's suspension panel: each axle's height, and the lift of the last one. A height is
// the local Y of a wheel's mount, so the greater it is, the lower the body sits. Heights come in pairs, for
// an axle's first and second wheel; a state is a slider's value, 0..1.
#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace korvo {

class Body;
class TouchButton;
namespace ui {
class Button;
class Label;
class Slider;
}  // namespace ui

class AirSuspension : public Component {
 public:
  struct Axis {
    Ref<Object> wheel1, wheel2;  ///< either may be missing
    bool modificaSuspensao = true;
    float valueMax = 0.15f, valueMin = -0.05f;  ///< m; either may be the larger
    std::string axisName = "0";
    float currentState = 0.5f;
    Vec2 initialHeights;
    std::optional<Vec2> compensationBase;  ///< the default heights, once captured
    TaskHandle movementRoutine;

    float Low() const { return std::min(valueMin, valueMax); }
    float High() const { return std::max(valueMin, valueMax); }
    bool HasWheel() const { return wheel1 || wheel2; }
    /// `missing` stands in for a wheel that it lacks.
    Vec2 Heights(Vec2 missing = {}) const;
    /// Over the wheels that it has; 0 without any.
    float Mean(Vec2 values) const;
    Vec2 Defaults() const { return compensationBase.value_or(initialHeights); }
  };

  std::vector<Axis> axis;                                 ///< front first; fixed once it has started
  float delayParaMover = 0.25f, duracaoMovimento = 1.5f;  ///< s
  float delayCapturarPadraoEixos = 1;                     ///< s
  bool agruparDoisUltimosEixos = true;
  bool suspenderUltimoEixo = true;
  float alturaUltimoEixoSuspenso = 0.15f;  ///< m

  // How the other axles follow.
  bool bitruck = false;
  float tempoEstabilizacaoBitruck = 3;  ///< s
  bool nivelarDoisUltimosEixos = true;
  float intensidadeNivelamento = 0.7f;
  bool compensarSegundoEixoTresEixos = true, compensarUltimoEixoNaoModificavel = true;
  float intensidadeCompensacaoUltimoEixo = 0.35f;
  float maxCompensacaoUltimoEixo = 0.05f;  ///< m

  int currentAxisIndex = -1;
  bool ultimoEixoEstaSuspenso = false;

  void SetSuspension(float sliderValue);
  void SwitchAxis();
  void ResetSuspension();
  void ToggleSuspenderUltimoEixo();
  /// Lowers a lifted axle.
  void OpenSuspPanel();

  void StartAxisMovement(Axis& axle, Vec2 targets);
  static void SetAxisPositionImmediate(const Axis& axle, Vec2 targets);
  static float CalcularTargetY(const Axis& axle, float state) { return Lerp(axle.Low(), axle.High(), state); }
  static float CalcularStateDaPosicaoPadrao(const Axis& axle);
  /// The local height at which `target` stands as high in the world as `reference` would at its own.
  static float CalcularYParaMesmaAlturaMundo(const Object* reference, float referenceY, const Object* target,
                                             float fallback);

 protected:
  void OnStart() override;
  void OnStep() override;

 private:
  int Count() const { return static_cast<int>(axis.size()); }
  int Last() const { return Count() - 1; }
  static Vec2 HeightsOfState(const Axis& axle) { return Vec2(CalcularTargetY(axle, axle.currentState)); }
  float MoveTime() const { return std::max(delayParaMover, 0.f) + std::max(duracaoMovimento, 0.f); }

  // The panel and the selection.
  void BindPanel();
  void setEixo();
  void ShowState();
  void UpdateAxisText();
  bool EixoPodeModificar(int index) const;
  bool TemGrupoUltimosDois() const;
  bool EstaNoGrupoUltimosDois() const { return TemGrupoUltimosDois() && currentAxisIndex == Last() - 1; }
  bool IndiceEhSelecionavel(int index) const;
  int ProximoIndiceSelecionavel(int index) const;
  int PrimeiroIndiceSelecionavel() const { return ProximoIndiceSelecionavel(-1); }
  int QuantidadeDeSelecoes() const;

  // The defaults.
  Routine CaptureLater();
  void CapturarPadraoDosEixos();
  void CapturarBaseFisicaDoUltimoEixo();
  void AtualizarEstadosIniciaisPelaPosicaoReal();

  // Moving.
  void NotePlayersCommand();
  bool BeginAxleCommand();
  /// Takes the last axle's targets as its lowered ones, and adds the lift.
  void MoveAxle(int index, Vec2 targets);
  Routine Movement(const Axis* axle, Vec2 targets);
  Routine LockLift();

  // The other axles; see AxleCoordination.cpp.
  bool LastIsFixed() const { return Count() >= 2 && !axis.back().modificaSuspensao; }
  bool UltimoCompensaSomentePrimeiro() const;
  bool PodeCompensarSegundoEixoTresEixos() const;
  bool PodeAlinharBitruck() const;
  bool UltimoEixoUsaCompensacaoAutomatica() const {
    return compensarUltimoEixoNaoModificavel && LastIsFixed();
  }
  bool PodeRealinharDoisUltimos() const;
  static Vec2 SameHeights(const Axis& reference, Vec2 heights, const Axis& target, float state);
  void LetOthersFollow(Vec2 targets);
  void LevelLastTwo();
  void RealinharDoisUltimos();
  void AgendarRealinhamentoDosDoisUltimos();
  Routine RealinharDoisUltimosDepoisDoEixo1();
  void AcompanharPrimeiroEixoBitruck(Vec2 primeiro);
  void AtualizarCompensacaoSegundoEixo();
  void AlinharSegundoEixoBitruck(Vec2 primeiro, bool corrigirFisica);
  Vec2 CalcularAlvosSegundoTresEixos(Vec2 primeiro) const;
  Routine RealinharBitruckDepoisDoMovimento();
  void AtualizarCompensacaoUltimoEixoNaoModificavel();
  void CompensarUltimoPeloPrimeiro();
  float LimitCompensation(float metres) const {
    return Clamp(metres, 0, std::max(maxCompensacaoUltimoEixo, 0.f));
  }

  Ref<Body> rb;
  Ref<ui::Slider> heightSlider;
  Ref<TouchButton> switchAxisButton, btnReset, eixo;
  Ref<ui::Button> btnSusp;
  Ref<ui::Label> textAxis;
  bool padraoDosDoisEixosCapturado = false, suspensaoAlteradaPeloJogador = false;
  bool ultimoEixoEmMovimento = false;
  std::optional<Vec2> baseFisicaUltimoEixo;  ///< the last axle's defaults, once captured
  Vec2 ultimoEixoAntes;                      ///< where it goes when lowered
  TaskHandle alinhamentoBitruckRoutine, alinhamentoTraseiroRoutine, bloqueioUltimoEixoRoutine;
};

}  // namespace korvo
