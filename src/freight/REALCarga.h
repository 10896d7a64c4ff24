// Shows the load on a truck or trailer: one object for each cargo model, of which one is switched on.
#pragma once

#include "freight/CargaEnum.h"
#include "platform/scene/Component.h"

namespace korvo {

class Body;

struct Carga {
  CargaEnum cargaID = CargaEnum::Nenhum;
  Ref<Object> objeto;
};

/// On the player's own vehicles, where a heavy load also weighs.
class REALCarga : public Component {
 public:
  static constexpr float kHeavyLoad = 5000;  ///< kg, whatever the job says

  /// The newest holder, which is the trailer's while there is one.
  static inline Ref<REALCarga> Current;
  /// Raised with the model after every change.
  static inline Event<uint8_t> OnCarga;

  std::vector<Carga> Cargas;
  CargaEnum CurrentCarga = CargaEnum::Nenhum;

  static bool TemPeso(CargaEnum model);
  void SetCarga(CargaEnum model);

 protected:
  void OnCreate() override;

 private:
  Ref<Body> rootRB;
};

/// On the likenesses of other players' vehicles.
class FAKECarga : public Component {
 public:
  std::vector<Carga> Cargas;

  /// Does nothing when the value is the one given last.
  void CargaValue(int value);
  void SetCarga(uint8_t model);

 private:
  int last = -1;
};

}  // namespace korvo
