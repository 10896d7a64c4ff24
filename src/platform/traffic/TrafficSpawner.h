// Keeps the roads round the camera busy, from a pool of cars that come and go where nobody sees it.
#pragma once

#include "platform/storage/Variable.h"
#include "platform/traffic/TrafficCarController.h"

namespace korvo {

class TrafficSpawner : public Component {
 public:
  std::vector<Template> templates;  ///< each with a TrafficCarController on its root
  Ref<IntVariable> density;         ///< into carsByDensity
  std::vector<int> carsByDensity{0, 8, 16, 30};
  LayerMask vehicleMask = kAllLayers;  ///< no car starts near these
  LayerMask coverMask = 0;             ///< scenery that hides a car

  /// The cars that are on the road.
  std::vector<TrafficCarController*> Cars() const;

 protected:
  void OnStart() override;

 private:
  void Tend();
  bool InPlainView(Vec3 point) const;
  bool Spent(const TrafficCarController& car, bool surplus) const;
  Waypoint* FindStart() const;
  TrafficCarController& TakeCar();

  std::vector<Ref<TrafficCarController>> pool;
  Pose eye;
};

}  // namespace korvo
