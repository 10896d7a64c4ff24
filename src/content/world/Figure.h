// A jointed person, for the player on foot, other players and people by the road.
#pragma once

#include "platform/core/Color.h"

namespace korvo {

class Animator;
class Object;

struct FigureLook {
  enum class Head { ShortHair, LongHair, Cap, StrawHat, Nightcap };

  Color skin, hair, shirt, trousers, shoes, hat;
  Head head = Head::ShortHair;
  bool beard = false, longSleeves = false;
  float girth = 1;  ///< of the trunk
};

FigureLook DriverLook();
/// The same number always gives the same person.
FigureLook PedestrianLook(int number);
/// The people in the streets wear this many looks: a look's meshes, once made, are kept for the next
/// person who wears it, so more looks would only fill memory with people seen once.
constexpr int kPedestrianLooks = 32;
FigureLook AnyPedestrianLook();
FigureLook SantaLook();

struct FigureRig {
  /// Has the looping clips "idle" (which it starts on), "walk", "run", "attack" and "sit". Changing the
  /// parameter "Walk" goes between the first two, and "Vap" holds the right arm out as with a hose.
  Animator* animator = nullptr;
  Object *head = nullptr, *rightHand = nullptr;
};

/// It is 1.75 m tall, stands on the origin and faces +Z. In "sit" the origin is on the seat.
FigureRig BuildFigure(Object& root, const FigureLook& look);

}  // namespace korvo
