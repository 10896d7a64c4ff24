// The gearbox's readings and modes; GearChoice.cpp picks the gears.
#include "vehicle/gearbox/CambioAuto.h"

#include "platform/dynamics/Vehicle.h"
#include "platform/physics/Physics.h"

namespace korvo {

namespace {
constexpr float RAD_S_PARA_RPM = kRpmPerRadian;
}

void CambioAuto::OnStart() {
  if (!mVeiculo) mVeiculo = Get<Vehicle>();
  if (!mVeiculo || mVeiculo->transmission.ForwardGears() == 0) return SetEnabled(false);
  Transmission& transmission = mVeiculo->transmission;
  ultimaMarcha = std::clamp(ultimaMarcha, 1, transmission.ForwardGears());
  // The 0 fills the place of neutral, so that an index is the forward gear's number; with a
  // velocidadeMaxima of 120 and a porcGearMed of 1, a ratio of 4 gives 30.
  gearRatioMed = {0};
  for (float ratio : transmission.ratios)
    if (ratio > 0) gearRatioMed.push_back(velocidadeMaxima / ratio * porcGearMed);
  // Or the transmission would shift by itself as well.
  transmission.shiftType = Transmission::ShiftType::Manual;
  modo = ModoCambio::N;
  rpmAlvoFreioMotor = std::min(rpmAlvoFreioMotor, 0.85f * mVeiculo->engine.settings.limiterRpm);
  AtualizaBotoes();
}

// It is switched off while the driver shifts by hand, so the mode that it remembers may be any old one.
void CambioAuto::OnEnable() {
  if (!Bound()) return;
  TakeModeFromGear();
  // Speed gained while it was off would otherwise count as one step's acceleration.
  velAnterior = mVeiculo->ForwardVelocity();
}

int CambioAuto::MarchaAtual() const { return Bound() ? mVeiculo->transmission.Gear() : 0; }

float CambioAuto::Kmh() const { return mVeiculo ? mVeiculo->Speed() * kKmhPerMps : 0; }

void CambioAuto::EngataR() {
  if (Kmh() <= velMaxTrocaModo) modo = ModoCambio::R;
}

bool CambioAuto::MayShiftByHand() const {
  return Bound() && !isAuto && modo == ModoCambio::D && !mVeiculo->transmission.Shifting();
}

void CambioAuto::SobeManual() {
  // From neutral or reverse this gives first gear, and it stops at ultimaMarcha.
  if (MayShiftByHand()) mVeiculo->transmission.ShiftInto(std::clamp(MarchaAtual() + 1, 1, ultimaMarcha));
}

void CambioAuto::DesceManual() {
  if (MayShiftByHand()) mVeiculo->transmission.ShiftInto(std::max(MarchaAtual() - 1, 1));
}

void CambioAuto::OnStep() {
  if (!Bound()) return;
  // Also during a shift, so that the smoothed values keep up.
  Read();
  // Acts only on the step in which isAuto changes; going automatic takes the mode from the engaged
  // gear, so that an old mode does not force a shift.
  if (std::exchange(isAutoAnterior, isAuto) != isAuto) isAuto ? TakeModeFromGear() : AtualizaBotoes();
  Transmission& transmission = mVeiculo->transmission;
  if (transmission.Shifting()) return;
  if (!isAuto) return PreventStall();
  if (modo == ModoCambio::D) return Drive();
  int wanted = modo == ModoCambio::R ? -1 : 0;
  if (transmission.Gear() != wanted) transmission.ShiftInto(wanted);
}

void CambioAuto::Read() {
  inclinacaoGraus = Lerp(inclinacaoGraus, MeasureSlope(), Time::kStep * suavizacaoInclinacao);
  rpm = mVeiculo->engine.Rpm();
  acel = Clamp01(mVeiculo->input.throttle);
  brake = Clamp01(mVeiculo->input.brakes);
  throttleSuave = Lerp(throttleSuave, acel, 3 * Time::kStep);
  float velocity = mVeiculo->ForwardVelocity();
  aceleracaoLong = Lerp(aceleracaoLong, (velocity - velAnterior) / Time::kStep, 5 * Time::kStep);
  velAnterior = velocity;
  rpmRoda = MeasureWheelRpm();
  rpmReferencia = MarchaAtual() > 0 ? RpmIn(MarchaAtual()) : rpm;
}

// Lays the heading on the ground's plane, so the body's pitch on its suspension does not count; if
// the ray misses, the truck's own forward is used. A rise of 0.1 along the unit vector is about
// 5.7 degrees uphill.
float CambioAuto::MeasureSlope() const {
  const Object& truck = Owner();
  Vec3 along = truck.Forward();
  if (auto hit =
          Physics::Raycast(truck.Position() + kUp * alturaRaycast, -kUp, alturaRaycast + distanciaRaycast,
                           {.layers = terrenoMask, .ignore = &truck}))
    along = Normalized(ProjectOnPlane(Normalized(Flat(along)), hit->normal));
  return std::asin(Clamp(along.y, -1, 1)) * kRadToDeg;
}

// From the road speed rather than the wheels' spin, so that wheelspin causes no upshifts.
float CambioAuto::MeasureWheelRpm() const {
  float velocity = mVeiculo->ForwardVelocity(), sum = 0;
  int count = 0;
  for (const Wheel* wheel : mVeiculo->wheels) {
    if (!wheel || wheel->settings.radius < 0.01f) continue;
    // At 10 m/s a wheel of 0.5 m radius turns at 20 rad/s, about 191 rpm.
    sum += velocity / wheel->settings.radius;
    ++count;
  }
  if (count > 0) return sum / count * RAD_S_PARA_RPM;
  // With no usable wheel, the engine speed is divided by the gear's ratio, and a ratio near zero
  // gives 0.
  float ratio = mVeiculo->transmission.RatioOf(MarchaAtual());
  return std::abs(ratio) > 1e-4f ? rpm / ratio : 0;
}

void CambioAuto::TakeModeFromGear() {
  modo = MarchaAtual() < 0 ? ModoCambio::R : MarchaAtual() > 0 ? ModoCambio::D : ModoCambio::N;
}

void CambioAuto::PreventStall() {
  // With an idle of 600 rpm, second gear or higher drops to first below 630 rpm and 5 km/h.
  if (MarchaAtual() >= 2 && rpm < 1.05f * mVeiculo->engine.settings.idleRpm && Kmh() < 5)
    mVeiculo->transmission.ShiftInto(1, true);
}

void CambioAuto::Drive() {
  if (MarchaAtual() > 0) return Evaluate();
  // Reverse passes through neutral first; a later step then picks the starting gear, once there is
  // throttle.
  if (MarchaAtual() < 0) return mVeiculo->transmission.ShiftInto(0);
  if (acel <= acelMinArranque) return;
  mVeiculo->transmission.ShiftInto(StartGear());
  NoteShift(StartGear(), 1);
}

void CambioAuto::NoteShift(int gear, int direction) {
  marchaAtual = gear;
  ultimaDirecao = direction;
  ultimaTroca = Time::Now();
  proximaTrocaLivre = ultimaTroca + (direction > 0 ? intervaloVerifica : intervaloReducao);
}

void CambioAuto::DefineMarcha(int alvo, bool instantaneo) {
  alvo = std::clamp(alvo, 1, ultimaMarcha);
  int old = MarchaAtual();
  // Returns before NoteShift, so asking for the present gear again does not prolong the wait.
  if (alvo == old) return;
  mVeiculo->transmission.ShiftInto(alvo, instantaneo);
  NoteShift(alvo, alvo > old ? 1 : -1);
}

}  // namespace korvo
