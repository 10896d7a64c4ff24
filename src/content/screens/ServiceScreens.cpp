/*
 * Builds four screens, a tip banner, a tip card, a review card and a file browser, and registers
 * their builders with Presenters. Each builder returns the root of a new screen. The two cards do
 * not remove themselves: their buttons, timers and per-frame components call the `close` they were
 * given. The file browser's controls pass commands to a FileBrowser, and its rows are built anew
 * whenever that raises onListed.
 */
#include "content/screens/ServiceScreens.h"

#include <algorithm>

#include "content/art/Illustrations.h"
#include "content/screens/Widgets.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/services/FilePicker.h"
#include "platform/services/Presenters.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ScrollView.h"

namespace korvo {

using namespace Widgets;

namespace {

constexpr float kAdCardTime = 8;  ///< s, after which the card closes by itself
/// s of one frame that count towards it: the frame that loads a scene behind the card can take seconds, and
/// the card would then close the moment it is seen, just as the player reaches for its button.
constexpr float kLongestCountedFrame = 0.25f;

Words AnyTip() { return Random::Shared().Pick(SayAll("tip.")); }

// Uses the slider on its own object as the clock: the bar's value is the share of time gone, and 1
// means that time is up. `close` must be set before the bar is full, and it is called in each
// frame that finds the bar full and the mouse elsewhere.
class Countdown : public Component {
 public:
  std::function<void()> close;
  Ref<Object> card;

 protected:
  void OnFrame() override {
    auto& bar = *Get<ui::Slider>();
    // A loading frame of 3 s moves the bar by 0.25 / 8 = 0.03125 instead of 0.375, so filling it
    // takes at least 32 frames.
    bar.Set(bar.Value() + std::min(Time::RealDelta(), kLongestCountedFrame) / kAdCardTime);
    // Not under the mouse, which may be on its way to Close: the click would land on the screen behind.
    if (bar.Value() >= 1 && !UnderMouse()) close();
  }

 private:
  // Asks what is in front at the mouse instead of comparing rectangles, so a card covered by
  // something else does not count as being under it.
  bool UnderMouse() const {
    const Object* front = ui::HitTest(Input::MousePosition());
    return card && front && front->IsUnder(*card);
  }
};

Object& BuildBanner() {
  Object& screen = Screen("Banner", Style::kPanelOrder);
  Object& strip = Row(screen, 14, "Tip");
  strip.Get<ui::Stack>()->padding = {20, 20, 6, 6};
  Round(strip, Style::kGlass).pointerTarget = false;
  RectOf(strip).Place({0.5f, 1}, {0, -48}, {860, 76});
  Icon(strip, "lightbulb-outline", 36, Style::kAccent);
  // Tips differ in length while the strip keeps its size, so the text may shrink from 22 down to
  // 16.
  Stretchy(Paragraph(strip, AnyTip(), 22)).minFontSize = 16;
  return screen;
}

Object& BuildAdCard(const std::function<void()>& close) {
  Object& screen = Screen("AdCard", Style::kServiceOrder);
  DialogParts card = Dialog(screen, "Card", Say("service.tip"), 888);
  // Dialog returns its root switched off, and this screen has nothing else to show.
  card.root.SetActive(true);
  Illustration(card.body, "Picture", Illustrations::Landscape(Illustrations::Mood::Morning), {800, 450});
  Paragraph(card.body, AnyTip());
  auto& countdown = Size(ProgressBar(card.body, "Countdown"), -1, 20).Owner().Add<Countdown>();
  countdown.close = close;
  // The body, not the root: the root's backdrop covers the whole screen, and the mouse would then
  // count as on the card nearly everywhere.
  countdown.card = card.body;
  ui::Button& button = TextButton(card.body, "closeAd", Say("close"), Tone::Primary);
  button.onClick.Bind(screen, close);
  Shortcut(button, "Escape");
  return screen;
}

/// Closes a card that holds nothing up once the player presses anywhere else: the card sits in a corner
/// that the menu's other pages fill with their own controls, and it must not stay over them.
class GiveWay : public Component {
 public:
  std::function<void()> close;

 protected:
  // For touches only the frame in which one begins counts, so a finger that slides off the card
  // does not close it. Returning at the first hit keeps `close` to one call per frame.
  void OnFrame() override {
    if (Input::MouseDown() && Elsewhere(Input::MousePosition())) return close();
    for (const Touch& touch : Input::Touches())
      if (touch.phase == Touch::Phase::Began && Elsewhere(touch.position)) return close();
  }

 private:
  // A point with nothing under it counts as elsewhere too. The owner is the root of the review
  // screen, so its buttons and stars count as the card.
  bool Elsewhere(Vec2 point) const {
    const Object* front = ui::HitTest(point);
    return !front || !front->IsUnder(Owner());
  }
};

/// A card in the corner, which holds nothing up.
Object& BuildReview(const std::function<void()>& close) {
  Object& screen = Screen("Review", Style::kServiceOrder);
  // A bare Panel has no backdrop as a Dialog does, so the page behind can still be pressed.
  Object& card = Panel(screen, "Card", 24);
  Pin(card, {1, 1}, {-Style::kMargin, -160}, 448);
  Paragraph(card, Say("service.review")).bold = true;
  Object& stars = Row(card, 10);
  // The five stars share one handler: any of them closes the card, and the number goes only into
  // the button's name.
  for (int star = 1; star <= 5; ++star) {
    ui::Button& button = IconButton(stars, "star" + std::to_string(star), "star", 72, Style::kCard);
    button.Owner().Find("Icon")->Get<ui::Image>()->color = Style::kAccent;
    button.onClick.Bind(screen, close);
  }
  Size(TextButton(card, "closeReview", Say("service.review.later")), -1, 56).onClick.Bind(screen, close);
  // The timer needs a component to run on, so the screen gets a plain one.
  screen.Add<Component>().After(20, close);
  screen.Add<GiveWay>().close = close;
  return screen;
}

void ListFolder(FileBrowser& browser, Object& list) {
  for (Object* row : list.Children()) row->Destroy();
  // The scroll position of the previous folder means nothing in the new one.
  list.GetInParents<ui::ScrollView>()->SetProgress(0);
  if (browser.Entries().empty()) Note(list, Say("service.files.empty"));
  for (size_t index = 0; index < browser.Entries().size(); ++index) {
    const FileBrowser::Entry& entry = browser.Entries()[index];
    Object& row = Row(list, 18, "Entry");
    row.Get<ui::Stack>()->padding = {18, 18, 12, 12};
    ui::Image& background = Round(row, Style::kCard);
    Icon(row, entry.isFolder ? "folder" : "music-note", 36, entry.isFolder ? Style::kAccent : Style::kText);
    ui::Label& name = Stretchy(Readout(row, "Name", 27));
    // A file name may contain characters that look like markup, and it has to appear as it is.
    name.richText = false;
    name.text = entry.name;
    // The row keeps an index and not the entry, so it is valid only for the listing it was built
    // from.
    Clickable(row).onClick.Bind(list, [&browser, index] { browser.Press(index); });
    // The index is checked again because the event may come when the browser already holds a
    // shorter listing: row 11 of an old folder has no entry in a new one of 3.
    browser.onChoiceChanged.Bind(row, [&browser, &background, index] {
      bool chosen = index < browser.Entries().size() && browser.Entries()[index].chosen;
      background.color = chosen ? Style::kAccent.Shaded(0.6f) : Style::kCard;
    });
  }
}

Object& BuildFilePicker(FileBrowser& browser) {
  Object& screen = Screen("FilePicker", Style::kServiceOrder);
  DialogParts dialog = Dialog(screen, "Browser", Say("service.files"), 1200);
  dialog.root.SetActive(true);
  Object& address = Row(dialog.body);
  IconButton(address, "folderUp", "arrow-up").onClick.Bind(screen, [&browser] { browser.Up(); });
  ui::TextField& folder = Field(address, "folder", "/");
  folder.onSubmit.Bind(screen, [&browser](const std::string& path) { browser.Open(path); });
  Object& list = List(dialog.body, "Entries", false, 8);
  // List asks for spare room, but a dialog's body is only as high as its content and has none to
  // give. The fixed height gives the view its size and leaves the rest to scrolling, while -1
  // keeps the width stretchy.
  Size(*list.Parent()->Parent(), -1, 560);

  Object& answers = Row(dialog.body);
  ui::Button& cancel = Stretchy(TextButton(answers, "cancelFiles", Say("cancel")));
  ui::Button& confirm =
      Stretchy(TextButton(answers, "confirmFiles", Say("service.files.open"), Tone::Primary));
  cancel.onClick.Bind(screen, [&browser] { browser.Cancel(); });
  Shortcut(cancel, "Escape");
  confirm.onClick.Bind(screen, [&browser] { browser.Confirm(); });

  browser.onChoiceChanged.Bind(screen, [&] { confirm.interactable = !browser.Chosen().empty(); });
  // Brings the screen in line with a new listing, whether it came from the path field, the up
  // button or a pressed row. Confirm is switched off until onChoiceChanged reports a choice.
  browser.onListed.Bind(screen, [&] {
    folder.SetSilently(browser.Folder());
    confirm.interactable = false;
    Assemble([&] { ListFolder(browser, list); });
  });
  // Raised by hand once the handlers are bound, so the first listing is shown in the same way as
  // later ones.
  browser.onListed.Raise();
  return screen;
}

}  // namespace

void InstallServiceScreens() {
  // The builders are given by position. BuildAdCard and BuildReview have the same signature, so do
  // not count on the compiler to notice if they change places.
  Presenters::Current() = {BuildBanner, BuildAdCard, BuildReview, BuildFilePicker};
}

}  // namespace korvo
