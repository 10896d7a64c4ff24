// What the workshop sells. A part's name is also a piece of its keys in the store, so it never changes.
#pragma once

#include <string>
#include <vector>

#include "garage/wheels/WheelStyles.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"

namespace korvo {

using PartObjects = std::vector<Ref<Object>>;

struct CustomPart {
  float price = 0;  ///< reais; 0 once it is owned
  bool purchased = false, instaled = false, preview = false;

  /// `factory` is whether it is owned and fitted while nothing is stored.
  void Read(const std::string& stem, bool factory = false);
  void Write(const std::string& stem) const;
  /// Makes it owned and fitted.
  void Acquire();
};

struct Accessories : CustomPart {
  std::string accName;
  SpritePtr accIcon;
  std::string id;  ///< those that share it exclude each other
  bool isFactoryAccessory = false;
  PartObjects active;  ///< shown while it is fitted
  /// Taking it off brings its group's factory part back.
  bool forceFactoryIfNoneActive = false;

  bool Visible() const { return !active.empty() && active[0] && active[0]->ActiveSelf(); }
  const std::string& Name() const { return accName; }
  const SpritePtr& Icon() const { return accIcon; }
};

struct WheelsModels : CustomPart {
  std::string wheelName;
  SpritePtr wheelIcon;
  Slot0 wheelType = Slot0::F250;

  const std::string& Name() const { return wheelName; }
  const SpritePtr& Icon() const { return wheelIcon; }
};

struct AxisWheels {
  std::string axisName;
  std::vector<WheelsModels> wheelsModels;  ///< the first is the default
};

struct CoversModels : CustomPart {
  std::string coverName;
  SpritePtr coverIcon;
  Slot1 coverType = Slot1::None;

  const std::string& Name() const { return coverName; }
  const SpritePtr& Icon() const { return coverIcon; }
};

struct AxisScrewCovers {
  std::string axisName;
  std::vector<CoversModels> coversModels;  ///< the first is the default
};

struct SteeringWheels : CustomPart {
  std::string steerName;
  SpritePtr steerIcon;
  PartObjects steerObj;

  const std::string& Name() const { return steerName; }
  const SpritePtr& Icon() const { return steerIcon; }
  const PartObjects& Objects() const { return steerObj; }
};

struct Exhaust : CustomPart {
  std::string exhaustName;
  SpritePtr exhaustIcon;
  PartObjects exhaustObj;

  const std::string& Name() const { return exhaustName; }
  const SpritePtr& Icon() const { return exhaustIcon; }
  const PartObjects& Objects() const { return exhaustObj; }
};

struct Tanks : CustomPart {
  std::string tankName;
  SpritePtr tankIcon;
  PartObjects tankObj;

  const std::string& Name() const { return tankName; }
  const SpritePtr& Icon() const { return tankIcon; }
  const PartObjects& Objects() const { return tankObj; }
};

struct PresetSuspension : CustomPart {
  std::string namePreset;
  SpritePtr suspIcon;
  struct Axis {
    Ref<Object> wheel1, wheel2;  ///< the mounts
    float valueYaxis = 0;        ///< m, their local height
  };
  bool selected = false;
  std::vector<Axis> axis;
  PartObjects objActive, objDesactive;

  const std::string& Name() const { return namePreset; }
  const SpritePtr& Icon() const { return suspIcon; }
};

/// The turbo whistle.
struct Turbine : CustomPart {
  std::string name;
  SpritePtr icon;
  bool selected = false;

  const std::string& Name() const { return name; }
  const SpritePtr& Icon() const { return icon; }
};

}  // namespace korvo
