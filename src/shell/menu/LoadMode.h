// The choice between playing alone and online, and the start button.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class LoadMode : public Component {
 public:
  /// Raised before an offline game loads, so that the online layer can take itself down.
  static inline Event<> OnStartOffline;

  Ref<ui::Button> online, offline, iniciar;
  Ref<ui::Label> _modoTM;
  Ref<Object> _onlineUI, _offlineUI;
  bool onlineMode = false;

  void OnlineMode();
  void OfflineMode();
  void UpdateText();
  void Init();

 protected:
  void OnCreate() override;
};

}  // namespace korvo
