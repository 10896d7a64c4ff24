// The player's headlights, cabin light and dashboard glow.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "vehicle/lights/LampFlare.h"

namespace korvo {

class IndicatorLamp;
class Light;
class TouchButton;
class Vehicle;

enum class HeadlightState { Off, Low, High };

class LightsController : public Component {
 public:
  using Objects = std::vector<Ref<Object>>;

  /// The one that started last.
  static inline Ref<LightsController> Current;

  Ref<Light> _headLightsReal, _cabinLight;
  // Intensity, m and degrees.
  float _lowBeamsIntensity = 0, _lowBeamsRange = 0, _lowBeamsSpotAngle = 0;
  float _highBeamsIntensity = 0, _highBeamsRange = 0, _highBeamsSpotAngle = 0;
  float _cabinLightIntensity = 1;
  float intensidadeDia = 0.2f, intensidadeNoite = 1;  ///< shares of the beam's intensity
  float velocidadeSuave = 4;                          ///< 1/s

  Objects _lensFlareHeadlights, _lensFlareHeadlightsHigh;
  Ref<FlareLook> lensFlareData;
  Ref<Object> luzBaixa, luzAlta;
  Ref<IndicatorLamp> dashLight;
  Color disabledColor, lowBeamColor, highBeamColor;  ///< of the button

  bool usaBarraLimpa = false;   ///< it has the light bar's flash pattern
  float flashInterval = 0.12f;  ///< s

  // The high beam has both on.
  bool lowBeamLights = false, highBeamLights = false;
  bool cabinLightOn = false, flashRunning = false;

  /// Off, low, high, off.
  void HeadLightsController();
  /// While pressed, gives the high beam, or dips it if it was on.
  void FlashHighBeams(bool isPressed);
  void StartFlash();
  void StopFlash();
  void CabinLightSet();
  void SetButtonHeadlightsColor();
  static void SetDashboardOn();
  static void SetDashboardOff();
  /// Objects whose names say neither left nor right are left alone.
  static void SetFlareByName(const Objects& flares, bool activateL, bool activateR);

  // For authors: the seven values as one line on the clipboard, and the flares.
  void CopiarConfigLuzes();
  void ColarConfigLuzes();
  void AddLens();
  void AdicionarLens(const Objects& flares);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void BindButtons();
  bool Driven() const;
  HeadlightState Beam() const;
  /// The lamps alone, as for a flash.
  void ShowBeam(HeadlightState beam);
  /// With the tail lights, the indicator and the button.
  void SwitchTo(HeadlightState beam);
  void Aim(bool high);
  Routine FlashScaniaPattern();
  std::array<float*, 7> Tuning();

  Ref<Vehicle> _vehicleController;
  Ref<TouchButton> _btnHeadLights, _piscaFarol, _barraLimpa, _btnCabinLight;
  HeadlightState previousState = HeadlightState::Off;
  float intensidadeAtualFarol = 0;
  TaskHandle flashRoutine;
};

}  // namespace korvo
