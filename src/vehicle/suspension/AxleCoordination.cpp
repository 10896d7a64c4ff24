// How the air suspension's other axles follow the one that the player sets: the last two are levelled, the
// second follows the first, and a fixed last axle makes up for those ahead of it.
#include "vehicle/suspension/AirSuspension.h"

namespace korvo {

namespace {
constexpr float kNegligible = 0.0001f;
constexpr float kDownwardShare = 0.65f;  // of the first axle's drop that a middle axle follows
constexpr float kCorrectionRate = 8;     // 1/s
}  // namespace

bool AirSuspension::UltimoCompensaSomentePrimeiro() const {
  return Count() == 3 && EixoPodeModificar(0) && EixoPodeModificar(1) && LastIsFixed();
}

bool AirSuspension::PodeCompensarSegundoEixoTresEixos() const {
  return compensarSegundoEixoTresEixos && UltimoCompensaSomentePrimeiro();
}

bool AirSuspension::PodeAlinharBitruck() const {
  return PodeCompensarSegundoEixoTresEixos() || (bitruck && EixoPodeModificar(0) && EixoPodeModificar(1));
}

// With three axles the one before the last is also the second, which the alignment with the first
// already moves, so the two must not both apply.
bool AirSuspension::PodeRealinharDoisUltimos() const {
  return nivelarDoisUltimosEixos && Count() > 2 && EixoPodeModificar(Last() - 1) &&
         EixoPodeModificar(Last()) && !(PodeAlinharBitruck() && Count() == 3);
}

// Solves height(0) + y * upright = wanted height for y. If the target at 0 stands 0.90 m up, the
// reference 1.00 m and the body is level, y is 0.10. On a body lying on its side upright nears 0,
// and the fallback is used instead of dividing.
float AirSuspension::CalcularYParaMesmaAlturaMundo(const Object* reference, float referenceY,
                                                   const Object* target, float fallback) {
  if (!reference || !target || !reference->Parent() || !target->Parent()) return fallback;
  auto worldHeight = [](const Object& wheel, float y) {
    return wheel.Parent()->ToWorldPoint(Flat(wheel.LocalPosition()) + kUp * y).y;
  };
  float upright = target->Parent()->Up().y;
  if (std::abs(upright) < kNegligible) return fallback;
  return (worldHeight(*reference, referenceY) - worldHeight(*target, 0)) / upright;
}

Vec2 AirSuspension::SameHeights(const Axis& reference, Vec2 heights, const Axis& target, float state) {
  float fallback = CalcularTargetY(target, state);
  return {CalcularYParaMesmaAlturaMundo(reference.wheel1, heights.x, target.wheel1, fallback),
          CalcularYParaMesmaAlturaMundo(reference.wheel2, heights.y, target.wheel2, fallback)};
}

void AirSuspension::LetOthersFollow(Vec2 targets) {
  if (currentAxisIndex == 0) AcompanharPrimeiroEixoBitruck(targets);
  if (currentAxisIndex == Last()) return;
  AtualizarCompensacaoSegundoEixo();
  AtualizarCompensacaoUltimoEixoNaoModificavel();
}

void AirSuspension::LevelLastTwo() {
  const Axis& ahead = axis[Last() - 1];
  Axis& last = axis.back();
  last.currentState = ahead.currentState;
  Vec2 level = SameHeights(ahead, HeightsOfState(ahead), last, last.currentState);
  MoveAxle(Last() - 1, HeightsOfState(ahead));
  // At an intensity of 0.7, an own height of 0.05 and a level one of 0.09 give 0.05 + 0.7 * 0.04 =
  // 0.078.
  MoveAxle(Last(), Lerp(HeightsOfState(last), level, nivelarDoisUltimosEixos ? intensidadeNivelamento : 0));
}

void AirSuspension::RealinharDoisUltimos() {
  if (PodeRealinharDoisUltimos()) LevelLastTwo();
}

void AirSuspension::AgendarRealinhamentoDosDoisUltimos() {
  alinhamentoTraseiroRoutine.Stop();
  alinhamentoTraseiroRoutine = Start(RealinharDoisUltimosDepoisDoEixo1());
}

Routine AirSuspension::RealinharDoisUltimosDepoisDoEixo1() {
  // Levelling reads world heights, which shift as the body tilts, so it waits for the first axle
  // to arrive: 0.25 + 1.5 + 0.05 = 1.8 s by default.
  co_await Seconds(MoveTime() + 0.05);
  RealinharDoisUltimos();
}

void AirSuspension::AcompanharPrimeiroEixoBitruck(Vec2 primeiro) {
  if (!PodeAlinharBitruck()) return;
  // In this layout the second axle's state is an extra on top of following, so a command to the
  // first axle clears it.
  if (PodeCompensarSegundoEixoTresEixos() && currentAxisIndex == 0) axis[1].currentState = 0;
  alinhamentoBitruckRoutine.Stop();
  AlinharSegundoEixoBitruck(primeiro, false);
  alinhamentoBitruckRoutine = Start(RealinharBitruckDepoisDoMovimento());
}

void AirSuspension::AtualizarCompensacaoSegundoEixo() {
  // The player has set the second axle; its own move is replaced by one that follows the first and
  // adds the new state.
  if (PodeCompensarSegundoEixoTresEixos() && currentAxisIndex == 1)
    AcompanharPrimeiroEixoBitruck(HeightsOfState(axis[0]));
}

void AirSuspension::AlinharSegundoEixoBitruck(Vec2 primeiro, bool corrigirFisica) {
  Axis& second = axis[1];
  Vec2 targets;
  if (PodeCompensarSegundoEixoTresEixos()) {
    targets = CalcularAlvosSegundoTresEixos(primeiro);
  } else {
    targets =
        glm::clamp(SameHeights(axis[0], primeiro, second, axis[0].currentState), second.Low(), second.High());
    second.currentState = InverseLerp(second.Low(), second.High(), (targets.x + targets.y) / 2);
  }
  // With two axles the second is also the last, and as these moves bypass MoveAxle, the lowered
  // height and the lift are handled here.
  if (Count() == 2) {
    ultimoEixoAntes = targets;
    if (ultimoEixoEstaSuspenso) targets += alturaUltimoEixoSuspenso;
  }
  if (!corrigirFisica) return StartAxisMovement(second, targets);
  // Closes a fixed share of the gap per step, about 15% if a step lasts 0.02 s; a missing wheel
  // reads as its own target.
  SetAxisPositionImmediate(
      second, Lerp(second.Heights(targets), targets, 1 - std::exp(-kCorrectionRate * Time::kStep)));
}

Vec2 AirSuspension::CalcularAlvosSegundoTresEixos(Vec2 primeiro) const {
  const Axis& second = axis[1];
  Vec2 level = SameHeights(axis[0], primeiro, second, axis[0].currentState);
  Vec2 followed = glm::max(level, Lerp(second.Defaults(), level, kDownwardShare));
  return Lerp(followed, glm::max(followed, second.High()), second.currentState);
}

// The body tilts as the axles move, so the second one is kept level until that has settled.
Routine AirSuspension::RealinharBitruckDepoisDoMovimento() {
  co_await Seconds(MoveTime());
  // Until both movements end, they would overwrite the direct corrections made below.
  for (int index = 0; index < 2; ++index)
    while (PodeAlinharBitruck() && axis[index].movementRoutine.Running()) co_await NextFrame();
  for (float elapsed = 0; PodeAlinharBitruck() && elapsed < tempoEstabilizacaoBitruck;
       elapsed += Time::kStep) {
    AlinharSegundoEixoBitruck(axis[0].Heights(HeightsOfState(axis[0])), true);
    co_await NextStep();
  }
}

// Works from the captured default each time, so repeated commands do not add up. Rises of 0.10 and
// 0.06 average 0.08, and 35% of that puts the last axle's Y 0.028 under its default; a lone rise
// of 0.20 would give 0.07, limited to 0.05.
void AirSuspension::AtualizarCompensacaoUltimoEixoNaoModificavel() {
  if (!UltimoEixoUsaCompensacaoAutomatica() || !padraoDosDoisEixosCapturado || !baseFisicaUltimoEixo) return;
  if (UltimoCompensaSomentePrimeiro()) {
    if (currentAxisIndex == 0) CompensarUltimoPeloPrimeiro();
    return;
  }
  float sum = 0;
  int raised = 0;
  for (const Axis& axle : axis) {
    if (!axle.compensationBase) continue;  // only the first two that can be set have one
    float rise = axle.Mean(glm::max(HeightsOfState(axle) - *axle.compensationBase, 0.f));
    if (rise <= kNegligible) continue;
    sum += rise;
    ++raised;
  }
  float rise = raised > 0 ? sum / raised : 0;
  MoveAxle(Last(), *baseFisicaUltimoEixo - LimitCompensation(rise * intensidadeCompensacaoUltimoEixo));
}

void AirSuspension::CompensarUltimoPeloPrimeiro() {
  const Axis& first = axis[0];
  if (!first.compensationBase) return;
  // With a default of 0.05 and a new height of -0.05 the drop is 0.10, and the last axle's Y grows
  // by 0.035. A first axle above its default gives a negative drop, which is limited to 0.
  float drop = first.Mean(*first.compensationBase - HeightsOfState(first));
  MoveAxle(Last(),
           *baseFisicaUltimoEixo + LimitCompensation(drop * Clamp01(intensidadeCompensacaoUltimoEixo)));
}

}  // namespace korvo
