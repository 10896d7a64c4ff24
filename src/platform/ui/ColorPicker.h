// A saturation-and-value square beside a hue strip. It builds both inside its own rectangle.
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Rect.h"

namespace korvo::ui {

class ColorPicker : public Component {
 public:
  Event<Color> onChanged;

  Color Value() const { return value; }
  void Set(Color color);
  void SetSilently(Color color);

 private:
  Color value;
};

}  // namespace korvo::ui
