// Where everything sits on the driving screen, in units of a 1920x1080 canvas. The middle is the road's.
#pragma once

#include "platform/ui/Rect.h"

namespace korvo::HudLayout {

struct Slot {
  Vec2 anchor, position, size;

  /// A new, empty screen object in this place.
  Object& In(Object& parent, std::string name) const {
    return ui::AddRect(parent, std::move(name)).Place(anchor, position, size).Owner();
  }
  /// Moves a screen object here.
  void Apply(Object& object) const { object.Get<ui::Rect>()->Place(anchor, position, size); }
};

inline constexpr float kMargin = 24, kButton = 76, kGap = 10;

// Along the top.
inline const Slot kMinimap{{0, 1}, {kMargin, -kMargin}, {300, 300}};
inline const Slot kMoneyAndClock{{0, 1}, {kMargin, -334}, {300, 56}};
/// The job's status line with its cancel and save buttons.
inline const Slot kFreightStatus{{0, 1}, {348, -kMargin}, {760, 93}};
/// A row that fills from the right; nine buttons fit.
inline const Slot kTopButtons{{1, 1}, {-kMargin, -kMargin}, {764, kButton}};
inline const Slot kNotices{{0.5f, 1}, {0, -124}, {960, 84}};

// In the cab's view the left mirror stands where those two and the online bar usually are, so they go down
// the side, between the mirror and the steering buttons.
inline const Slot kCabMinimap{{0, 0}, {kMargin, 190}, {300, 300}};
inline const Slot kCabMoneyAndClock{{0, 0}, {348, 434}, {300, 56}};
inline const Slot kCabOnlineBar{{0, 0}, {372, 500}, {700, kButton}};

// Online, under the clock: the room's code, the chat and player list buttons, then the voice's three
// controls; the chat window opens below. The cab radio's panel keeps to the right, clear of the chat.
inline const Slot kOnlineBar{{0, 1}, {kMargin, -400}, {700, kButton}};
inline const Slot kChatWindow{{0, 1}, {kMargin, -486}, {640, 240}};
/// Its icon and three controls, with a margin round them.
inline const Slot kRadioPanel{{1, 1}, {-kMargin, -430}, {4 * kButton + 3 * kGap + 20, 96}};

// Down the sides.
inline const Slot kSuspensionPanel{{0, 0}, {kMargin, 350}, {380, 300}};
inline const Slot kSideButtons{{1, 1}, {-kMargin, -250}, {kButton, 162}};
inline const Slot kDrawer{{1, 1}, {-110, -124}, {560, 0}};

// Along the bottom, left to right.
inline const Slot kSteering{{0, 0}, {kMargin, kMargin}, {310, 310}};
inline const Slot kSignalButtons{{0, 0}, {372, kMargin}, {248, 162}};
inline const Slot kFuelGauge{{0, 0}, {372, 198}, {248, 48}};
inline const Slot kInstruments{{0.5f, 0}, {0, 14}, {600, 210}};
inline const Slot kPowerButtons{{1, 0}, {-458, kMargin}, {162, 162}};
/// The D-N-R selector, or the shift buttons of the manual gearbox.
inline const Slot kGearSelector{{1, 0}, {-338, kMargin}, {96, 330}};
inline const Slot kCruisePanel{{1, 0}, {-kMargin, 284}, {290, 70}};
inline const Slot kPedals{{1, 0}, {-kMargin, kMargin}, {290, 240}};

// On foot.
inline const Slot kJoystick{{0, 0}, {90, 90}, {260, 260}};
/// Getting in, jumping, running and crouching; or the photo camera's buttons.
inline const Slot kOnFootButtons{{1, 0}, {-kMargin, kMargin}, {420, 200}};
inline const Slot kWashButtons{{1, 0.5f}, {-kMargin, -60}, {110, 350}};

}  // namespace korvo::HudLayout
