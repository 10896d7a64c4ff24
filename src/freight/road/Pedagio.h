// Tolls: the fee, the booths that charge it and the notice that tells of it.
#pragma once

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"

namespace korvo {

class PedagioSE : public Asset {
 public:
  float decrease = 80;  ///< reais
  Event<> OnRaise;      ///< before the money is taken

  /// Charges the fee, whatever the balance.
  void Raise();
};

/// A booth's trigger. It charges once for each load of its zone.
class PedagioCobranca : public Component {
 public:
  Ref<PedagioSE> pedagioSE;

  void OnTriggerEnter(Collider& other) override;

 private:
  bool cobrado = false;
};

class PedagioUI : public Component {
 public:
  Ref<PedagioSE> pedagioSE;
  Ref<Object> aviso;
  float wait = 3;  ///< s that it stays

  void OnRaise();
  void Enable() { aviso->SetActive(true); }
  void Disable() { aviso->SetActive(false); }

 protected:
  void OnCreate() override { pedagioSE->OnRaise.Add(this, &PedagioUI::OnRaise); }
};

}  // namespace korvo
