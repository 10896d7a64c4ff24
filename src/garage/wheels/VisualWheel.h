// Dresses one wheel, the player's or anybody else's, with a rim, a hubcap, a third part and a colour.
#pragma once

#include <array>
#include <set>

#include "garage/wheels/WheelStyles.h"
#include "platform/core/Color.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"

namespace korvo {

class MeshRenderer;

/// A part for a right-hand wheel. Its place among the sorted names of its folder gives its role: eight
/// hubcaps, the inflator caps, the cover, a spare place, four front rims and four rear rims.
class WheelTemplate : public Asset {
 public:
  static constexpr char kFolder[] = "Wheel/Prefab";

  Template recipe;
};

class VisualWheel : public Component {
 public:
  static inline std::set<VisualWheel*> AllWheels;
  static inline std::vector<Template> wheelTemplates;
  static constexpr char BaseColor[] = "_BaseColor";
  static void LoadWheelData();
  /// Halves round to even.
  static Rgba8 BytesOf(Color color);

  uint8_t vID = 0, eixo = 0;  ///< vehicle and axle
  bool front = false, right = false;
  Slot0 slot0 = Slot0::F250;
  Slot1 slot1 = Slot1::None;
  Slot2 slot2 = Slot2::None;
  std::array<Ref<Object>, 3> slots;
  Ref<MeshRenderer> wheelRender, coverRender;
  Rgba8 WheelColor;

  uint16_t keyID() const { return vID * 256 + eixo; }

  void RefreshSlot0();
  void RefreshSlot1();
  void RefreshSlot2();
  /// All three, as a change of rim needs.
  void Refresh();
  void RVWheelColor(Color color);
  void SetChild(uint8_t slot, const Template& recipe);
  void DestroySlot(uint8_t slot);

 protected:
  void OnStart() override;
  void OnDestroy() override { AllWheels.erase(this); }

 private:
  void Fit(uint8_t slot, size_t position);
  void Place(uint8_t slot, float offset);
};

}  // namespace korvo
