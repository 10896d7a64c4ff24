/*
 * Merges the answers of all live providers, which join the list when constructed and leave it when
 * destroyed. The caller names the question by a member pointer, so one loop serves every axis and
 * another every button.
 */
#include "platform/dynamics/VehicleInput.h"

namespace korvo {
namespace {

std::vector<VehicleInputProvider*> providers;

}  // namespace

VehicleInputProvider::VehicleInputProvider() { providers.push_back(this); }
VehicleInputProvider::~VehicleInputProvider() { std::erase(providers, this); }

float VehicleInputProvider::Axis(float (VehicleInputProvider::*question)(), float least) {
  float sum = 0;
  for (VehicleInputProvider* provider : providers)
    if (provider->Live()) sum += (provider->*question)();
  // A NaN from one provider would spoil the whole sum, so it counts as no input.
  return std::isnan(sum) ? 0 : Clamp(sum, least, 1);
}

bool VehicleInputProvider::Button(bool (VehicleInputProvider::*question)()) {
  bool pressed = false;
  for (VehicleInputProvider* provider : providers)
    if (provider->Live()) pressed |= (provider->*question)();
  return pressed;
}

}  // namespace korvo
