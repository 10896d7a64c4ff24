// The equipment that every cab has: the fuel kept from one drive to the next, the engine brake, the
// handbrake's sound and hold, a lift axle, the wipers and the turbo's whistle.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace korvo {

class Animator;
class AudioSource;
class TouchButton;
class Vehicle;
class Wheel;

class VehicleExtras : public Component {
 public:
  /// What an emergency fill adds to an empty tank, whatever its size.
  static constexpr float kEmergencyLitres = 90;
  /// A premium fill takes a tank to this many times its capacity.
  static constexpr float kPremiumShare = 2;

  std::string truckId;       ///< the store's key for its fuel
  float fuelAmount = 0;      ///< litres
  Vec3 internalCamPosition;  ///< m, the factory's place for "CameraPos/1"

  bool useEngineBrake = true;
  bool isActive = false;         ///< the engine brake is switched on
  float engineBrakeTorque = 10;  ///< N m a wheel at 10 m/s; twice that from 20 m/s
  Ref<AudioSource> engineBrakeSound;
  bool isAudioPlaying = false;

  Ref<AudioSource> turbineSound;
  bool purchasedTurbine = false;

  Ref<AudioSource> handbrakeSound;
  ClipPtr handbrakeOn, handbrakeOff;
  float coeficienteAlvo = 1;  ///< the handbrake coefficient of the axles that get the extra hold

  bool additionalAxle = false;
  std::vector<Ref<Object>> axles;
  float suspendValue = 0;     ///< m
  float suspensionSpeed = 2;  ///< 1/s
  Ref<AudioSource> axleSuspendedSource;
  Ref<TouchButton> btnAxleSuspended;
  bool isSuspended = false;

  Ref<Animator> wiper;
  bool on = false;  ///< the wipers
  /// Raised with the share of the drops that the wipers leave on the windscreen.
  Event<float> CleanGlass;

  void Save();
  /// Half a tank for a truck never driven, and for a level that the game could not have given.
  void Load();
  void EngineBrakeOnOff();
  /// Slow, fast, off.
  void ToggleWipers();
  void ToggleAxleSuspension();
  /// Presses the handbrake's button, unless the brake is on already.
  void HandBrake();

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void OnDestroy() override { Save(); }

 private:
  void BindButtons();
  void PrepareAxle();
  void FollowHandbrake();
  void PaintEngineBrake();
  Routine MoveAxles(std::vector<Vec3> ends);

  Ref<Vehicle> vehicle;  ///< absent until the start
  Ref<TouchButton> btnEngineBrake, btnHandBrake, btnWipers;
  std::vector<Ref<Wheel>> rodasHandbrake;
  bool previousHandbrakeState = false, freioRodasAtivo = false;
  std::vector<Vec3> originalPositions, targetPositions;
  TaskHandle axleMove;
};

}  // namespace korvo
