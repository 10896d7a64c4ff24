// On each networked template: gives another player's truck, trailer or walker its likeness here, 3 s after
// the networked object arrives, and shows it only while that player is in this client's zone. The player's
// own objects get none.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace korvo {

class CreateGhost : public Component {
 public:
  static constexpr double kDelay = 3;  ///< s of real time

  /// The likeness, owned by this component.
  Ref<Object> spawned;
  /// The zone of the networked object's owner; unset until one of the three kinds is found.
  std::function<uint8_t()> ObjectScene;

  static int CurrentZone();

  bool OnTruck();
  bool OnReboque();
  bool OnPlayer();
  /// The visibility rule of one physics step.
  void UpdateVisibility();

 protected:
  void OnStart() override;
  void OnStep() override { UpdateVisibility(); }
  void OnDestroy() override;

 private:
  Routine Create();
  bool Owned() const;
};

}  // namespace korvo
