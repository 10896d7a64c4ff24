/*
 * Builds the player on foot for both the menu and the world: a body with a camera at eye height,
 * footstep sounds and the touch buttons. Buttons call CharacterControl directly, while the stick
 * and the look area reach it through MobileInput. The body and the controls are separate objects,
 * so a caller has to switch both when walking starts or ends.
 */
#include "content/scenes/Walker.h"

#include "content/screens/HudWidgets.h"
#include "content/screens/Widgets.h"
#include "content/sounds/Sounds.h"
#include "controls/FixedTouchField.h"
#include "controls/JoyStick.h"
#include "controls/MobileInput.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Character.h"
#include "platform/render/Camera.h"
#include "shell/Layers.h"
#include "shell/widgets/ScreenEffects.h"
#include "vehicle/onfoot/CharacterControl.h"
#include "vehicle/onfoot/Footsteps.h"

namespace korvo {

namespace {

void AddFootsteps(Object& walker) {
  Object& feet = walker.AddChild("Feet", -kUp * kWalkerHalfHeight);
  auto& steps = feet.Add<Footsteps>();
  steps.audioSource = feet.Add<AudioSource>();
  steps.stepDistance = 1.5f;
  // Four variants for each of the two surfaces: `true` fills the earth list, `false` the asphalt
  // one.
  for (int variant = 0; variant < 4; ++variant) {
    steps.somTerra.push_back(Sounds::Footstep(true, variant));
    steps.somAsfalto.push_back(Sounds::Footstep(false, variant));
  }
}

/// A button that stays lit between one press and the next.
void AddLatch(Object& row, const char* name, const char* icon, CharacterControl& walker,
              void (CharacterControl::*on)(), void (CharacterControl::*off)()) {
  TouchButton& button = HudButton(row, name, icon, 96);
  // `lit` belongs to the handler, which is why the lambda is mutable. It starts false, so the
  // first press calls `on` and the second `off`; the colour follows it and not the walker's own
  // state.
  button.onClick.Bind(walker, [&walker, &button, on, off, lit = false]() mutable {
    (walker.*((lit = !lit) ? on : off))();
    button.Background()->color = lit ? Style::kAccent : kWhite;
  });
}

void AddButtons(Object& canvas, CharacterControl& walker) {
  Object& row = HudLayout::kOnFootButtons.In(canvas, "OnFootButtons");
  row.Add<ui::Stack>(ui::Stack::Direction::Row, HudLayout::kGap).align = ui::Align::BottomRight;
  AddLatch(row, "crouch", "format-vertical-align-bottom", walker, &CharacterControl::Crouch,
           &CharacterControl::Stand);
  AddLatch(row, "run", "run", walker, &CharacterControl::Run, &CharacterControl::Walk);
  TouchButton& jump = HudButton(row, "jump", "format-vertical-align-top", 96);
  jump.onClick.Bind(walker, &CharacterControl::Jump);
}

}  // namespace

// Priorities in use are 0 for the menu's lens, 1 for the overhead and circling views and 2 for the
// walker, which therefore wins over them.
Camera& AddOtherCamera(Object& object, int priority) {
  auto& camera = object.Add<Camera>();
  camera.priority = priority;
  camera.cullingMask = ~MaskOf(Layers::kMap, Layers::kStudio);
  return camera;
}

MobileInput& BuildWalker(Object& canvas, JoyStick& stick, FixedTouchField& lookArea) {
  Object& object = Object::Create("Personagem");
  object.tag = "Personagem";
  object.layer = Layers::kWalker;
  // Switched off before its camera is added, or that camera would take the view at once.
  object.SetActive(false);
  // The origin is the middle of the body, so the height is twice the distance to the feet.
  object.Add<Character>().height = 2 * kWalkerHalfHeight;
  auto& walker = object.Add<CharacterControl>();
  walker.walkingSpeed = 3.5f;
  walker.runningSpeed = 7;
  walker.crouchSpeed = 1.8f;
  walker.jumpHeight = 1;
  walker.runAmplitude = 0.045f;  // what ordinary walking bobs by
  // 0.68 m above the origin, which makes the eyes 1.68 m above the ground.
  walker.playerCamera = AddOtherCamera(object.AddChild("Camera", {0, 0.68f, 0}), 2);
  AddFootsteps(object);
  AddButtons(canvas, walker);

  // On the parent, so hiding the canvas of buttons doesn't switch the input off with it.
  auto& input = canvas.Parent()->Add<MobileInput>();
  input.fps = walker;
  input.joyStick = stick;
  input.TouchField = lookArea;
  return input;
}

}  // namespace korvo
