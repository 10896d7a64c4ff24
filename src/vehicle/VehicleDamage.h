// Adds up a truck's collisions, and keeps the engine off once it is wrecked. Nothing repairs it.
#pragma once

#include "platform/dynamics/Vehicle.h"
#include "platform/physics/Collider.h"

namespace korvo {

class VehicleDamage : public VehicleModule {
 public:
  float maxDamage = 100;
  float multiplierDamage = 0.1f;  ///< for each m/s of an impact
  float currentDamage = 0;

  void OnCollisionEnter(const Collision& collision) override {
    currentDamage =
        Clamp(currentDamage + Length(collision.relativeVelocity) * multiplierDamage, 0, maxDamage);
  }

 protected:
  void OnFrame() override {
    if (currentDamage >= maxDamage) Host().engine.Stop();
  }
};

}  // namespace korvo
