// The instruments of the driving screen. Content supplies the pieces; any may be left out.
#pragma once

#include "platform/dynamics/Instruments.h"

namespace korvo {

namespace ui {
class Canvas;
class Label;
}  // namespace ui

class Dashboard : public Component {
 public:
  /// Binds the one that was created on an object named "UI", if there is one, to the truck's vehicle.
  static void OnTruckSpawn(Object& truck);

  Ref<Vehicle> vehicle;
  /// Shown while the vehicle is enabled; the one on this object when left empty.
  Ref<ui::Canvas> canvas;
  Ref<ui::Label> speedLabel, rpmLabel, gearLabel;  ///< whole km/h; whole rpm; "R", "N" or the number
  Gauges gauges;
  Ref<IndicatorLamp> leftBlinker, rightBlinker, lowBeam, highBeam, handbrake;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Bind(Vehicle& truck);
  void SetShown(bool on);
};

}  // namespace korvo
