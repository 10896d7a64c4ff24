// Keeps the sky's object on whatever the player is looking from.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

enum class TargetMode { Vehicle, Player, CameraFly };

/// The one enabled last is followed.
class SkyTarget : public Component {
 public:
  TargetMode modo = TargetMode::Vehicle;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
};

class SkyFollow : public Component {
 public:
  static inline Ref<Object> Target;

  static void AddTarget(SkyTarget& target) { Targets.push_back(&target); }
  static void RemoveTarget(SkyTarget& target) { std::erase(Targets, &target); }
  static void OnTargetEnable(const SkyTarget& target) { Target = target.Owner(); }
  /// The photo camera hands over to the walker, and the walker to the truck.
  static void OnTargetDisable(const SkyTarget& target);

 protected:
  void OnStep() override;

 private:
  static inline std::vector<SkyTarget*> Targets;
};

}  // namespace korvo
