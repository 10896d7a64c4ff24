// Buttons, toggles and sliders. Each takes the pointer through a graphic on or under its object, and can
// be reached with the arrow keys or a controller while Focus allows it.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"

namespace korvo::ui {

struct StateTints {
  Color normal = kWhite, hovered = Color::Grey(1.15f), pressed = Color::Grey(0.78f),
        disabled = Color::Grey(0.6f, 0.5f);
};

class Control : public PointerArea {
 public:
  Control();

  bool interactable = true;
  bool navigable = true;
  /// Shows the state; the object's own image when unset.
  Ref<Graphic> tinted;
  std::optional<StateTints> tints = StateTints{};  ///< none for no visible state

  /// Interactable, live and under no group that forbids it.
  bool Usable() const override;
  bool Pressed() const { return !holders.empty(); }
  Image* Background() const { return Get<Image>(); }

  /// An arrow was pressed while it has the focus; false lets the focus move on.
  virtual bool Nudge(Vec2 /*direction*/) { return false; }

 protected:
  void Arrange() override;

 private:
  std::vector<int> holders;  ///< the pointers that are down on it
  bool hovered = false;
};

class Button : public Control {
 public:
  Button();

  Event<> onClick;
};

class Toggle : public Control {
 public:
  Toggle();

  Ref<Object> checkmark;  ///< active while on
  bool radio = false;     ///< a press only ever switches it on
  Event<bool> onChanged;

  bool IsOn() const { return on; }
  /// Raises onChanged only on a real change, as every control does.
  void Set(bool value);
  void SetSilently(bool value);

 protected:
  void OnCreate() override { SetSilently(on); }

 private:
  bool on = false;
};

class Slider : public Control {
 public:
  Slider();

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  /// Their anchors follow the value inside their parents.
  Ref<Rect> fill, handle;
  Event<float> onChanged;

  float Value() const { return Clamp(value, minValue, maxValue); }
  void Set(float newValue);
  void SetSilently(float newValue);
  bool Nudge(Vec2 direction) override;

 protected:
  void Arrange() override;

 private:
  void FollowPointer(const PointerEvent& event);

  float value = 0;
};

/// The control that has the keyboard or controller.
namespace Focus {
Control* Current();
/// Null clears it.
void Set(Control* control);
}  // namespace Focus

}  // namespace korvo::ui
