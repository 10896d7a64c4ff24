// Another player's walker: it walks while its twin moves, and shows the pressure washer and its jet.
#pragma once

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"

namespace korvo {

class Animator;
class PlayerSync;

/// The recipe of the walker's likeness, under kPlayer.
class GhostTemplate : public Asset {
 public:
  static constexpr char kPlayer[] = "Ghost/Player";
  Template recipe;
};

class PlayerReceive : public Component {
 public:
  Ref<Object> sourceObject;     ///< the twin, this likeness's parent
  Ref<Animator> anim;           ///< with the bools "Walk" and "Vap"
  float speedThreshold = 0.1f;  ///< m/s
  float animationDelay = 0.5f;  ///< s
  bool vap = false;
  Ref<Object> vapObj, aguaObj;
  Vec3 lastPosition;
  float timeSinceLastMovement = 0;  ///< s
  Ref<PlayerSync> sync;

  void BindSync(PlayerSync& twin);
  /// One physics step.
  void Follow(float step);

 protected:
  void OnStart() override;
  void OnStep() override;
};

}  // namespace korvo
