// Looking at the window, and working it with mouse and keyboard.
#include <cstdlib>

#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Label.h"
#include "play/runner/Player.h"

namespace korvo {
namespace {

using Kind = InputEvent::Kind;

// Plain text matches any visible label, even one that belongs to no control, where ControlsNamed
// would find nothing to click.
bool Visible(const std::string& target) {
  if (target.starts_with('#')) return !ControlsNamed(target).empty();
  return std::ranges::any_of(ui::VisibleLabels(),
                             [&](ui::Label* label) { return Text::Contains(label->PlainText(), target); });
}

Vec2 CenterOf(Player& player, const std::string& target) {
  return player.Reach(target).Get<ui::Rect>()->ScreenCenter();
}

void Send(Player& player, InputEvent event) {
  Input::Push(std::move(event));
  player.Frame();
}

// Leaves the button down; the frame for the move comes first, so that the press lands where the
// pointer already is.
void Hold(Player& player, Vec2 point) {
  Send(player, {.kind = Kind::MouseMove, .position = point});
  Send(player, {.kind = Kind::MouseDown, .position = point});
}

// Lets go wherever the pointer was last sent, which after `drag` is the end of the way.
void Release(Player& player) { Send(player, {.kind = Kind::MouseUp, .position = Input::MousePosition()}); }

PlayCommand see("see", [](Player& player, const std::string& target) {
  player.Await([&] { return Visible(target); }, "it never appeared");
});

PlayCommand gone("gone", [](Player& player, const std::string& target) {
  player.Await([&] { return !Visible(target); }, "it never went");
});

// Judges the present moment only, while `gone` gives the target time to leave.
PlayCommand hidden("hidden", [](Player&, const std::string& target) {
  if (Visible(target)) throw PlayFailure("it is visible");
});

PlayCommand disabled("disabled", [](Player& player, const std::string& target) {
  player.Await([&] { return Visible(target); }, "it never appeared");
  if (std::ranges::any_of(ControlsNamed(target), &ui::PointerArea::Usable))
    throw PlayFailure("it can be used");
});

PlayCommand covered("covered", [](Player& player, const std::string& target) {
  player.Await([&] { return Visible(target); }, "it never appeared");
  // Each match must be covered. Obstacle names a disabled control as such before it looks for a
  // cover, so that one fails here.
  for (ui::PointerArea* control : ControlsNamed(target))
    if (Obstacle(*control).find("covered") == std::string::npos) throw PlayFailure("nothing covers it");
});

PlayCommand click("click",
                  [](Player& player, const std::string& target) { player.Click(CenterOf(player, target)); });

PlayCommand hold("hold",
                 [](Player& player, const std::string& target) { Hold(player, CenterOf(player, target)); });

PlayCommand release("release", [](Player& player, const std::string&) { Release(player); });

PlayCommand drag("drag", [](Player& player, const std::string& arguments) {
  constexpr int kMoves = 8;
  auto [target, offset] = SplitWord(arguments);
  auto [right, up] = SplitWord(offset);
  Vec2 from = CenterOf(player, target), way(NumberIn(right), NumberIn(up));
  Hold(player, from);
  // `drag #a 80 -40` moves by (10, -5) in each of eight frames, so the game sees a movement and
  // not a jump. The 1.f keeps move / kMoves from being a whole-number division, which would give 0
  // until the last move.
  for (int move = 1; move <= kMoves; ++move)
    Send(player, {.kind = Kind::MouseMove, .position = from + way * (1.f * move / kMoves)});
  Release(player);
});

PlayCommand slide("slide", [](Player& player, const std::string& arguments) {
  auto [target, share] = SplitWord(arguments);
  const ui::Rect& rect = *player.Reach(target).Get<ui::Rect>();
  // The share applies along the longer side, and the shorter one is set to its middle. The clamp
  // keeps 0 and 1 just inside the edges, where the click still hits the control.
  Vec2 within(Clamp(static_cast<float>(NumberIn(share)), 0.01f, 0.99f));
  (rect.Size().x > rect.Size().y ? within.y : within.x) = 0.5f;
  // From the share to an offset from the pivot: a rect of 200 by 20 with its pivot at the middle
  // and a share of 0.25 gives (-50, 0), which ToScreen then places.
  player.Click(rect.ToScreen((within - rect.pivot) * rect.Size()));
});

PlayCommand type("type", [](Player& player, const std::string& text) {
  Send(player, {.kind = Kind::Text, .text = text});
});

/// `copy #PATH`: the player copies what a label there reads, as someone reading a code off the screen would.
PlayCommand copy("copy", [](Player& player, const std::string& target) {
  ui::Label* label = nullptr;
  player.Await(
      [&] {
        Object* found = Object::FindByName(target.starts_with('#') ? target.substr(1) : target);
        label = found ? found->Get<ui::Label>() : nullptr;
        return label && !label->text.empty();
      },
      "there is no such label");
  // Takes the label's raw text, whereas `reads` compares PlainText. The wait ended on a label with
  // some text, so the pointer is not null here.
  Input::SetClipboard(label->text);
});

/// `reads #NAME TEXT`: waits until the label of that name reads TEXT, tags stripped.
PlayCommand reads("reads", [](Player& player, const std::string& arguments) {
  auto [target, text] = SplitWord(arguments);
  // Holds the last reading. Await's complaint is fixed when it is called, so it stays empty and
  // the catch below words the failure from this instead.
  std::string now = "(no such label)";
  try {
    player.Await(
        [&] {
          Object* found = Object::FindByName(target.starts_with('#') ? target.substr(1) : target);
          const ui::Label* label = found && found->Active() ? found->Get<ui::Label>() : nullptr;
          if (label) now = label->PlainText();
          // The whole text must be equal, unlike `see`, which is content with a part of it.
          return label && now == text;
        },
        "");
  } catch (const PlayFailure&) {
    throw PlayFailure("it reads " + now);
  }
});

PlayCommand key("key", [](Player& player, const std::string& arguments) {
  auto [name, way] = SplitWord(arguments);
  if (!std::ranges::count(Input::KeyNames(), name)) throw PlayFailure("there is no key " + name);
  // `key Escape` presses and releases in two frames; `key Escape down` leaves the key held until
  // `key Escape up`.
  if (way != "up") Send(player, {.kind = Kind::KeyDown, .text = name});
  if (way != "down") Send(player, {.kind = Kind::KeyUp, .text = name});
});

PlayCommand texts("texts", [](Player&, const std::string&) { fmt::print("{}", VisibleTexts()); });

PlayCommand fits("fits", [](Player& player, const std::string&) {
  player.Frame();
  for (ui::Label* label : ui::VisibleLabels())
    if (ui::IsClipped(*label)) throw PlayFailure("this does not fit its label: " + label->PlainText());
});

PlayCommand shot("shot", [](Player& player, const std::string& file) {
  // The same frames pass without a window, so that a script runs alike either way.
  player.DrawnFrame();
  player.DrawnFrame();
  auto picture = Graphics::Capture();
  const char* folder = std::getenv("KORVO_SHOTS");
  // A relative name goes under KORVO_SHOTS when that is set; a name starting with "/" is used as
  // it stands.
  std::string path = folder && !file.starts_with('/') ? std::string(folder) + "/" + file : file;
  // Without a picture nothing is written and the command still succeeds.
  if (picture && !Files::Write(path, picture->EncodePng())) throw PlayFailure("cannot write " + path);
});

}  // namespace
}  // namespace korvo
