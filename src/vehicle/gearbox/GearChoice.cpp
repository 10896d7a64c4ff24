// How the automatic gearbox picks a forward gear, and when.
#include "platform/dynamics/Vehicle.h"
#include "vehicle/gearbox/CambioAuto.h"

namespace korvo {

namespace {

constexpr float kNearLimiter = 0.95f, kNearIdle = 1.15f;

// Two straight lines that meet at half throttle: 1300, 1550 and 1800 give 1425 at a throttle of
// 0.25 and 1675 at 0.75.
float ByThrottle(float none, float half, float full, float throttle) {
  return throttle < 0.5f ? Lerp(none, half, 2 * throttle) : Lerp(half, full, 2 * throttle - 1);
}

}  // namespace

void CambioAuto::Evaluate() {
  marchaAtual = MarchaAtual();
  ComputeShiftPoints();
  // Down here the shift points have no say: with little throttle the start gear goes in at once,
  // and with more the present gear is kept.
  if (Kmh() < velMinAvaliaKmh) {
    if (acel < acelMinArranque) DefineMarcha(StartGear(), true);
    return;
  }
  int gear = Candidate();
  if (nuncaAbaixoDaLargada && gear < marchaAtual && Kmh() < velRearmaLargada)
    gear = std::max(gear, StartGear());
  // The limit works upwards only, so a downshift of several gears still passes in power mode.
  if (modoPower && (EmRampa() || !puloNoPowerForaDaRampa)) gear = std::min(gear, marchaAtual + 1);
  if (gear != marchaAtual && MayShiftNow(gear > marchaAtual ? 1 : -1)) DefineMarcha(gear, false);
}

void CambioAuto::ComputeShiftPoints() {
  const EngineSettings& engine = mVeiculo->engine.settings;
  float throttle = cruiseControl && acel < acelDeadzone ? std::max(throttleSuave, 0.5f) : throttleSuave;
  // With grausSubida at 4, a climb of 6 degrees adds 1.5 * 350 = 525 rpm and one of 8 or more adds
  // 700. Downhill adds nothing, and the floor of 0.5 keeps a zero setting from dividing by zero.
  float extra = PowerRpm() + rpmExtraSubida * Clamp(inclinacaoGraus / std::max(grausSubida, 0.5f), 0, 2);
  sobeRPM = Clamp(ByThrottle(sobeMarchaBaixo, sobeMarchaMedio, sobeMarchaAlto, throttle) + extra,
                  1.2f * engine.idleRpm, 0.97f * engine.limiterRpm);
  // Needs sobeRPM computed first: the cap at 0.85 of it keeps the two points apart when a large
  // extra lifts both.
  desceRPM = Clamp(ByThrottle(desceMarchaBaixo, desceMarchaMedio, desceMarchaAlto, throttle) + extra,
                   1.05f * engine.idleRpm, 0.85f * sobeRPM);
  // A slower gearbox gets a wider margin: points at 1550 and 1000 with a shift of 0.4 s give 550 *
  // (0.15 + 0.1) = 137.5 rpm.
  margemTroca =
      (sobeRPM - desceRPM) * (margemPercentual + 0.25f * Clamp01(mVeiculo->transmission.shiftDuration));
}

int CambioAuto::Candidate() const {
  float limiter = mVeiculo->engine.settings.limiterRpm;
  bool holdingBack = acel < acelDeadzone && (inclinacaoGraus < -grausRampa || freioMotor);
  if (holdingBack || (brake > freioMinimo && reduzAoFrear)) {
    float target = std::min(rpmAlvoFreioMotor, 0.85f * limiter);
    // Asks about the gear below, so as not to overshoot the target: at 1600 rpm, a lower gear that
    // would turn at 1500 is taken and one that would turn at 1700 is not. This branch never shifts
    // up.
    return ShiftDownUntil([&](int gear) { return RpmIn(gear - 1) > target; });
  }
  if (rpmReferencia > sobeRPM && marchaAtual < ultimaMarcha && UpshiftAllowed()) {
    bool forced = rpmReferencia > std::min(sobeRPM + margemForcaSubida, kNearLimiter * limiter);
    // UpshiftChoice may answer with the present gear; `forced` counts as 1 here and so makes it at
    // least one gear up.
    return std::max(UpshiftChoice(), marchaAtual + forced);
  }
  if (rpmReferencia >= desceRPM) return marchaAtual;
  return ShiftDownUntil([&](int gear) {
    // Stops at the first gear that clears the downshift point by the margin, or earlier if the
    // next one down would come close to the upshift point and be shifted straight back.
    return RpmIn(gear) >= desceRPM + margemTroca || RpmIn(gear - 1) > sobeRPM - margemTroca;
  });
}

bool CambioAuto::MayShiftNow(int direction) const {
  const EngineSettings& engine = mVeiculo->engine.settings;
  // Close to the limiter or to idle a shift skips both waits: with a limiter of 2000 rpm, an
  // upshift is urgent above 1900.
  bool urgent = direction > 0 ? rpmReferencia > kNearLimiter * engine.limiterRpm
                              : rpmReferencia < kNearIdle * engine.idleRpm;
  if (urgent) return true;
  if (Time::Now() < ultimaTroca + intervaloMinimoTroca) return false;
  return direction == ultimaDirecao || Time::Now() >= proximaTrocaLivre;
}

bool CambioAuto::UpshiftAllowed() const {
  // With aceleracaoMinSubida at 0, this means losing speed on a ramp with more than half throttle,
  // where a higher gear would pull even less.
  bool labouring = bloqueiaSubidaSobCarga && EmRampa() && acel > 0.5f && aceleracaoLong < aceleracaoMinSubida;
  return brake <= freioMinimo && !labouring;
}

int CambioAuto::WantedStep() const {
  if (!permitePuloSubida || marchaAtual > marchaLimitePulo || ultimaMarcha < minMarchasParaPular ||
      (naoPulaNaRampa && EmRampa()))
    return 1;
  if (acel >= 0.9f && ultimaMarcha >= 11) return std::max(puloAcelAlto, 1);
  return std::max(acel >= 0.4f ? puloAcelMedio : puloAcelBaixo, 1);
}

// Starts from the wanted step, goes higher while the revs would still be over the upshift point,
// applies the limits, then comes back down until the revs reach `least`. A single step that would
// land below the downshift point plus margin is declined by returning the present gear.
int CambioAuto::UpshiftChoice() const {
  float least = std::min(rpmMinAposPulo + PowerRpm(), desceRPM + margemTroca);
  int next = marchaAtual + 1, gear = marchaAtual + WantedStep();
  while (gear < ultimaMarcha && RpmIn(gear) > sobeRPM) ++gear;
  gear = std::min({gear, marchaAtual + maxPuloSubida, ultimaMarcha});
  while (gear > next && RpmIn(gear) < least) --gear;
  return gear == next && RpmIn(next) < desceRPM + margemTroca ? marchaAtual : gear;
}

// The present gear is tested first, so the answer may be no shift at all.
int CambioAuto::ShiftDownUntil(const std::function<bool(int)>& enough) const {
  int lowest = std::max(1, marchaAtual - (permitePuloReducao ? std::max(maxPuloReducao, 1) : 1));
  int gear = marchaAtual;
  while (gear > lowest && !enough(gear)) --gear;
  return gear;
}

int CambioAuto::StartGear() const {
  int gear = inclinacaoGraus > grausSubida ? marchaLargadaSubida
             : EmRampa()                   ? marchaLargadaRampa
                                           : marchaLargadaPlano;
  // A truck already rolling gets the highest gear whose starting speed it has passed, if that is
  // above the slope's choice.
  for (int higher = 1; higher <= ultimaMarcha && higher < std::ssize(gearRatioMed); ++higher)
    if (gearRatioMed[higher] < Kmh()) gear = std::max(gear, higher);
  return std::clamp(gear, 1, ultimaMarcha);
}

// Engine speed the gear would give at the present wheel speed. A gear outside 1 to ultimaMarcha
// gives 0, which lets callers ask about gear - 1 while in first.
float CambioAuto::RpmIn(int gear) const {
  return gear > 0 && gear <= ultimaMarcha ? std::abs(rpmRoda * mVeiculo->transmission.RatioOf(gear)) : 0;
}

}  // namespace korvo
