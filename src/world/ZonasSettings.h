// What differs from zone to zone: the fuel stations, and the vegetation that the options thin out.
#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/Variable.h"

namespace korvo {

class ZonasSettings : public Component {
 public:
  struct Postos {
    float priceLiter = 0;  ///< reais
    Ref<Object> trigger;
  };

  Ref<IntVariable> vegetacao;
  std::vector<Postos> postos;
  std::vector<Ref<Object>> arvores;  ///< from the most essential group to the most optional

  /// Shows the groups up to and including number `nivel`.
  void NivelArvores(int nivel) {
    for (int group = 0; group < std::ssize(arvores); ++group)
      if (arvores[group]) arvores[group]->SetActive(group <= nivel);
  }

 protected:
  void OnStart() override {
    vegetacao->Follow(this, [this](int level) { NivelArvores(level); });
  }
};

}  // namespace korvo
