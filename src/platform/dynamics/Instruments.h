// Needles and lamps, on a screen or in a cab, and the cab's moving parts.
#pragma once

#include <optional>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace korvo {

class Vehicle;
namespace ui {
class Graphic;
}

/// Turns an object about one of its own axes, from the rotation that it was authored with.
struct Needle {
  Ref<Object> object;
  float fullScale = 1;  ///< the reading at endAngle
  float startAngle = 120,
        endAngle = -120;  ///< degrees; negative is clockwise to one who looks along the axis
  Vec3 axis{0, 0, 1};

  /// Swings towards the reading; call it every frame.
  void Show(float reading);

  std::optional<Quat> authored;
  float shown = 0;  ///< 0..1
};

struct Gauges {
  Needle speed{.fullScale = 140};  ///< km/h
  Needle rpm{.fullScale = 3000};
  Needle fuel;  ///< share of the tank

  void Show(const Vehicle& vehicle);
};

/// Tints a screen graphic, shows an object, or both.
class IndicatorLamp : public Component {
 public:
  Ref<ui::Graphic> graphic;
  Color onColor, offColor = kWhite.WithAlpha(0.2f);
  Ref<Object> glow;

  bool On() const { return on; }
  void SetOn(bool lit);

 protected:
  void OnCreate() override { SetOn(on); }

 private:
  bool on = false;
};

/// Moves the steering wheel and the needles of the vehicle that it is on or under.
class CabInstruments : public Component {
 public:
  /// Turns about its own Z axis, which points down the column, away from the driver.
  Ref<Object> steeringWheel;
  float steeringRatio = 12;  ///< degrees at the rim for each at the road
  Gauges gauges;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Vehicle> vehicle;
  Quat wheelAtRest;
  float wheelAngle = 0;  ///< degrees
};

}  // namespace korvo
