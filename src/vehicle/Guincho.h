// The tow service: for a fee it sets the truck and its trailer down at the nearest tow point.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Guincho : public Component {
 public:
  static constexpr int kFee = 5000;  ///< reais, whatever the balance

  std::vector<Ref<Object>> localcidades;
  Template panelTeleportingPrefab;

  void Teleport();
  /// The first of the nearest; null without any.
  const Object* GetNearestCity() const;

 protected:
  void OnStart() override;

 private:
  static Routine TeleportRoutine();
  Routine Teleporting();
};

}  // namespace korvo
