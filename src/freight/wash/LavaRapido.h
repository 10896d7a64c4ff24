// The car wash: bays that hand the walker a pressure washer, the area that it may be carried in, and the
// spot that hands out one that sprays mud.
#pragma once

#include "freight/wash/WalkerTrigger.h"

namespace korvo {

class LavaRapido : public Component {
 public:
  struct Lavador {
    Ref<Object> fakePistol;  ///< the one hanging at the bay
    Ref<Object> trigger;     ///< under the car wash's object
    int index = 0;           ///< in `lavadores`
  };

  std::vector<Lavador> lavadores;
  Ref<Object> realPistol;  ///< the one in the walker's hand
  Ref<Object> buttonPickUp, buttonUse;

  /// Takes the pistol from the bay that the walker stands at, or hangs it up.
  void UseVap();
  void SetCurrentLavador(int index);
  void Close() { currentLavador = nullptr; }

 protected:
  void OnStart() override;

 private:
  const Lavador* currentLavador = nullptr;
};

/// Added to each bay's trigger when the car wash starts.
class LavaRapidoPoint : public WalkerTrigger {
 public:
  Ref<LavaRapido> lavaRapido;
  int index = 0;

 protected:
  void OnWalkerEnter(Object& walker) override;
  void OnWalkerExit() override;
};

class TriggerMaxDistance : public WalkerTrigger {
 public:
  Ref<LavaRapido> lavaRapido;

  /// Takes the pistol away, wherever it was picked up.
  void GuardaVap();

 protected:
  void OnWalkerEnter(Object& walker) override { lavaRapido->realPistol = PistolOf(walker); }
  void OnWalkerExit() override { GuardaVap(); }
};

class SujaRapido : public WalkerTrigger {
 protected:
  void OnWalkerEnter(Object& walker) override;
};

}  // namespace korvo
