/*
 * Runs the screens at the fuel pumps and fills the truck's tank. SetZone puts a PostoPoint on each
 * station's trigger, which passes its price to SetCurrentPrice; that opens the choice of fuels, or
 * a warning until OnFrame sees the engine off. A payment button then starts a routine that takes
 * money or shows an ad, pumps frame by frame and closes the screens. OnTruckSpawn supplies the
 * vehicle and tank that the rest works on. An empty tank brings up a separate emergency panel,
 * wherever the truck is.
 */
#include "freight/fuel/FuelStation.h"

#include "freight/PlayerCollider.h"
#include "freight/fuel/RAGasolina.h"
#include "platform/core/Text.h"
#include "platform/dynamics/FuelTank.h"
#include "shell/language/TraducaoNomes.h"
#include "shell/profile/UserState.h"
#include "vehicle/FindTruck.h"
#include "world/ZonasSettings.h"

namespace korvo {
namespace {

constexpr float EPS = 0.01f;     ///< litres that a full tank may lack
constexpr float kPumpRate = 50;  ///< litres a second
constexpr float kAdWait = 5;     ///< s

void Allow(ui::Button* button, bool allowed) {
  if (button) button->interactable = allowed;
}

}  // namespace

void FuelStation::PostoPoint::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) onEnterTrigger.Raise(priceLiter);
}

void FuelStation::PostoPoint::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) onExitTrigger.Raise();
}

void FuelStation::OnCreate() { FindTruck::Join(SpawnTurn::Fuel, &FuelStation::OnTruckSpawn); }

void FuelStation::OnStart() {
  Current = this;
  constexpr auto T = TraducaoNomes::T;
  txtValorPorLitro = T("Valor por litro: ", "Price per liter: ", "Precio por litro: ");
  txtTotal = "Total: ";
  txtDesligueVeiculo = T("Desligue o veículo.", "Turn off the vehicle.", "Apague el vehículo.");
  txtAbastecendo = T("Abastecendo...", "Refueling...", "Repostando...");
  txtTanqueCheio = T("Tanque cheio.", "Tank full.", "Tanque lleno.");
  BindButtons();
  ShowOnly(nullptr);
}

// Buttons that the scene leaves unset are skipped, and the generic parameter lets one helper take
// both member functions and lambdas.
void FuelStation::BindButtons() {
  auto bind = [this](ui::Button* button, auto action) {
    if (button) button->onClick.Add(this, action);
  };
  bind(btnEscolherDieselNormal, &FuelStation::ShowPainelDieselNormal);
  bind(btnEscolherDieselPremium, &FuelStation::ShowPainelDieselPremium);
  bind(btnNormalPagarDinheiro, [this] { Start(AbastecerNormal(false)); });
  bind(btnNormalPagarAds, [this] { Start(RequestAD(false)); });
  bind(btnPremiumPagarAds, [this] { Start(RequestAD(true)); });
  bind(btnCloseEscolha, &FuelStation::Close);
  bind(btnCloseNormal, &FuelStation::VoltarParaEscolha);
  bind(btnClosePremium, &FuelStation::VoltarParaEscolha);
  bind(btnAbastecerEmergencia, &FuelStation::RefilEmergency);
  bind(btnAbastecerEmergenciaADS, &FuelStation::RefilEmergencyAds);
}

void FuelStation::SetZone() {
  if (isInFuelZone) Close();  // a station that went with its zone reports no exit
  const auto* settings = Object::FindFirst<ZonasSettings>();
  if (!settings) return;
  for (const ZonasSettings::Postos& station : settings->postos) {
    if (!station.trigger) continue;
    auto& point = station.trigger->Add<PostoPoint>();
    point.priceLiter = station.priceLiter;
    point.onEnterTrigger.Add(this, &FuelStation::SetCurrentPrice);
    point.onExitTrigger.Add(this, &FuelStation::Close);
  }
}

void FuelStation::OnTruckSpawn(Object& truck) {
  vehicle = truck.Get<Vehicle>();
  tank = truck.Get<FuelTank>();
}

void FuelStation::OnFrame() {
  // ShowPainelEscolha clears the flag, so the choice opens once and not on every frame.
  if (waitingForEngineOff && vehicle && !vehicle->engine.Running()) ShowPainelEscolha();
  if (!tank) return;
  painelEmergencia->SetActive(tank->amount <= 0);
  RefreshGauges();
}

void FuelStation::RefreshGauges() {
  // Avoids dividing by a zero capacity.
  if (tank->capacity <= 0) return;
  float share = tank->amount / tank->capacity;
  if (fuelSlider) fuelSlider->Set(Clamp01(share));
  if (fuelProgressNormalSlider) fuelProgressNormalSlider->Set(Clamp01(share));
  // This gauge spans two tankfuls: 300 litres in a tank of 400 show as 0.75 on the normal gauges
  // and 0.375 here, and 800 litres fill it.
  if (fuelProgressPremiumSlider) fuelProgressPremiumSlider->Set(Clamp01(share / 2));
}

void FuelStation::SetCurrentPrice(float priceLiter) {
  currentPriceLiter = priceLiter;
  isInFuelZone = true;
  if (!vehicle) return;
  if (!vehicle->engine.Running()) return ShowPainelEscolha();
  ShowOnly(painelAvisoDesligar);
  lValorOut->text = txtDesligueVeiculo;
  totalValorOut->text.clear();
  waitingForEngineOff = true;
}

// Clearing waitingForEngineOff matters: otherwise a player who left the pump and stopped the
// engine later would get the choice of fuels out on the road.
void FuelStation::Close() {
  isInFuelZone = waitingForEngineOff = false;
  ShowOnly(nullptr);
}

void FuelStation::ShowOnly(const Object* panel) {
  // The warning doesn't count as being at the pump, so the truck's controls stay on and the driver
  // can turn the engine off.
  bool atPump = panel && panel != painelAvisoDesligar;
  painelPosto->SetActive(atPump);
  controlesCaminhao->SetActive(!atPump);
  for (const Ref<Object>* each :
       {&painelAvisoDesligar, &painelEscolhaCombustivel, &painelDieselNormal, &painelDieselPremium})
    (*each)->SetActive(*each == panel);  // an absent panel is reported, not called through null
  ShowCloseButtonOf(panel);
}

// Null hides all three, which Pump uses to take the buttons away while fuel flows.
void FuelStation::ShowCloseButtonOf(const Object* panel) {
  if (btnCloseEscolha) btnCloseEscolha->Owner().SetActive(panel == painelEscolhaCombustivel);
  if (btnCloseNormal) btnCloseNormal->Owner().SetActive(panel == painelDieselNormal);
  if (btnClosePremium) btnClosePremium->Owner().SetActive(panel == painelDieselPremium);
}

void FuelStation::ShowPrice(const std::string& total) {
  lValorOut->text = txtValorPorLitro + Text::Currency(currentPriceLiter);
  totalValorOut->text = total;
}

void FuelStation::AllowNormalPayment(bool allowed) {
  Allow(btnNormalPagarDinheiro, allowed);
  Allow(btnNormalPagarAds, allowed);
}

void FuelStation::ShowPainelEscolha() {
  waitingForEngineOff = false;
  ShowOnly(painelEscolhaCombustivel);
  // A filling leaves its payment buttons disabled, so they are enabled again each time the choice
  // opens.
  AllowNormalPayment(true);
  Allow(btnPremiumPagarAds, true);
  ShowPrice("");
}

void FuelStation::ShowPainelDieselNormal() {
  ShowOnly(painelDieselNormal);
  float missing = tank ? Missing(tank->capacity) : 0;
  // Kept for AbastecerNormal, which charges this sum later: 120 litres at 5.50 make 660. The lower
  // bound stops a negative price from turning the charge into a gift.
  tValor = std::max(0.f, currentPriceLiter * missing);
  AllowNormalPayment(missing > 0);
  if (missing > 0) return ShowPrice(txtTotal + Text::Currency(tValor));
  lValorOut->text = txtTanqueCheio;
  totalValorOut->text.clear();
}

void FuelStation::ShowPainelDieselPremium() {
  ShowOnly(painelDieselPremium);
  ShowPrice(txtTotal + " -- PREMIUM (x2)");
}

// The tank must be set. Less than EPS short counts as full, so 399.995 of 400 gives 0, and so does
// a tank that premium fuel has filled beyond the target.
float FuelStation::Missing(float target) const {
  float missing = target - tank->amount;
  return missing > EPS ? missing : 0;
}

Routine FuelStation::RequestAD(bool premium) {
  ads->RequestAd();
  // Polls once a frame for up to kAdWait seconds; if no ad has come by then, the routine ends and
  // the panel stays as it was.
  for (float waited = 0; !ads->HasAd() && waited < kAdWait; waited += Time::Delta()) co_await NextFrame();
  if (!ads->HasAd()) co_return;
  ads->PostoShowRewardedAd();
  Start(premium ? AbastecerPremium() : AbastecerNormal(true));
}

Routine FuelStation::AbastecerNormal(bool isFree) {
  if (!tank) co_return;
  if (Missing(tank->capacity) > 0) {
    // Disabled before the charge and the first wait, so a second press can't pay again during the
    // filling.
    AllowNormalPayment(false);
    if (!isFree) UserState::Instance()->SetMoney(-tValor);
    co_await Pump(tank->capacity);
  }
  co_await Finish(txtTanqueCheio);
}

Routine FuelStation::AbastecerPremium() {
  if (!tank) co_return;
  // The target is a multiple of the capacity, not the capacity itself, so a tank that is full of
  // normal fuel can still take premium.
  if (Missing(VehicleExtras::kPremiumShare * tank->capacity) > 0) {
    Allow(btnPremiumPagarAds, false);
    co_await Pump(VehicleExtras::kPremiumShare * tank->capacity);
  }
  co_await Finish(txtTanqueCheio + " (Premium x2)");
}

Routine FuelStation::Pump(float target) {
  ShowCloseButtonOf(nullptr);
  totalValorOut->text = txtAbastecendo;
  if (audioSource && abastecimentoClip) {
    audioSource->clip = abastecimentoClip;
    audioSource->Play();
  }
  // The tank is tested again on every turn, since the truck may go while the routine waits. The
  // step depends on frame time, not frame count: from 100 to 400 litres takes about 6 seconds.
  while (tank && tank->amount < target) {
    tank->amount = std::min(target, tank->amount + kPumpRate * Time::Delta());
    if (tank->amount < target) co_await NextFrame();  // else a running engine would keep it short for ever
  }
  if (audioSource) audioSource->Stop();
}

// The message is taken by value, so the routine has its own copy. It stays up for a second before
// Close hides the panels and gives the controls back.
Routine FuelStation::Finish(std::string message) {
  totalValorOut->text = message;
  co_await Seconds(1);
  Close();
}

void FuelStation::RefilEmergency() {
  if (!tank) return;
  UserState::Instance()->SetMoney(-kEmergencyPrice);
  Rescue(tank->amount + kEmergencyLitres);
}

void FuelStation::RefilEmergencyAds() {
  if (tank) Rescue(VehicleExtras::kPremiumShare * tank->capacity);
}

// Takes the tank's new total, not the litres to add: RefilEmergency passes the present amount plus
// its fixed litres, and the ad version a multiple of the capacity. Both check the tank before
// calling.
void FuelStation::Rescue(float amount) {
  tank->amount = amount;
  painelEmergencia->SetActive(false);
  tank->Host().engine.Start();
}

}  // namespace korvo
