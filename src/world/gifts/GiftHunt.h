// The Christmas hunt: gifts to walk into, a truck for finding them all, and a Santa who minds.
#pragma once

#include "platform/scene/Animation.h"

namespace korvo {

class TruckManager;
class TruckMenu;
namespace ui {
class Button;
class Label;
}  // namespace ui

/// On a trigger tagged "Presente".
class Presente : public Component {
 public:
  std::string id;  ///< its object's name when empty

  std::string GetKey() const { return "Presente_" + id; }
  void SaveDesactive();

 protected:
  void OnCreate() override;
};

/// It keeps the count that it started with, so only one in a scene may touch gifts.
class ColetarPresente : public Component {
 public:
  int coletados = 0, totalPresentes = 50;
  Ref<ui::Label> txtPresentes;
  Ref<Object> contadorPresentes;  ///< hidden once all are found
  Ref<Object> coletouTodos;       ///< shown as the last is found

  void AtualizarUI();
  void Save() const;
  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnStart() override;
};

class ReceberRecompensa : public Component {
 public:
  TruckMenu* presenteCaminhao = nullptr;
  Ref<ui::Button> btnReceberRecompensa;
  Ref<Object> painelResgatarTruck;
  Ref<TruckManager> truckManager;
  bool resgatouPresente = false;

  void Resgatar();
  void Save() const;

 protected:
  void OnStart() override;
};

/// Runs at the walker from afar, walks when near, and strikes harmlessly.
class PapaiNoelLouco : public Component {
 public:
  Ref<Animator> animator;
  Ref<Object> player;
  float distanciaAtacar = 2, distanciaAndar = 8, distanciaCorrer = 15;  ///< m
  float velocidadeAndar = 1.5f, velocidadeCorrer = 3.5f;                ///< m/s
  LayerMask groundMask = kAllLayers, layerParede = 0;
  float rayStartHeight = 2, rayDistance = 6, groundOffset = 0, distanciaParede = 0.5f;  ///< m
  float smoothY = 20;                                                                   ///< 1/s
  std::string currentState;

  void ChangeAnimationState(const std::string& state);
  void AjustarAlturaNoChao();

 protected:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace korvo
