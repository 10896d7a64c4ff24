// What each kind of ground does to a tyre, and the dust that wheels raise from it.
#pragma once

#include "platform/core/Color.h"
#include "platform/dynamics/Vehicle.h"

namespace korvo {

class ParticleEmitter;

struct Surface {
  float grip = 1;                    ///< share of dry asphalt's
  float rollingResistance = 0.007f;  ///< share of the load
  float dustRate = 0;                ///< puffs for each metre rolled
  Color dustColor;
};

class SurfacePreset : public Living {
 public:
  /// The one that every vehicle uses.
  static SurfacePreset& Shared();
  static const Surface& Of(Ground ground);

  bool emitParticles = true;
  /// Wet ground raises no dust.
  bool itsRaining = false;
};

/// Trails dust from a vehicle's last axle.
class WheelDust : public VehicleModule {
 protected:
  void OnFrame() override;

 private:
  Ref<ParticleEmitter> emitters[2];
};

}  // namespace korvo
