/*
 * The computer polls the engine on a timer and changes screens only when its state changes, while
 * the arrows and the fuel bar are rewritten on every step or frame.
 */
#include "vehicle/cab/CabDisplays.h"

#include "platform/dynamics/FuelTank.h"
#include "platform/render/WorldGraphics.h"
#include "platform/sky/Sky.h"

namespace korvo {

void OnBoardComputer::OnStart() {
  Every(1, 0.2, [this] { Check(); });
}

void OnBoardComputer::Check() {
  bool running = vc->engine.Running();
  if (const Sky* sky = Sky::Instance(); sky && running) TM->text = sky->Now().Format("HH:mm");
  if (std::exchange(lastState, running) == running) return;
  // Without this, a boot interrupted by the engine stopping would still show the main screen when
  // its wait ends.
  routine.Stop();
  if (running)
    routine = Start(Boot());
  else
    Show(nullptr);
}

Routine OnBoardComputer::Boot() {
  Show(logo);
  co_await Seconds(logoTime);
  Show(main);
}

// Null hides both screens.
void OnBoardComputer::Show(const Object* screen) {
  logo->SetActive(screen == logo);
  main->SetActive(screen == main);
}

void DashLights::OnStep() {
  iconArrowLeft->SetActive(_vehicleController->lights.leftBlinkers.Lit());
  iconArrowRight->SetActive(_vehicleController->lights.rightBlinkers.Lit());
}

void FuelDigitalGauge::OnFrame() {
  if (!fuelModule) return;
  // With 40 of 160 litres the scale is 0.25; an overfull tank stays at 1.
  fuelSlider->SetLocalScale({Clamp01(fuelModule->amount / fuelModule->capacity), 1, 1});
  if (txtFuel) txtFuel->text = std::to_string(RoundToInt(fuelModule->amount)) + "l";
}

}  // namespace korvo
