/*
 * Runs script lines against the engine: the first word of a line picks an action from a table, and
 * the action moves the game on by running frames. The tables fill as PlayCommand and PlayProbe
 * objects are constructed, which for those at namespace scope is before any line runs. Log lines
 * from any thread go into a buffer under a mutex, which is checked after each command and each
 * Frame, so an unexpected error surfaces as a PlayFailure on the thread that plays. Waits count
 * game time, not the machine's.
 */
#include "play/runner/Player.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "content/Game.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/storage/Store.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/ScrollView.h"

namespace korvo {
namespace {

struct Command {
  PlayCommand::Action action;
  PlayCommand::Needs needs;
};

// A static inside the function is built on first use, so PlayCommand objects in other source files
// can register whatever order their files are initialized in.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

std::map<std::string, std::function<double()>>& Probes() {
  static std::map<std::string, std::function<double()>> probes;
  return probes;
}

}  // namespace

std::string Obstacle(ui::PointerArea& control) {
  if (!control.Usable()) return "is disabled";
  ui::Rect& rect = *control.Get<ui::Rect>();
  Object* hit = ui::HitTest(rect.ScreenCenter());
  if (hit && hit->IsUnder(control.Owner())) return {};
  // Asking has a side effect: a control out of sight in a scroll view is brought into view, so
  // that a later try, as Reach makes after each frame, can succeed.
  if (auto* view = control.Owner().Parent()->GetInParents<ui::ScrollView>()) view->Reveal(rect);
  return hit ? "is covered by " + hit->name : "cannot be hit";
}

struct Player::Lines {
  std::mutex mutex;  ///< workers log too
  std::deque<std::string> all;
  std::vector<std::string> errors;
};

Player::Player(EngineOptions options) : engine(std::move(options)), logged(std::make_unique<Lines>()) {
  Log::Observe([lines = logged.get()](Log::Level level, const std::string& line) {
    std::lock_guard lock(lines->mutex);
    lines->all.push_back(line);
    if (level == Log::Level::Error) lines->errors.push_back(line);
  });
}

// The observer holds a bare pointer to the lines, so it must be withdrawn before the members are
// destroyed.
Player::~Player() { Log::Observe({}); }

void Player::Run(const std::string& line) {
  auto [name, arguments] = SplitWord(line);
  auto command = Commands().find(name);
  if (command == Commands().end()) throw PlayFailure("there is no command \"" + name + "\"");
  // `started` is set before the game is installed, so a start that throws is not tried again. A
  // command that needs nothing leaves it untouched.
  if (command->second.needs == PlayCommand::Needs::Game && !std::exchange(started, true)) {
    InstallGame();
    StartGame();
  }
  command->second.action(*this, arguments);
  CheckErrors();
}

void Player::CheckErrors() {
  std::lock_guard lock(logged->mutex);
  // The list is emptied before it is judged, so an error is reported at most once.
  for (const std::string& error : std::exchange(logged->errors, {}))
    if (std::ranges::none_of(allowedErrors,
                             [&](const std::string& allowed) { return Text::Contains(error, allowed); }))
      throw PlayFailure("an error was logged: " + error);
}

bool Player::TakeLog(const std::string& text) {
  std::lock_guard lock(logged->mutex);
  auto found =
      std::ranges::find_if(logged->all, [&](const std::string& line) { return Text::Contains(line, text); });
  if (found == logged->all.end()) return false;
  // Drops the found line too: after a, b, c, taking "b" leaves only c, and taking "b" again needs
  // a new line.
  logged->all.erase(logged->all.begin(), found + 1);
  return true;
}

namespace {
double MachineSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void Player::SetPaced(bool on) {
  pacedFrom.reset();
  if (on) pacedFrom = MachineSeconds() - Time::RealNow();
}

void Player::Frame() {
  if (hurry)
    engine.Skim();
  else
    engine.Frame();
  if (pacedFrom) {
    // With the machine at 1000 s and the game at 10 s when pacing began, pacedFrom is 990. At game
    // time 10.5 and machine time 1000.2 the game is 0.3 s ahead and sleeps that long. A game that
    // is behind does not sleep until it has caught up.
    double ahead = Time::RealNow() + *pacedFrom - MachineSeconds();
    if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
  }
  if (afterFrame) afterFrame();
  CheckErrors();
}

void Player::DrawnFrame() {
  if (hurry)
    engine.Frame(Time::kStep);
  else
    engine.Frame();
}

void Player::Wait(double seconds) {
  // The microsecond keeps rounding in the summed frame times from costing one frame more.
  for (double end = Time::RealNow() + seconds - 1e-6; Time::RealNow() < end;) Frame();
}

void Player::Await(const std::function<bool()>& condition, const std::string& complaint, double seconds) {
  // The condition is tested before the first frame and before the deadline, so one that already
  // holds costs no frame.
  for (double end = Time::RealNow() + seconds; !condition(); Frame())
    if (Time::RealNow() > end) throw PlayFailure(complaint);
}

ui::PointerArea& Player::Reach(const std::string& target) {
  // Like a person, it waits for a control that is still growing or sliding in to come to rest.
  std::optional<Vec2> lastCenter;
  for (double end = Time::RealNow() + kPatience;; Frame()) {
    std::string complaint;
    for (ui::PointerArea* control : ControlsNamed(target)) {
      std::string obstacle = Obstacle(*control);
      if (!obstacle.empty()) {
        if (complaint.empty()) complaint = obstacle;
        continue;
      }
      Vec2 center = control->Get<ui::Rect>()->ScreenCenter();
      // It takes two looks with a frame between them: a centre that moved 3 units is looked at
      // again, one that moved 0.2 counts as at rest.
      if (lastCenter && Length(center - *lastCenter) < 0.5f) return *control;
      lastCenter = center;
      complaint = "never came to rest";
      break;
    }
    if (Time::RealNow() > end)
      throw PlayFailure("the control " + (complaint.empty() ? "is not there" : complaint));
  }
}

void Player::Click(Vec2 screenPoint) {
  // Each event gets a frame of its own, so the game sees the pointer arrive before the press, and
  // the press before the release.
  for (auto kind : {InputEvent::Kind::MouseMove, InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
    Input::Push({.kind = kind, .position = screenPoint});
    Frame();
  }
}

PlayCommand::PlayCommand(const std::string& name, Action action, Needs needs) {
  if (!Commands().try_emplace(name, Command{std::move(action), needs}).second)
    throw std::logic_error("two commands are named " + name);
}

PlayProbe::PlayProbe(const std::string& name, const std::function<double()>& read) {
  // Kept with the "@", so that Read can look a key up just as the script writes it.
  if (!Probes().try_emplace("@" + name, read).second) throw std::logic_error("two probes are named " + name);
}

std::string PlayProbe::Read(const std::string& key) {
  if (!key.starts_with('@')) return Store::Describe(key).value_or("(absent)");
  if (!Probes().contains(key)) throw PlayFailure("there is no probe " + key);
  return fmt::format("{:.9g}", Probes().at(key)());
}

std::pair<std::string, std::string> SplitWord(const std::string& text) {
  // Without a blank, find gives npos and min turns it into the length, so the rest is empty.
  size_t blank = std::min(text.find(' '), text.size());
  return {text.substr(0, blank), Text::Trim(text.substr(blank))};
}

double NumberIn(const std::string& text) {
  if (auto number = Text::ParseNumber(text)) return *number;
  throw PlayFailure("\"" + text + "\" is not a number");
}

std::vector<ui::PointerArea*> ControlsNamed(const std::string& target) {
  std::vector<ui::PointerArea*> visible = ui::VisibleControls(), found;
  if (target.starts_with('#')) {
    std::ranges::copy_if(visible, std::back_inserter(found), [&](auto* control) {
      const Object& object = control->Owner();
      return target == "#" + object.name ||
             (object.Parent() && target == "#" + object.Parent()->name + "/" + object.name);
    });
    return found;
  }
  std::vector<ui::PointerArea*> partial;
  for (ui::Label* label : ui::VisibleLabels()) {
    std::string text = label->PlainText();
    auto* control = label->Owner().GetInParents<ui::PointerArea>();
    // A label outside any control yields null, which is never among the visible ones. Scroll views
    // are passed over, or text lying loose in a list would stand for the whole list.
    if (Text::Contains(text, target) && std::ranges::count(visible, control) &&
        !dynamic_cast<ui::ScrollView*>(control))
      (text == target ? found : partial).push_back(control);
  }
  found.insert(found.end(), partial.begin(), partial.end());
  return found;
}

std::string VisibleTexts() {
  std::string listing;
  for (ui::Label* label : ui::VisibleLabels())
    listing += Text::Replace(label->PlainText(), "\n", " / ") + "\n";
  for (ui::PointerArea* control : ui::VisibleControls())
    listing += "#" + control->Owner().name + (control->Usable() ? "\n" : " (disabled)\n");
  return listing;
}

}  // namespace korvo
