/*
 * Drives the headlights from the touch buttons and the vehicle's own input. A lasting change goes
 * through SwitchTo, which calls ShowBeam for the lamps and then updates tail lights, indicator and
 * button; a flash calls ShowBeam alone, so those three stay as they were. OnFrame follows the two
 * beam flags and eases the real light's intensity towards the beam they stand for. The light bar's
 * pattern moves flares and aim without touching the flags, which is how StopFlash can restore
 * everything from them.
 */
#include "vehicle/lights/LightsController.h"

#include "controls/TouchDrivingInput.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/dynamics/Instruments.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/scene/Showing.h"
#include "platform/sky/Sky.h"

namespace korvo {

using enum HeadlightState;

namespace {

// Expects the name in capitals, like the side: "FLARE L", "FLAREL" and "FLAREL(CLONE)" all name
// the left.
bool NamesSide(const std::string& name, const std::string& side) {
  return Text::Contains(name, " " + side) || name.ends_with(side) || Text::Contains(name, side + "(");
}

}  // namespace

void LightsController::OnStart() {
  Current = this;
  _vehicleController = Get<Vehicle>();
  if (_vehicleController) {
    _vehicleController->engine.onStart.Add(this, SetDashboardOn);
    _vehicleController->engine.onStop.Add(this, SetDashboardOff);
  }
  if (TouchDrivingInput::instance) BindButtons();
  // The dashboard begins dark, and the engine's start event lights it.
  SetDashboardOff();
}

void LightsController::BindButtons() {
  const TouchDrivingInput& input = *TouchDrivingInput::instance;
  _btnHeadLights = input.highBeamLightsButton;
  _btnCabinLight = input.cabinLightButton;
  _piscaFarol = input.flashLightsButton;
  _barraLimpa = input.barraLimpaButton;
  if (_btnHeadLights) _btnHeadLights->onClick.Add(this, &LightsController::HeadLightsController);
  if (_btnCabinLight) _btnCabinLight->onClick.Add(this, &LightsController::CabinLightSet);
  if (_piscaFarol) {
    _piscaFarol->onDown.Add(this, [this](auto&) { FlashHighBeams(true); });
    _piscaFarol->onUp.Add(this, [this](auto&) { FlashHighBeams(false); });
  }
  if (usaBarraLimpa && _barraLimpa) {
    _barraLimpa->Owner().SetActive(true);
    _barraLimpa->onDown.Add(this, [this](auto&) { StartFlash(); });
    _barraLimpa->onUp.Add(this, [this](auto&) { StopFlash(); });
  }
}

void LightsController::SetDashboardOn() { Graphics::SetGlobal("Nivel", 1); }
void LightsController::SetDashboardOff() { Graphics::SetGlobal("Nivel", 0); }

void LightsController::OnFrame() {
  // The high beam's own key switches only the vehicle's input.
  if (Driven() && _vehicleController->input.highBeam != highBeamLights) SwitchTo(highBeamLights ? Low : High);

  const Sky* sky = Sky::Instance();
  if (!_headLightsReal || !sky) return;
  // Day runs from 7 to 19 hours: a beam of intensity 10 aims for 2 by day and for 10 at night,
  // with the default shares.
  float share = sky->Hour() >= 7 && sky->Hour() <= 19 ? intensidadeDia : intensidadeNoite;
  float beam = highBeamLights ? _highBeamsIntensity : lowBeamLights ? _lowBeamsIntensity : 0;
  // Each frame closes part of the remaining gap: at 4 per second, a frame of 0.02 s closes 8
  // percent of it.
  intensidadeAtualFarol = Lerp(intensidadeAtualFarol, share * beam, Time::Delta() * velocidadeSuave);
  _headLightsReal->intensity = intensidadeAtualFarol;
}

bool LightsController::Driven() const { return _vehicleController && _vehicleController->Enabled(); }

HeadlightState LightsController::Beam() const { return highBeamLights ? High : lowBeamLights ? Low : Off; }

void LightsController::HeadLightsController() {
  if (Driven()) SwitchTo(Beam() == Off ? Low : Beam() == Low ? High : Off);
}

// Uses the vehicle unchecked, so callers must have seen Driven() hold.
void LightsController::SwitchTo(HeadlightState beam) {
  ShowBeam(beam);
  LightGroup& tailLights = _vehicleController->lights.brake;
  beam == Off ? tailLights.TurnOff() : tailLights.TurnOn();
  if (dashLight) dashLight->SetOn(beam != Off);
  SetButtonHeadlightsColor();
}

void LightsController::ShowBeam(HeadlightState beam) {
  // The vehicle's input is written together with the flags. If they differed, OnFrame would take
  // the difference for a press of the high beam's key and switch the beam. The low flag is also
  // set for the high beam, which is why Beam() tests the high one first.
  _vehicleController->input.lowBeam = lowBeamLights = beam != Off;
  _vehicleController->input.highBeam = highBeamLights = beam == High;
  ShowAll(_lensFlareHeadlights, lowBeamLights);
  ShowAll(_lensFlareHeadlightsHigh, highBeamLights);
  // Without a separate high beam object, the low one stays lit for both beams.
  ShowIfPresent(luzBaixa, beam == Low || (beam == High && !luzAlta));
  ShowIfPresent(luzAlta, beam == High);
  // Switching off keeps the last range and angle, so the light fades out in the shape it had.
  if (beam != Off) Aim(beam == High);
}

void LightsController::Aim(bool high) {
  if (!_headLightsReal) return;
  _headLightsReal->range = high ? _highBeamsRange : _lowBeamsRange;
  _headLightsReal->spotAngle = high ? _highBeamsSpotAngle : _lowBeamsSpotAngle;
}

void LightsController::SetButtonHeadlightsColor() {
  if (!Driven() || !_btnHeadLights) return;
  _btnHeadLights->Background()->color = highBeamLights  ? highBeamColor
                                        : lowBeamLights ? lowBeamColor
                                                        : disabledColor;
}

void LightsController::FlashHighBeams(bool isPressed) {
  if (!Driven()) return;
  if (!isPressed) return ShowBeam(previousState);
  // Remembered before ShowBeam overwrites the flags, because the release goes back to it.
  previousState = Beam();
  ShowBeam(previousState == High ? Low : High);
}

void LightsController::StartFlash() {
  // A second press while the pattern runs would otherwise start another routine and lose the
  // handle to the first.
  if (!flashRunning) flashRoutine = Start(FlashScaniaPattern());
}

// Has no end of its own and runs until StopFlash. The first pass lights the high flares on the
// left and the low ones on the right, and each flashInterval swaps the sides.
Routine LightsController::FlashScaniaPattern() {
  flashRunning = true;
  for (bool left = true;; left = !left) {
    if (_headLightsReal) _headLightsReal->intensity = _highBeamsIntensity;
    Aim(true);
    SetFlareByName(_lensFlareHeadlightsHigh, left, !left);
    SetFlareByName(_lensFlareHeadlights, !left, left);
    co_await Seconds(flashInterval);
  }
}

void LightsController::StopFlash() {
  flashRunning = false;
  flashRoutine.Stop();
  ShowAll(_lensFlareHeadlights, lowBeamLights);
  ShowAll(_lensFlareHeadlightsHigh, lowBeamLights && highBeamLights);
  Aim(highBeamLights);
}

void LightsController::SetFlareByName(const Objects& flares, bool activateL, bool activateR) {
  for (Object* flare : flares) {
    if (!flare) continue;
    // Capitals make the match independent of how the object is written. The left is tested first,
    // so a name that fits both sides counts as left.
    std::string name = Text::Upper(flare->name);
    if (NamesSide(name, "L"))
      flare->SetActive(activateL);
    else if (NamesSide(name, "R"))
      flare->SetActive(activateR);
  }
}

void LightsController::CabinLightSet() {
  cabinLightOn = !cabinLightOn;
  if (_cabinLight) _cabinLight->intensity = cabinLightOn ? _cabinLightIntensity : 0;
}

// The order here is the clipboard's format, shared by copying and pasting. Reordering it would put
// the values of a line copied earlier into the wrong fields.
std::array<float*, 7> LightsController::Tuning() {
  return {&_lowBeamsIntensity, &_lowBeamsRange,      &_lowBeamsSpotAngle,  &_highBeamsIntensity,
          &_highBeamsRange,    &_highBeamsSpotAngle, &_cabinLightIntensity};
}

void LightsController::CopiarConfigLuzes() {
  std::vector<std::string> pieces;
  for (const float* value : Tuning()) pieces.push_back(fmt::format("{}", *value));
  Input::SetClipboard(Text::Join(pieces, ";"));
  Log::Info("Configuração das luzes copiada.");
}

void LightsController::ColarConfigLuzes() {
  auto fields = Tuning();
  std::vector<std::string> pieces = Text::Split(Input::Clipboard(), ';');
  auto isNumber = [](const std::string& piece) { return Text::ParseNumber(piece).has_value(); };
  // The whole line is checked before anything is written, so one with six values, or with a word
  // among them, leaves the present settings untouched.
  if (pieces.size() != fields.size() || !std::ranges::all_of(pieces, isNumber))
    return Log::Warning("A configuração copiada é inválida.");
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = static_cast<float>(*Text::ParseNumber(pieces[i]));
  Log::Info("Configuração das luzes colada.");
}

// The fitted objects end up switched off and stay dark until a beam or a flash shows them.
void LightsController::AddLens() {
  AdicionarLens(_lensFlareHeadlights);
  AdicionarLens(_lensFlareHeadlightsHigh);
}

void LightsController::AdicionarLens(const Objects& flares) {
  for (Object* flare : flares)
    if (flare) FitFlare(*flare, *lensFlareData, {.fadeDistance = 500, .shrinkDistance = 150});
}

}  // namespace korvo
