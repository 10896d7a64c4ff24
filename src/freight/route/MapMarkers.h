// Things that the map's camera sees. The map lies flat near height 0, however high the roads are.
#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

namespace korvo {

/// Follows the player's truck.
class GPSFollow : public Component {
 protected:
  void OnStep() override;
};

/// Follows the object that it was created under.
class GPSGhostIcon : public Component {
 public:
  Ref<Object> Truck;

 protected:
  void OnCreate() override { Truck = Owner().Parent(); }
  void OnStep() override;
};

/// Keeps icons turned towards the map's camera.
class BillBoardIcones : public Component {
 public:
  std::vector<Ref<Object>> icones;
  Ref<Object> cameraMinimapa;

  void GirarIcones();

 protected:
  void OnFrame() override { GirarIcones(); }
};

/// Spins an icon that lies flat on the map.
class MapIconAnimation : public Component {
 public:
  Curve curve;                  ///< turns by share of the cycle
  float animationDuration = 1;  ///< s

 protected:
  void OnCreate() override { durationReciprocal = 1 / animationDuration; }
  void OnStep() override;

 private:
  float durationReciprocal = 1;
};

}  // namespace korvo
