// A fixture with a tractor on a plain, and the measurements that the driving tests share.
#pragma once

#include "support/EngineTest.h"
#include "support/Rigs.h"

namespace korvo {

class RigTest : public EngineTest {
 protected:
  /// The largest value that `measure` takes, step by step.
  float Peak(float seconds, const std::function<float()>& measure) {
    float peak = -INFINITY;
    for (int i = 0; i < RoundToInt(seconds / Time::kStep); ++i) {
      Frames();
      float value = measure();
      if (std::isnan(value)) return value;
      peak = std::max(peak, value);
    }
    return peak;
  }
  /// Sets the rig rolling in top gear.
  void Launch(float kmh) {
    RunFor(1.5);
    truck->body->SetVelocity(truck->Owner().Forward() * (kmh / kKmhPerMps));
    truck->transmission.ShiftInto(truck->transmission.ForwardGears(), true);
    Frames();
  }
  void Replace(const TruckLayout& layout) {
    truck->Owner().Destroy();
    Frames();
    truck = Rigs::Truck(layout);
  }
  float Kmh() const { return truck->ForwardVelocity() * kKmhPerMps; }
  /// Degrees between a trailer and the vehicle ahead.
  static float Fold(const Vehicle& trailer) {
    return SignedAngle(Flat(trailer.Owner().Forward()), Flat(trailer.Towing()->Owner().Forward()), kUp);
  }
  /// The largest of `measure` over the truck and all that it tows.
  float Worst(const std::function<float(const Vehicle&)>& measure) const {
    float worst = measure(*truck);
    for (const Vehicle* towed = truck->Towed(); towed; towed = towed->Towed())
      worst = std::max(measure(*towed), worst);
    return worst;
  }
  float Tilt() const {
    return Worst([](const Vehicle& vehicle) { return Angle(vehicle.Owner().Up(), kUp); });
  }
  float Bounce() const {
    return Worst([](const Vehicle& vehicle) { return std::abs(vehicle.body->Velocity().y); });
  }

  Ref<Collider> ground = Rigs::Plain();
  Ref<Vehicle> truck = Rigs::Truck();
};

}  // namespace korvo
