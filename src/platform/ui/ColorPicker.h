// A saturation-and-value square beside a hue strip. It builds both inside its own rectangle.
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Controls.h"

namespace korvo::ui {

class ColorPicker : public Component {
 public:
  Event<Color> onChanged;

  Color Value() const { return value; }
  void SetSilently(Color color);

 protected:
  void OnCreate() override;

 private:
  void BuildSquare();
  void BuildStrip();
  void Pick(Vec3 newHsv);
  void Show();

  Color value;
  Vec3 hsv{0, 0, 1};  ///< each 0..1; kept beside the value because grey has no hue
  Ref<Image> square;
  Ref<Rect> marker;
  Ref<Slider> hueStrip;
};

}  // namespace korvo::ui
