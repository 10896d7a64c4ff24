/*
 * Moves the wheel mounts of each axle on the panel's commands. OnStart records the starting
 * heights, picks an axle and hooks up the controls; a command then stores a state in the axle,
 * turns it into target heights and starts a movement routine, after which the dependent axles
 * follow. The default heights are captured after a delay or at the first command, whichever comes
 * first. The last axle's lowered height is kept apart from its lift, so that the lift can be
 * undone.
 */
#include "vehicle/suspension/AirSuspension.h"

#include "controls/TouchDrivingInput.h"
#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/ui/Label.h"
#include "vehicle/TransformExtensions.h"

namespace korvo {

namespace {
constexpr float kStanding = 0.1f;  // m/s
}

Vec2 AirSuspension::Axis::Heights(Vec2 missing) const {
  return {wheel1 ? wheel1->LocalPosition().y : missing.x, wheel2 ? wheel2->LocalPosition().y : missing.y};
}

float AirSuspension::Axis::Mean(Vec2 values) const {
  return wheel1 && wheel2 ? (values.x + values.y) / 2 : wheel1 ? values.x : wheel2 ? values.y : 0;
}

void AirSuspension::OnStart() {
  rb = Get<Body>();
  if (axis.empty()) return Log::Warning("Nenhum eixo configurado no AirSuspension.");
  for (Axis& axle : axis) axle.initialHeights = axle.Heights();
  AtualizarEstadosIniciaisPelaPosicaoReal();
  currentAxisIndex = PrimeiroIndiceSelecionavel();
  if (TouchDrivingInput::instance) BindPanel();
  UpdateAxisText();
  Start(CaptureLater());
}

void AirSuspension::BindPanel() {
  const TouchDrivingInput& input = *TouchDrivingInput::instance;
  heightSlider = input.airSuspensionSlider;
  switchAxisButton = input.changeAxisSuspension;
  btnReset = input.buttonReset;
  btnSusp = input.buttonSusp;
  eixo = input.eixoBtn;
  textAxis = input.axisSuspText;

  heightSlider->interactable = currentAxisIndex >= 0;
  ShowState();
  heightSlider->onChanged.Add(this, &AirSuspension::SetSuspension);
  switchAxisButton->onClick.Add(this, &AirSuspension::SwitchAxis);
  switchAxisButton->Owner().SetActive(QuantidadeDeSelecoes() > 1);
  btnReset->onClick.Add(this, &AirSuspension::ResetSuspension);
  btnSusp->Owner().SetActive(true);
  btnSusp->onClick.Add(this, &AirSuspension::OpenSuspPanel);
  if (suspenderUltimoEixo) After(0.5, [this] { setEixo(); });
}

void AirSuspension::setEixo() {
  eixo->Owner().SetActive(suspenderUltimoEixo);
  if (suspenderUltimoEixo) eixo->onClick.Add(this, &AirSuspension::ToggleSuspenderUltimoEixo);
}

void AirSuspension::OnStep() {
  if (btnSusp && rb) btnSusp->interactable = Length(rb->Velocity()) <= kStanding;
}

// SetSuspension, the slider's own handler, calls this, so the slider must be set without raising
// onChanged again.
void AirSuspension::ShowState() {
  if (heightSlider && EixoPodeModificar(currentAxisIndex))
    heightSlider->SetSilently(axis[currentAxisIndex].currentState);
}

void AirSuspension::UpdateAxisText() {
  if (!textAxis) return;
  textAxis->text =
      currentAxisIndex < 0 ? "Suspensão não ajustável" : "Eixo Atual: " + axis[currentAxisIndex].axisName;
  if (EstaNoGrupoUltimosDois()) textAxis->text += " + " + axis.back().axisName;
}

bool AirSuspension::EixoPodeModificar(int index) const {
  return index >= 0 && index < Count() && axis[index].modificaSuspensao;
}

bool AirSuspension::TemGrupoUltimosDois() const {
  return agruparDoisUltimosEixos && Count() > 2 && EixoPodeModificar(Last() - 1) && EixoPodeModificar(Last());
}

// A grouped last axle is set through the one before it: with four adjustable axles, 0, 1 and 2 can
// be selected and 3 moves with 2.
bool AirSuspension::IndiceEhSelecionavel(int index) const {
  return EixoPodeModificar(index) && !(index == Last() && TemGrupoUltimosDois());
}

// Tries index itself last, so a sole selectable axle is followed by itself. From -1 the search
// starts at 0, and -1 comes back when none qualifies.
int AirSuspension::ProximoIndiceSelecionavel(int index) const {
  for (int step = 1; step <= Count(); ++step)
    if (int next = (index + step) % Count(); IndiceEhSelecionavel(next)) return next;
  return -1;
}

int AirSuspension::QuantidadeDeSelecoes() const {
  int count = 0;
  for (int index = 0; index < Count(); ++index) count += IndiceEhSelecionavel(index);
  return count;
}

void AirSuspension::SwitchAxis() {
  if (QuantidadeDeSelecoes() == 0) return;
  if (heightSlider && currentAxisIndex >= 0) {
    axis[currentAxisIndex].currentState = heightSlider->Value();
    if (EstaNoGrupoUltimosDois()) axis.back().currentState = heightSlider->Value();
  }
  currentAxisIndex = ProximoIndiceSelecionavel(currentAxisIndex);
  ShowState();
  UpdateAxisText();
}

Routine AirSuspension::CaptureLater() {
  if (delayCapturarPadraoEixos > 0) co_await Seconds(delayCapturarPadraoEixos);
  if (!padraoDosDoisEixosCapturado) CapturarPadraoDosEixos();
}

// Takes the first two adjustable axles that have a wheel, leaving out the last axle: of four with
// axle 1 fixed, 0 and 2. If none is found the flag stays false, and the next command tries again.
void AirSuspension::CapturarPadraoDosEixos() {
  int captured = 0;
  for (int index = 0; index < Last() && captured < 2; ++index) {
    if (!EixoPodeModificar(index) || !axis[index].HasWheel()) continue;
    axis[index].compensationBase = axis[index].Heights();
    ++captured;
  }
  padraoDosDoisEixosCapturado = captured > 0;
  CapturarBaseFisicaDoUltimoEixo();
  // Once the player has set a state, the wheels may still be on their way to it, and reading them
  // would overwrite it.
  if (!suspensaoAlteradaPeloJogador) AtualizarEstadosIniciaisPelaPosicaoReal();
}

// Taken once; a later reading could catch the axle lifted and make that its lowered height.
void AirSuspension::CapturarBaseFisicaDoUltimoEixo() {
  if (!baseFisicaUltimoEixo && axis.back().HasWheel())
    baseFisicaUltimoEixo = ultimoEixoAntes = axis.back().Heights();
}

void AirSuspension::AtualizarEstadosIniciaisPelaPosicaoReal() {
  for (Axis& axle : axis)
    if (axle.HasWheel()) axle.currentState = InverseLerp(axle.Low(), axle.High(), axle.Mean(axle.Heights()));
  ShowState();
}

float AirSuspension::CalcularStateDaPosicaoPadrao(const Axis& axle) {
  // The last axle gets no base from the capture, and a range under 0.1 mm would divide by almost
  // nothing; both give the middle.
  if (!axle.compensationBase || !axle.HasWheel() || axle.High() - axle.Low() < 0.0001f) return 0.5f;
  return InverseLerp(axle.Low(), axle.High(), axle.Mean(*axle.compensationBase));
}

// The capture must come before the flag, which would keep it from refreshing the states.
void AirSuspension::NotePlayersCommand() {
  if (!padraoDosDoisEixosCapturado) CapturarPadraoDosEixos();
  suspensaoAlteradaPeloJogador = true;
}

bool AirSuspension::BeginAxleCommand() {
  if (!EixoPodeModificar(currentAxisIndex)) return false;
  NotePlayersCommand();
  // That routine writes the second axle's wheels directly, and would pull against the movement
  // about to start.
  if (currentAxisIndex != 0) alinhamentoBitruckRoutine.Stop();
  return true;
}

void AirSuspension::SetSuspension(float sliderValue) {
  if (!BeginAxleCommand()) return;
  Axis& axle = axis[currentAxisIndex];
  axle.currentState = sliderValue;
  ShowState();  // a first command's capture has just moved the slider back
  if (EstaNoGrupoUltimosDois()) return LevelLastTwo();
  MoveAxle(currentAxisIndex, HeightsOfState(axle));
  LetOthersFollow(HeightsOfState(axle));
  if (currentAxisIndex == 0 && PodeRealinharDoisUltimos()) AgendarRealinhamentoDosDoisUltimos();
}

void AirSuspension::ResetSuspension() {
  if (!BeginAxleCommand()) return;
  Axis& axle = axis[currentAxisIndex];
  axle.currentState = CalcularStateDaPosicaoPadrao(axle);
  ShowState();
  // The state is one number for both wheels, so each wheel is sent to its own default height
  // instead.
  MoveAxle(currentAxisIndex, axle.Defaults());
  if (!EstaNoGrupoUltimosDois()) return LetOthersFollow(axle.Defaults());
  axis.back().currentState = 0.5f;
  MoveAxle(Last(), axis.back().initialHeights);
}

void AirSuspension::ToggleSuspenderUltimoEixo() {
  if (!suspenderUltimoEixo || Count() < 2 || ultimoEixoEmMovimento) return;
  NotePlayersCommand();
  CapturarBaseFisicaDoUltimoEixo();
  if (!baseFisicaUltimoEixo) return;
  // Refreshes the lowered height while the axle still counts as down; the move below then replaces
  // the one that this starts.
  if (!ultimoEixoEstaSuspenso && !UltimoCompensaSomentePrimeiro())
    AtualizarCompensacaoUltimoEixoNaoModificavel();
  ultimoEixoEstaSuspenso = !ultimoEixoEstaSuspenso;
  MoveAxle(Last(), ultimoEixoAntes);
  bloqueioUltimoEixoRoutine.Stop();
  bloqueioUltimoEixoRoutine = Start(LockLift());
}

Routine AirSuspension::LockLift() {
  ultimoEixoEmMovimento = true;
  if (eixo) eixo->interactable = false;
  if (MoveTime() > 0) co_await RealSeconds(MoveTime());
  ultimoEixoEmMovimento = false;
  if (eixo) eixo->interactable = true;
}

void AirSuspension::OpenSuspPanel() {
  if (ultimoEixoEstaSuspenso) ToggleSuspenderUltimoEixo();
}

void AirSuspension::MoveAxle(int index, Vec2 targets) {
  if (index == Last()) {
    // Stored before the lift is added, or each toggle would add another 0.15 m.
    ultimoEixoAntes = targets;
    if (ultimoEixoEstaSuspenso) targets += alturaUltimoEixoSuspenso;
  }
  StartAxisMovement(axis[index], targets);
}

void AirSuspension::StartAxisMovement(Axis& axle, Vec2 targets) {
  // Two routines on one axle would both write its wheels.
  axle.movementRoutine.Stop();
  axle.movementRoutine = Start(Movement(&axle, targets));
}

Routine AirSuspension::Movement(const Axis* axle, Vec2 targets) {
  if (delayParaMover > 0) co_await Seconds(delayParaMover);
  // Read after the delay, since the wheels may have moved meanwhile.
  Vec2 start = axle->Heights();
  for (float elapsed = 0; elapsed < duracaoMovimento;) {
    elapsed += Time::Delta();
    SetAxisPositionImmediate(*axle, Lerp(start, targets, Smooth(elapsed / duracaoMovimento)));
    co_await NextFrame();
  }
  // Lands exactly on the target, and does the whole move when duracaoMovimento is 0 and the loop
  // is skipped.
  SetAxisPositionImmediate(*axle, targets);
}

void AirSuspension::SetAxisPositionImmediate(const Axis& axle, Vec2 targets) {
  SetLocalHeight(axle.wheel1, targets.x);
  SetLocalHeight(axle.wheel2, targets.y);
}

}  // namespace korvo
