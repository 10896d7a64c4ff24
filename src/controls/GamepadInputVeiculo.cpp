/*
 * Turns the actions that GamepadInput reads into gear changes, clutch control and steering for one
 * truck. Each frame OnFrame settles which truck is meant, stores the clutch pedal, borrows or
 * returns the clutch, and then passes the shift actions to the automatic or the manual routine.
 * Changing trucks goes through Take, which gives the clutch back, looks up the new gearbox and
 * resets the range. Steering is worked out when asked for and carries its smoothed value from one
 * call to the next.
 */
#include "controls/GamepadInputVeiculo.h"

#include "controls/TouchButton.h"
#include "vehicle/gearbox/CambioAuto.h"

namespace korvo {
namespace {

constexpr double kSearchPeriod = 0.5;  ///< s
constexpr float kClutchOpen = 0.6f;    ///< of the pedal's travel
// Floor for the exponent in Steering. An exponent of 0 would turn the slightest touch into full
// lock.
constexpr float kFlattestCurve = 0.2f;
constexpr int kReverse = -1, kNeutral = 0;

bool IsDrivable(const Vehicle* vehicle) {
  return vehicle && vehicle->transmission.ForwardGears() > 0 && !vehicle->IsTrailer();
}
bool IsUsable(const Vehicle* vehicle) { return IsDrivable(vehicle) && vehicle->Live(); }

// Looks under the truck, then above it, then for any gearbox that names this truck. Null means
// that the truck has none.
CambioAuto* GearboxOf(Vehicle& truck) {
  if (auto* own = truck.Owner().GetInChildren<CambioAuto>()) return own;
  if (auto* above = truck.Owner().GetInParents<CambioAuto>()) return above;
  for (CambioAuto* gearbox : Object::FindAll<CambioAuto>())
    if (gearbox->mVeiculo == &truck) return gearbox;
  return nullptr;
}

}  // namespace

void GamepadInputVeiculo::SetVeiculo(Vehicle* vehicle) {
  veiculoFixo = vehicle;
  Take(vehicle);
}

float GamepadInputVeiculo::Kmh() const {
  return veiculo && veiculo->body ? Length(veiculo->body->Velocity()) * kKmhPerMps : 0;
}

float GamepadInputVeiculo::Steering() {
  if (!G()) return 0;
  const GamepadInput& core = *G();
  const float raw = core.Eixo(GamepadInput::DIRECAO) * (core.inverterDirecao ? -1 : 1);
  // Rescales what lies beyond the dead zone, so steering starts from 0 at its edge: with a zone of
  // 0.08, a reading of 0.54 gives 0.5.
  const float travel = InverseLerp(core.zonaMortaDirecao, 1, std::abs(raw));
  float wanted =
      Clamp(Sign(raw) * std::pow(travel, std::max(curva, kFlattestCurve)) * core.sensDirecao, -1, 1);
  // At half of reduzirAcimaDe, with the assistance at 0.6 and esterMinimo at 0.25, the factor is 1
  // - 0.5 * 0.6 * 0.75 = 0.775. The second test also rules out a division by zero.
  if (core.assistenciaVelocidade > 0.01f && reduzirAcimaDe > 1)
    wanted *= 1 - Clamp01(Kmh() / reduzirAcimaDe) * Clamp01(core.assistenciaVelocidade) * (1 - esterMinimo);
  if (core.suavizacaoDirecao > 0.001f)
    wanted = MoveTowards(direcaoSuave, wanted, Time::RealDelta() / core.suavizacaoDirecao);
  return direcaoSuave = wanted;
}

bool GamepadInputVeiculo::LowBeam() {
  if (!Down(GamepadInput::FAROL)) return false;
  // Whoever listens to the headlight button has already dealt with this press.
  const Object* pressed = G()->Acao(GamepadInput::FAROL)->alvoUsado;
  const TouchButton* button = pressed ? pressed->Get<TouchButton>() : nullptr;
  return !button || button->onClick.Empty();
}

void GamepadInputVeiculo::OnFrame() {
  if (!G()) return;
  FindTruck();
  if (uiToque && esconderUIToque) uiToque->SetActive(!(G()->Conectado() && G()->usarGamepad));
  pedalEmbreagem = G()->Valor01(GamepadInput::EMBREAGEM);
  if (!veiculo) return;
  // Fills the gap only; a gearbox that the scene already names is left in place.
  if (!G()->scene.cambioAuto) G()->scene.cambioAuto = cambio;
  if (cambio) cambio->SetEnabled(cambio->isAuto);
  const bool manual =
      cambio ? !cambio->isAuto : veiculo->transmission.shiftType == Transmission::ShiftType::Manual;
  ControlClutch(manual && usarEmbreagem);
  if (!veiculo->Live() || !veiculo->input.fromPlayer) return;  // the driver has got out
  manual ? ShiftManually() : SelectAutomatic();
}

void GamepadInputVeiculo::OnDisable() {
  ControlClutch(false);
  if (cambio) cambio->SetEnabled(true);
}

// A usable truck is kept without searching. Otherwise a parent vehicle is preferred, even one that
// is not live, and then the first usable one in the scene.
void GamepadInputVeiculo::FindTruck() {
  Vehicle* candidate = veiculoFixo ? veiculoFixo : veiculo;
  if (!IsUsable(candidate) && Time::RealNow() >= proximaBusca) {
    proximaBusca = Time::RealNow() + kSearchPeriod;
    candidate = Owner().GetInParents<Vehicle>();
    if (!IsDrivable(candidate)) {
      const std::vector<Vehicle*> all = Vehicle::All();
      auto found = std::ranges::find_if(all, IsUsable);
      candidate = found == all.end() ? nullptr : *found;
    }
  }
  Take(candidate);
}

void GamepadInputVeiculo::Take(Vehicle* truck) {
  if (truck == veiculo) return;
  ControlClutch(false);
  veiculo = truck;
  cambio = truck ? GearboxOf(*truck) : nullptr;
  rangeAlta = false;
}

void GamepadInputVeiculo::ControlClutch(bool on) {
  Vehicle* wanted = on ? veiculo.Get() : nullptr;
  if (wanted == embreagemControlada) return;
  // Restores the mode on the truck it was borrowed from, which may differ from the one wanted now.
  if (embreagemControlada) embreagemControlada->clutch.control = tipoEmbreagemOriginal;
  embreagemControlada = wanted;
  if (wanted) tipoEmbreagemOriginal = std::exchange(wanted->clutch.control, korvo::Clutch::Control::User);
}

bool GamepadInputVeiculo::ClutchAllowsShift() const {
  return !(embreagemControlada && exigirEmbreagem) || pedalEmbreagem >= kClutchOpen;
}

void GamepadInputVeiculo::SelectAutomatic() const {
  if (!cambio) return;
  int gear = veiculo->transmission.Gear();
  // In D the gearbox waits in neutral for the throttle; going by the gear alone would skip from D to R.
  if (gear == kNeutral && cambio->modo == CambioAuto::ModoCambio::D) gear = 1;
  if (Down(GamepadInput::SOBE) && gear <= kNeutral) gear == kNeutral ? cambio->EngataD() : cambio->EngataN();
  if (!Down(GamepadInput::DESCE)) return;
  if (gear > kNeutral) cambio->EngataN();
  // `gear` still holds the value read at the start, so one press from D stops at N, and R takes
  // another press at low enough speed.
  if (gear == kNeutral && Kmh() <= velMaxRe) cambio->EngataR();
}

void GamepadInputVeiculo::ShiftManually() {
  const int gear = veiculo->transmission.Gear();
  const int top = cambio ? cambio->ultimaMarcha : veiculo->transmission.ForwardGears();
  if (usarRange && Down(GamepadInput::RANGE)) {
    // The range flips even when the clutch forbids the shift; only the gear change is skipped.
    // With 6 gears per range and 12 in all, gear 3 becomes 9 and 9 becomes 3.
    rangeAlta = !rangeAlta;
    if (gear > kNeutral && ClutchAllowsShift())
      ShiftInto(std::clamp(gear + (rangeAlta ? marchasPorRange : -marchasPorRange), 1, std::max(1, top)));
    return;
  }
  if (!ClutchAllowsShift()) return;
  if (Down(GamepadInput::RE)) return ShiftInto(kReverse);
  if (Down(GamepadInput::NEUTRO)) return ShiftInto(kNeutral);

  const bool high = usarRange && rangeAlta;
  // With 6 gears per range and 12 in all, the low range spans 1 to 6 and the high one 7 to 12.
  // Shifting up from 4 after choosing high therefore goes to 7, and shifting down from 7 goes to
  // neutral.
  const int lowest = high ? marchasPorRange + 1 : 1, highest = high ? top : std::min(marchasPorRange, top);
  if (Down(GamepadInput::SOBE)) ShiftInto(gear < lowest ? lowest : std::min(gear + 1, highest));
  if (Down(GamepadInput::DESCE)) ShiftInto(gear == lowest ? kNeutral : std::max(gear - 1, kReverse));
}

void GamepadInputVeiculo::ShiftInto(int gear) const {
  if (gear != veiculo->transmission.Gear()) veiculo->transmission.ShiftInto(gear);
}

}  // namespace korvo
