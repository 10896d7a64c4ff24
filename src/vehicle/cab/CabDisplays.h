// The displays of the cab: the on-board computer, the blinkers' arrows and the fuel bar.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class FuelTank;
class Vehicle;
class WorldText;

/// Boots with a logo when the engine starts, then shows the world's clock.
class OnBoardComputer : public Component {
 public:
  Ref<Vehicle> vc;
  Ref<Object> logo, main;
  Ref<WorldText> TM;
  float logoTime = 2;  ///< s

 protected:
  void OnStart() override;

 private:
  void Check();
  Routine Boot();
  void Show(const Object* screen);

  TaskHandle routine;
  bool lastState = false;
};

class DashLights : public Component {
 public:
  Ref<Vehicle> _vehicleController;
  Ref<Object> iconArrowLeft, iconArrowRight;
  /// Left as they are authored.
  Ref<Object> iconLight, IconBrakeAir, iconHandBrake, iconBatery, iconTemperature, iconOil, iconCheckEngine;

 protected:
  void OnStep() override;
};

class FuelDigitalGauge : public Component {
 public:
  Ref<FuelTank> fuelModule;
  Ref<Object> fuelSlider;  ///< the bar: its scale along X is the share of the tank
  Ref<WorldText> txtFuel;

 protected:
  void OnFrame() override;
};

}  // namespace korvo
