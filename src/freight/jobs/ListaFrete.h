// A company's job board: a trigger that lists the jobs when the truck rolls in.
#pragma once

#include <set>

#include "freight/JJFrete.h"
#include "platform/scene/Component.h"

namespace korvo {

/// Says which jobs a truck can take. It goes on the object whose collider enters the boards.
class ProcuraFrete : public Component {
 public:
  FreteEnum Tipo = FreteEnum::leve;
};

class ListaFrete : public Component {
 public:
  Ref<JJFrete> empresa;

  /// Shows or hides every board.
  static void AtivarIndicadores(bool on);
  void AtivarPainel(FreteEnum tipo);
  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnStart() override;
  void OnDestroy() override { indicadores.erase(&Owner()); }

 private:
  static inline std::set<Object*> indicadores;
};

}  // namespace korvo
