// Triggers that carry the rig into a neighbouring zone: frozen while it loads, then released at speed.
#pragma once

#include <array>

#include "freight/JJFrete.h"
#include "platform/scene/Component.h"

namespace korvo {

struct ZoneExit {
  int zone;
  Vec3 position;  ///< on the road
  float yaw;      ///< degrees
};

class ZoneCrossing : public Component {
 public:
  static constexpr float adicional = 0.6f;  ///< m above the road at which the truck is put down

  /// Loads a zone and then runs the action. Without it nothing is crossed.
  static inline std::function<void(int zone, std::function<void()> afterLoad)> CallSceneLoad;

  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual ZoneExit Destination() const = 0;

 private:
  bool teleported = false;
};

/// Behind a toll plaza; it may lead anywhere.
class PedagioTP : public ZoneCrossing {
 public:
  ZonaEnum zona = ZonaEnum::Zona0;
  Vec3 pos;
  float rot = 0;  ///< degrees of yaw

 protected:
  ZoneExit Destination() const override { return {static_cast<int>(zona), pos, rot}; }
};

/// At a zone's border.
class ZoneTP : public ZoneCrossing {
 public:
  static const std::array<ZoneExit, 14> ZoneExits;

  uint16_t LoadIndex = 0;  ///< into ZoneExits

 protected:
  ZoneExit Destination() const override { return ZoneExits.at(LoadIndex); }
};

}  // namespace korvo
