/*
 * Each button lists itself for its lifetime so that hidden ones can be settled from outside; a
 * press sets both flags and Settle clears them after polling.
 */
#include "controls/TouchButton.h"

namespace korvo {
namespace {

std::vector<TouchButton*> buttons;

}  // namespace

TouchButton::TouchButton() {
  buttons.push_back(this);
  onDown.Bind(*this, [this](const ui::PointerEvent&) { hasBeenClicked = isPressed = true; });
  // A tap that ends before the poll stays pressed until Settle, so it is still seen.
  onUp.Bind(*this, [this](const ui::PointerEvent&) { isPressed = Pressed() || hasBeenClicked; });
}

TouchButton::~TouchButton() { std::erase(buttons, this); }

void TouchButton::SettleHidden() {
  for (TouchButton* button : buttons)
    if (!button->Live()) button->Settle();
}

void TouchButton::Settle() {
  hasBeenClicked = false;
  isPressed = Pressed();
}

}  // namespace korvo
