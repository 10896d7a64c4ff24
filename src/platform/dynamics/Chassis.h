// Simulates a vehicle. It is apart from the controller because the springs work while that is disabled.
#pragma once

#include "platform/dynamics/Drivetrain.h"

namespace korvo {

class Chassis : public VehicleModule {
 protected:
  void OnStep() override;
  void OnLateFrame() override;
  /// After whatever moves the mounts or adds brake torque.
  int Order() const override { return 100; }

 private:
  /// A wheel or leg that is in use, with its place in the body's frame.
  struct Station {
    Wheel* wheel;
    Vec3 place;  ///< m, of the bottom of the tyre at rest
    bool leg = false, front = false;
    float share = 1;  ///< of its end's load, against its neighbours'
  };
  /// The front or the rear stations, taken together.
  struct End {
    float z = 0, shares = 0;
  };

  void FindStations();
  End GatherEnd(bool front);
  /// Rates every spring for the weight that rests on it, which keeps the vehicle level.
  void ShareLoad();
  void Steer();
  void Brake();
  Vec3 Local(const Object& object) const;

  Drivetrain drivetrain;
  std::vector<Station> stations;
  float rearZ = 0;  ///< m, of the line that it turns about
};

}  // namespace korvo
