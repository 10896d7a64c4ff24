// The gearbox and the clutch. Gears are -1 for reverse, 0 for neutral and 1 upwards.
#pragma once

#include <vector>

namespace korvo {

struct Clutch {
  /// The automatic clutch pulls away in any gear and never stalls the engine.
  enum class Control { Automatic, User };
  Control control = Control::Automatic;
};

class Transmission {
 public:
  /// Automatic is a plain rule on engine speed, for a vehicle that nothing else shifts.
  enum class ShiftType { Manual, Automatic };

  ShiftType shiftType = ShiftType::Automatic;
  /// Reverse (negative), 0, then the forward gears; without the final drive. Empty on a trailer.
  std::vector<float> ratios;
  float finalDrive = 1;
  float shiftDuration = 0.4f;  ///< s without drive

  /// During a shift, the gear being entered.
  int Gear() const { return gear; }
  int ForwardGears() const;
  /// Engine speed over wheel speed, so with the final drive; 0 for neutral or a gear that it lacks.
  float RatioOf(int ofGear) const;
  /// A gear that it lacks is ignored.
  void ShiftInto(int newGear, bool instant = false);
  bool Shifting() const { return shiftLeft > 0; }

 private:
  friend class Drivetrain;
  int gear = 0;
  float shiftLeft = 0;  ///< s
};

}  // namespace korvo
