// What can be met at night: two ghosts and a flying saucer. None of it is saved.
#pragma once

#include "platform/scene/SplineMover.h"

namespace korvo {

class VehicleCameraController;
namespace ui {
class Button;
}

/// Shows an object during the ghost hours, but never before the hour first changes.
class AtivaFantasmaHorario : public Component {
 public:
  Ref<Object> fantasmaParent;
  float horarioStart = 23, horarioRange = 4;  ///< whole hours count

  void OnHour();
  bool InTimeRange(int hour) const;

 protected:
  void OnStart() override;
};

/// The roadside ghost, on the trigger that makes it appear.
class Fantasma : public Component {
 public:
  Ref<Object> manager;          ///< all of it
  Ref<Object> fantasma;         ///< the figure
  Ref<Object> colisor2;         ///< the trigger that sets it off
  float moveSpeed = 5;          ///< m/s, for one frame of each blink
  float disappearDistance = 1;  ///< m
  float blinkInterval = 0.3f;   ///< s
  bool passouTrigger1 = false, isMoving = false;

  void FantasmaAndar();
  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnDisable() override { isMoving = false; }

 private:
  Routine TeleportTowardsPlayer();

  Ref<Object> player;  ///< a point in the cab
};

class TriggerEvent : public Component {
 public:
  Ref<Fantasma> fantasma;

  void OnTriggerEnter(Collider& other) override;
};

/// The hitchhiker, who is gone when the driver walks up, and is then found in the cab.
class FantasmaLages : public Component {
 public:
  Ref<Object> fantasma, sound;
  Template cabGhost;

  void SpawnFantasma();
  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnStart() override;

 private:
  Routine RotateCameraAndSpawn();
  void Destruir(Object& ghost);

  Ref<Object> acentoCarona;
  Ref<ui::Button> btnEnterTruck;
  Ref<VehicleCameraController> vehicleCamera;
};

class UFOActive : public Component {
 public:
  Ref<Object> ufo;
  Ref<SplineMover> spline;
  float chance = 0.1f;
  float intervalo = 30;  ///< s between attempts

  /// At any hour; a flight that is under way starts over.
  void AtivarUFO();
  void TestarUFO() { AtivarUFO(); }
  void TentarAtivar();

 protected:
  void OnStart() override;
};

}  // namespace korvo
