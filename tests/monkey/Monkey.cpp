/*
 * Plays the game with random input until the time is up or the game quits. Play repeats Act, which
 * rolls for one kind of act, performs it through the player or through input events, lets some
 * time pass and records which scenes are loaded. Acts are noted in the journal before their input
 * is sent, so the last line tells what was going on if the game stops there. Every roll comes from
 * one seeded generator, so adding or removing a roll shifts all that follow.
 */
#include "monkey/Monkey.h"

#include <algorithm>
#include <cstring>

#include <fmt/ranges.h>

#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Rect.h"

namespace korvo {
namespace {

using Kind = InputEvent::Kind;

/// What a driver's hands are on most: pedals, wheel, gears, lamps, horn, camera and the menus.
const std::vector<std::string> kDrivingKeys{
    "W",      "A",         "S",   "D",     "UpArrow",  "DownArrow", "LeftArrow", "RightArrow",
    "Space",  "LeftShift", "E",   "Q",     "LeftCtrl", "H",         "L",         "K",
    "C",      "V",         "T",   "R",     "F",        "G",         "B",         "M",
    "N",      "P",         "Tab", "Enter", "Escape",   "Backspace", "Digit1",    "Digit2",
    "Digit3", "F1",        "F2",  "F3"};

/// Text that fields meet from careless or hostile hands.
const std::vector<std::string> kTexts{"Tester",
                                      "0",
                                      "-1",
                                      "99999999999999999999",
                                      "1e309",
                                      "NaN",
                                      "São Paulo – açúcar",
                                      "🚚🚛🛻",
                                      "'; DROP TABLE settings; --",
                                      "%s%s%n{}{0}",
                                      "../../../../etc/passwd",
                                      "http://127.0.0.1:1/x.png",
                                      std::string(300, 'x'),
                                      " ",
                                      "\t\n",
                                      "ABCD-1234"};

}  // namespace

// The lines form a ring: actions counts every note ever made, and its remainder by kLines picks
// the slot, so the newest note overwrites the oldest.
void MonkeyJournal::Note(const std::string& line) {
  char* slot = lines[actions++ % kLines];
  std::strncpy(slot, line.c_str(), kLineLength - 1);
  // strncpy writes no terminator when the text fills the space it is given, so the last byte is
  // set by hand. Longer lines are cut.
  slot[kLineLength - 1] = '\0';
}

// Keeps each scene once, in the order first seen. Once kScenes names are stored, further ones are
// ignored.
void MonkeyJournal::Saw(const std::string& scene) {
  for (int i = 0; i < sceneCount; ++i)
    if (scene == scenes[i]) return;
  if (sceneCount == kScenes) return;
  std::strncpy(scenes[sceneCount], scene.c_str(), kSceneName - 1);
  scenes[sceneCount++][kSceneName - 1] = '\0';
}

std::string MonkeyJournal::Last(int count) const {
  std::string text;
  uint64_t shown = std::min(count, kLines);
  // With 12 notes made and 5 asked for, this runs from 7 to 11 and prints them as 8 to 12. The
  // comparison keeps the unsigned subtraction from wrapping when fewer notes exist than were asked
  // for.
  for (uint64_t number = actions > shown ? actions - shown : 0; number < actions; ++number)
    text += fmt::format("  {:>8} {}\n", number + 1, lines[number % kLines]);
  return text;
}

std::string MonkeyJournal::ScenesSeen() const {
  std::string text;
  for (int i = 0; i < sceneCount; ++i) text += (i ? ", " : "") + std::string(scenes[i]);
  return text;
}

Monkey::Monkey(Player& player, uint64_t seed, MonkeyJournal& journal)
    : player(player), random(seed), journal(journal) {}

// The time is checked only between acts, so the last act runs to its end and play can last longer
// than asked.
void Monkey::Play(double seconds) {
  startedAt = Time::RealNow();
  // The first frames start the game.
  player.Run("wait 0.1");
  while (Time::RealNow() - startedAt < seconds && !Engine::Quitting()) Act();
  if (Engine::Quitting()) Note("the game quit");
}

void Monkey::Escape() {
  Note("key Escape");
  Press("Escape");
  Release("Escape");
}

void Monkey::Act() {
  // Out of a hundred rolls, how many go to each kind of act.
  static constexpr struct {
    // The shares add up to 100, the range of the roll. If they added up to less, the highest rolls
    // would do nothing.
    int share;
    void (Monkey::*act)();
  } kActs[] = {{46, &Monkey::ClickControl}, {6, &Monkey::ClickAnywhere}, {4, &Monkey::Drag},
               {14, &Monkey::TapKey},       {12, &Monkey::HoldKeys},     {6, &Monkey::Type},
               {3, &Monkey::Wheel},         {5, &Monkey::Escape},        {4, &Monkey::Linger}};
  int roll = Below(100);
  for (const auto& [share, act] : kActs) {
    // Takes shares off the roll until it drops below zero. A roll of 50 leaves 4 after
    // ClickControl's 46, then -2 after the next 6, so ClickAnywhere is chosen.
    if ((roll -= share) >= 0) continue;
    (this->*act)();
    break;
  }
  Advance(Uniform(0.02, 1.5));
  NoteScenes();
}

void Monkey::ClickControl() {
  std::vector<ui::PointerArea*> controls = ui::VisibleControls();
  std::erase_if(controls, [](ui::PointerArea* control) { return !control->Usable(); });
  // Below needs at least one value to choose from, so an empty list has to be handled before the
  // pick.
  if (controls.empty()) return ClickAnywhere();
  ui::PointerArea& control = *controls[Below(static_cast<int>(controls.size()))];
  const ui::Rect& rect = *control.Get<ui::Rect>();
  // Somewhere on it, not always its centre, as a hurried finger would.
  Vec2 within(static_cast<float>(Uniform(0.2, 0.8)), static_cast<float>(Uniform(0.2, 0.8)));
  // Turns a fraction of the control into an offset from its pivot. With a pivot of 0.5,0.5 and a
  // size of 200 by 100, the fraction 0.8,0.2 becomes 60,-30.
  Vec2 point = rect.ToScreen((within - rect.pivot) * rect.Size());
  Note(fmt::format("click #{} at {:.0f},{:.0f}", control.Owner().name, point.x, point.y));
  player.Click(point);
}

void Monkey::ClickAnywhere() {
  Vec2 point = AnyPoint();
  Note(fmt::format("click at {:.0f},{:.0f}", point.x, point.y));
  player.Click(point);
}

void Monkey::Drag() {
  Vec2 from = AnyPoint(), to = AnyPoint();
  Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
  Input::Push({.kind = Kind::MouseMove, .position = from});
  Input::Push({.kind = Kind::MouseDown, .position = from});
  player.Frame();
  constexpr int kMoves = 6;
  for (int move = 1; move <= kMoves; ++move) {
    // The factor 1.f makes this a float division; in integers every step but the last would be 0.
    // Each step gets its own frame, and the sixth lands on the end point before the button is let
    // go.
    Input::Push({.kind = Kind::MouseMove, .position = from + (to - from) * (1.f * move / kMoves)});
    player.Frame();
  }
  Input::Push({.kind = Kind::MouseUp, .position = to});
  player.Frame();
}

void Monkey::TapKey() {
  // Two times in three a driving key, otherwise any key that Input knows.
  const std::vector<std::string>& names = Below(3) ? kDrivingKeys : Input::KeyNames();
  const std::string& key = names[Below(static_cast<int>(names.size()))];
  Note("key " + key);
  Press(key);
  Release(key);
}

void Monkey::HoldKeys() {
  // Mostly a pedal with perhaps the wheel, the way one drives.
  std::vector<std::string> held{Below(4) ? "W" : "S"};
  // W is held three times in four, otherwise S. Half the time a steering key joins it, and one
  // time in six a random driving key, which may repeat one already held.
  if (Below(2)) held.emplace_back(Below(2) ? "A" : "D");
  if (!Below(6)) held.push_back(kDrivingKeys[Below(static_cast<int>(kDrivingKeys.size()))]);
  double seconds = Uniform(0.3, 8);
  Note(fmt::format("hold {} for {:.1f} s", fmt::join(held, "+"), seconds));
  for (const std::string& key : held) Press(key);
  Advance(seconds);
  for (const std::string& key : held) Release(key);
}

void Monkey::Type() {
  const std::string& text = kTexts[Below(static_cast<int>(kTexts.size()))];
  // Only the first 40 bytes go into the journal, since one of the texts is 300 long.
  Note("type " + text.substr(0, 40));
  Input::Push({.kind = Kind::Text, .text = text});
  player.Frame();
  if (!Below(3)) {
    Note("key Enter");
    Press("Enter");
    Release("Enter");
  }
}

void Monkey::Wheel() {
  Vec2 point = AnyPoint();
  float notches = static_cast<float>(Uniform(-5, 5));
  Note(fmt::format("wheel {:.1f} at {:.0f},{:.0f}", notches, point.x, point.y));
  // The pointer moves first, so that the wheel event arrives with the pointer at the noted place.
  Input::Push({.kind = Kind::MouseMove, .position = point});
  Input::Push({.kind = Kind::Wheel, .position = Vec2(0, notches)});
  player.Frame();
}

void Monkey::Linger() {
  double seconds = Uniform(3, 40);
  Note(fmt::format("wait {:.1f} s", seconds));
  Advance(seconds);
}

void Monkey::Press(const std::string& key) {
  Input::Push({.kind = Kind::KeyDown, .text = key});
  player.Frame();
}

void Monkey::Release(const std::string& key) {
  Input::Push({.kind = Kind::KeyUp, .text = key});
  player.Frame();
}

void Monkey::Advance(double seconds) {
  // Stops early when the game quits, so a long wait does not hold up the end of Play.
  for (double end = Time::RealNow() + seconds; Time::RealNow() < end && !Engine::Quitting();) player.Frame();
}

void Monkey::Note(const std::string& line) {
  journal.Note(fmt::format("{:9.2f} s  {}", Time::RealNow(), line));
}

// Looks only once after each act, so a scene that came and went within one act is not recorded.
void Monkey::NoteScenes() {
  for (const char* name : {"Splash", "Menu", "Loading", "Game"})
    if (Scenes::IsLoaded(name)) journal.Saw(name);
  for (int zone = 0; zone < 16; ++zone)
    if (std::string name = "Zona_" + std::to_string(zone); Scenes::IsLoaded(name)) journal.Saw(name);
}

double Monkey::Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(random); }

// The distribution includes both ends, hence count - 1: Below(3) gives 0, 1 or 2. The count must
// be at least 1.
int Monkey::Below(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

Vec2 Monkey::AnyPoint() {
  Vec2 size = Graphics::ScreenSize();
  return {static_cast<float>(Uniform(0, size.x)), static_cast<float>(Uniform(0, size.y))};
}

}  // namespace korvo
