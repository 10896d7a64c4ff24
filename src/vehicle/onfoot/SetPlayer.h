// Getting out of the truck and back in. What else changes with that is bound to its events by the scene.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace korvo {

class Vehicle;
namespace ui {
class Button;
}

class SetPlayer : public Component {
 public:
  bool dentro = false;  ///< in the truck
  Ref<Object> player;   ///< the walker
  Ref<Object> truck;
  Ref<Vehicle> _vc;
  Ref<ui::Button> entrar, sair;
  float checkSphere = 0.5f;    ///< m that must be free round the exit
  float alturaExtraSaida = 1;  ///< m above the door point
  LayerMask toCheckExit = 0;
  float maxVehSpeed = 5;  ///< m/s
  Event<> saidaBloqueada, onEnter, onExit;

  void OnTruckSpawn(Object& spawned);
  // The rules of distance and speed are the buttons'.
  void Entrar();
  void Sair();
  bool TruckTombado() const;

 protected:
  void OnCreate() override;
  void OnStep() override;

 private:
  Ref<Object> exitPoint;
};

}  // namespace korvo
