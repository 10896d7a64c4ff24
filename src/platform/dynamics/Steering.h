// Turns the steering input into an angle of the road wheels. The faster the vehicle goes, the less lock a
// full input gives and the more gently it comes on, so that a key can be held down at any speed.
#pragma once

namespace korvo {

class Steering {
 public:
  float maxAngle = 42;  ///< degrees
  float degreesPerSecondLimit = 28;
  /// Otherwise the wheels stay where they are when the input is let go.
  bool returnToCenter = true;
  /// Marks a vehicle whose rate limit the game's settings should lower.
  bool reducedRate = false;
  float corneringLimit = 3.8f;  ///< m/s^2 that a full input asks for at speed

  /// Degrees, positive to the right.
  float Angle() const { return angle; }
  /// One physics step, at `speed` m/s with a wheelbase in m.
  void Step(float input, float speed, float wheelbase);

 private:
  float angle = 0;
};

}  // namespace korvo
