// Loads one of the nine zones on top of the world scene, behind the curtain, in place of the last one.
#pragma once

#include <array>
#include <deque>

#include "platform/scene/Component.h"

namespace korvo {

class ZoneManager : public Component {
 public:
  static constexpr std::array zones = {"Zona_0", "Zona_1", "Zona_2", "Zona_3", "Zona_4",
                                       "Zona_5", "Zona_6", "Zona_7", "Zona_8"};

  static inline Ref<ZoneManager> Current;
  /// Changes as the old zone goes, before the new one is there. It is never reset.
  static inline int CurrentZone = 0;
  static inline Event<int> OnLoadZone;
  /// Raised twice a second while the world is open.
  static inline Event<> SceneLoop;
  /// Raising either asks for a zone: ZLoad of the current loader, Switch of every enabled one.
  static inline Event<int> ZLoad, Switch;

  /// Does nothing outside the world. A request made during a load waits its turn.
  static void LoadZone(int index, std::function<void()> afterLoad);
  void LoadZone(int index) { Request(index, {}); }

  Event<int> onLoadingZone;  ///< at the request
  Event<> onFade;            ///< as its load begins
  Event<int> onLoadZone;     ///< before OnLoadZone

  /// For authors.
  int xxx = 0;
  void DebugLoad() { LoadZone(xxx); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { Switch.Remove(this); }

 private:
  struct Load {
    int index;
    std::function<void()> afterLoad;
  };

  void Request(int index, std::function<void()> afterLoad);
  Routine BeginLoad(int index);
  void FinishLoad();

  std::deque<Load> loads;  ///< the first is under way
};

}  // namespace korvo
