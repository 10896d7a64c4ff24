// A trailer's optional parts, on its root.
#pragma once

#include "garage/parts/CustomVehicle.h"

namespace korvo {

class CustomTrailer : public CustomVehicle {
 public:
  std::string tarilerId;

 protected:
  void OnCreate() override { GatherWheels(); }
  void OnStart() override;
  const std::string& Id() const override { return tarilerId; }
  void ListPreviews() override;
  void OnUnreadableColor() const override;
};

}  // namespace korvo
