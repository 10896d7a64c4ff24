// Choosing where to start, and putting the player's truck there.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

/// One tile of the spawn panel, on an object with a button.
class UISelectSpawn : public Component {
 public:
  /// The spawn group chosen last.
  static inline int Selected = 0;
  /// Answers how many players are in a local area, or nothing while offline.
  static inline std::function<std::optional<int>(uint8_t area)> PlayersIn;

  Ref<ui::Image> outIcon;
  Ref<ui::Label> outName, outCount;
  Ref<Object> count;
  SpritePtr icon;
  std::string nome;
  uint8_t spawnID = 0;  ///< the spawn group, and the local area that is counted
  uint8_t zoneID = 0;

  void RefreshCount();

 protected:
  void OnStart() override;

 private:
  std::optional<int> Players() const { return PlayersIn ? PlayersIn(spawnID) : std::nullopt; }
  void Choose();
};

struct Spawn {
  uint16_t grupo = 0;
  Vec3 pos;
  Quat rot;
};

/// Lives in a zone, and spawns the truck if this visit to the world has none yet.
class GameSpawn : public Component {
 public:
  static inline Ref<Object> Spawned;

  std::vector<Spawn> Locais;

 protected:
  void OnStart() override;
};

/// A trigger that notes which local area the player's truck is in.
class SetLocalCount : public Component {
 public:
  static inline uint8_t Local = 0;

  uint8_t LocalID = 0;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace korvo
