#include "online/remote/RemoteLights.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "online/senders/BitWords.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

void Show(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void Show(MeshRenderer* renderer, bool on) {
  if (renderer) renderer->Owner().SetActive(on);
}

}  // namespace

bool RemoteLamps::BlinkPhase(double gameTime) {
  return static_cast<int64_t>(std::floor(gameTime / blinkInterval)) % 2 == 0;
}

void RemoteLamps::Blink(MeshRenderer* renderer, bool bit) { Show(renderer, bit && BlinkPhase(Time::Now())); }

void RemoteLamps::OnStart() {
  // Each likeness switches copies of its own, not the materials that every truck of the model shares.
  for (const Ref<MeshRenderer>& renderer : lightExtra)
    if (renderer && !renderer->materials.empty()) {
      renderer->OwnMaterial(0);
      lightMaterials.push_back(renderer->materials[0]);
    }
}

void RemoteLamps::ShowTailLamps(bool lit, bool braking) {
  for (const Ref<MeshRenderer>& lamp : brakeLight) {
    if (!lamp) continue;
    lamp->Owner().SetActive(lit);
    if (lit) lamp->Owner().SetLocalScale(braking ? scale1 : scale0);
  }
}

void RemoteLamps::ShowReverse(bool on) {
  for (const Ref<MeshRenderer>& lamp : reverseLight) Show(lamp.Get(), on);
}

void RemoteLamps::ShowBlinkers(bool left, bool right) {
  for (const Ref<MeshRenderer>& lamp : leftLight) Blink(lamp.Get(), left);
  for (const Ref<MeshRenderer>& lamp : rightLight) Blink(lamp.Get(), right);
}

void RemoteLamps::ShowExtras(bool on) {
  for (const MaterialPtr& material : lightMaterials) material->SetKeyword("_EMISSION", on);
  Show(foguinhoProjetor, on);
  Show(luzLameiro, on);
}

void ReceiveTruckLight::OnStart() {
  RemoteLamps::OnStart();
  if (giroflexMesh && giroflexMesh->materials.size() > 1) {
    giroflexMesh->OwnMaterial(1);
    giroflexMaterial = giroflexMesh->materials[1];
  }
}

void ReceiveTruckLight::Step() {
  using BitPack::GetBit;
  _lowBeamLights = GetBit(LightState, 0);
  _highBeamLights = GetBit(LightState, 1);
  _leftBlinkers = GetBit(LightState, 2);
  _rightBlinkers = GetBit(LightState, 3);
  _brakeLights = GetBit(LightState, 4);
  _reverseLights = GetBit(LightState, 5);
  _barraLimpa = GetBit(LightState, 6);
  extraLights = GetBit(LightState, 7);
  _sireneLight = GetBit(LightState, 8);

  if (!flashRunning) ShowBeams();
  ShowTailLamps(_brakeLights || _lowBeamLights || _highBeamLights, _brakeLights);
  ShowReverse(_reverseLights);
  ShowBlinkers(_leftBlinkers, _rightBlinkers);
  if (_sireneLight != _sireneLightAnterior) {
    if (giroflexMaterial) giroflexMaterial->Set("_Mode", _sireneLight ? 2.f : 0.f);
    _sireneLightAnterior = _sireneLight;
  }
  ShowExtras(extraLights);
  if (_barraLimpa != _barraLimpaAnterior) {
    _barraLimpa ? StartFlash() : StopFlash();
    _barraLimpaAnterior = _barraLimpa;
  }
}

void ReceiveTruckLight::ShowBeams() {
  for (const Ref<Object>& lamp : lowBeam) Show(lamp, _lowBeamLights);
  for (const Ref<Object>& lamp : highBeam) Show(lamp, _highBeamLights);
}

void ReceiveTruckLight::StartFlash() {
  if (flashCoroutine.Running()) return;
  flashCoroutine = Start(Flash());
}

Routine ReceiveTruckLight::Flash() {
  flashRunning = true;
  while (flashRunning) {
    SetByName(highBeam, true, false);
    SetByName(lowBeam, false, true);
    co_await Seconds(flashInterval);
    SetByName(highBeam, false, true);
    SetByName(lowBeam, true, false);
    co_await Seconds(flashInterval);
  }
}

void ReceiveTruckLight::StopFlash() {
  flashRunning = false;
  flashCoroutine.Stop();
  ShowBeams();
}

// Hiding the likeness ends the routine half-way through the pattern. Forgetting the bit makes the next step
// that still has it start the pattern afresh, and the beams follow their bits meanwhile.
void ReceiveTruckLight::OnDisable() {
  flashRunning = false;
  _barraLimpaAnterior = false;
}

int ReceiveTruckLight::SideOf(const std::string& name) {
  std::string upper = name;
  std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
  auto marked = [&](char side) {
    return upper.find(std::string(" ") + side) != std::string::npos || upper.ends_with(side) ||
           upper.find(std::string(1, side) + "(") != std::string::npos;
  };
  if (marked('L')) return -1;
  if (marked('R')) return 1;
  return 0;
}

void ReceiveTruckLight::SetByName(const std::vector<Ref<Object>>& objects, bool left, bool right) {
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    int side = SideOf(object->name);
    if (side != 0) object->SetActive(side < 0 ? left : right);
  }
}

void ReceiveTrailerLight::Step() {
  using BitPack::GetBit;
  bool low = GetBit(LightState, 0), left = GetBit(LightState, 2), right = GetBit(LightState, 3),
       braking = GetBit(LightState, 4), reverse = GetBit(LightState, 5), extra = GetBit(LightState, 6);
  ShowTailLamps(low || braking, braking);
  ShowReverse(reverse);
  ShowBlinkers(left, right);
  ShowExtras(extra);
}

}  // namespace korvo
