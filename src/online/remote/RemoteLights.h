// The lamps of other players' trucks and trailers, switched from the light word that the owner sends in the
// loop state. Lamps are objects and renderers of the likeness; blinkers run on this client's clock.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "vehicle/lights/BuscarLuzesTrailer.h"

namespace korvo {

class MeshRenderer;

/// What both light receivers share. The four lamp lists are those that the flare tool looks for.
class RemoteLamps : public Component, public TrailerLamps {
 public:
  static constexpr float blinkInterval = 0.4f;  ///< s, half a blink

  std::vector<Ref<MeshRenderer>> lightExtra;
  std::vector<MaterialPtr> lightMaterials;
  Ref<Object> foguinhoProjetor, luzLameiro;
  Vec3 scale0{0.4f}, scale1{0.7f};
  int64_t LightState = 0;

  /// On while `bit` is set, 0.4 s on and 0.4 s off from game time 0.
  static void Blink(MeshRenderer* renderer, bool bit);
  static bool BlinkPhase(double gameTime);

 protected:
  void OnStart() override;
  void ShowTailLamps(bool lit, bool braking);
  void ShowReverse(bool on);
  void ShowBlinkers(bool left, bool right);
  void ShowExtras(bool on);
};

class ReceiveTruckLight : public RemoteLamps {
 public:
  std::vector<Ref<Object>> lowBeam, highBeam;
  Ref<MeshRenderer> giroflexMesh;
  MaterialPtr giroflexMaterial;
  float flashInterval = 0.12f;  ///< s, half of the pattern

  bool _lowBeamLights = false, _highBeamLights = false, _leftBlinkers = false, _rightBlinkers = false,
       _brakeLights = false, _reverseLights = false, _barraLimpa = false, _sireneLight = false;
  bool _sireneLightAnterior = true, _barraLimpaAnterior = false;
  bool extraLights = false;
  bool flashRunning = false;
  TaskHandle flashCoroutine;

  void StartFlash();
  void StopFlash();
  /// Switches the left-marked objects of the list to `left` and the right-marked ones to `right`.
  static void SetByName(const std::vector<Ref<Object>>& objects, bool left, bool right);
  /// -1 left, 1 right, 0 neither, by the marks in the name.
  static int SideOf(const std::string& name);
  /// One physics step of the lamps.
  void Step();

 protected:
  void OnStart() override;
  void OnStep() override { Step(); }
  void OnDisable() override;

 private:
  Routine Flash();
  void ShowBeams();
};

class ReceiveTrailerLight : public RemoteLamps {
 public:
  void Step();

 protected:
  void OnStep() override { Step(); }
};

/// Marks the object of a trailer's likeness that holds its lamps.
class SendTrailerLight : public Component {};

}  // namespace korvo
