// On the player's walking character: makes it visible to the room. It asks for its networked twin on its
// first frame and then puts the character away; while the character is put away, the twin reports zone 99,
// so nobody sees a walker standing where the player left the truck.
#pragma once

#include "online/sync/PlayerSync.h"
#include "platform/scene/Component.h"

namespace korvo {

class VapSend;

class PlayerSender : public Component {
 public:
  Ref<PlayerSync> sync;
  Ref<VapSend> vap;  ///< the pressure washer, if the character has one

  void BindSync(PlayerSync& twin);
  /// The zone while the character is out, else PlayerSync::kPutAway.
  void SendScene(int zone);
  void OnVapChanged();
  void NetworkSpawn();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

 private:
  bool Bound() const { return sync.Get() != nullptr; }

  bool begun = false;
  bool out = false;  ///< the character is switched on, after its first frame
};

}  // namespace korvo
