// Pedestrians who walk a loop of points for ever, each at the height where it started.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class MultiWalkerSpawner : public Component {
 public:
  struct Walker {
    Ref<Object> tr;
    size_t destinoAtual = 0;  ///< into the waypoints
  };

  Template pedestrian;
  int quantidade = 5;
  std::vector<Ref<Object>> waypoints;  ///< in walking order
  float velocidade = 2;                ///< m/s
  float rotacaoGrausPorSegundo = 180;
  float raioChegada = 0.5f;  ///< m
  std::vector<Walker> walkers;

 protected:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace korvo
