/*
 * Drives ads, the file picker and notices, using the screens that the fixture installs. Loaded ads
 * and picked files arrive through callbacks, so the tests run frames or press labels and then look
 * at what the callbacks collected. Press finds a label by its visible text and needs an exact
 * match.
 */
#include <gmock/gmock.h>

#include "content/screens/ServiceScreens.h"
#include "platform/input/Input.h"
#include "platform/services/Ads.h"
#include "platform/services/FilePicker.h"
#include "platform/services/Notifications.h"
#include "platform/storage/Files.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/TextField.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { InstallServiceScreens(); }

  // Points at the label, presses and releases, each in a frame of its own; the last two events
  // reuse the place the first one gave. A missing label ends only this method, and the calling
  // test goes on.
  void Press(const std::string& text) {
    Frames(2);
    auto labels = ui::VisibleLabels();
    auto label = std::ranges::find(labels, text, &ui::Label::text);
    ASSERT_NE(label, labels.end()) << text;
    for (auto kind : {InputEvent::Kind::MouseMove, InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
      Input::Push({.kind = kind,
                   .position = kind == InputEvent::Kind::MouseMove ? (*label)->Get<ui::Rect>()->ScreenCenter()
                                                                   : Input::MousePosition()});
      Frames();
    }
    Frames();
  }
};

TEST_F(ServicesTest, AnAdPausesTheGameUntilItClosesAndASecondOneFails) {
  std::string heard;
  std::vector<FullScreenAd::Ptr> ads;
  for (int i = 0; i < 2; ++i) FullScreenAd::Load("unit", nullptr, [&](auto ad, auto&) { ads.push_back(ad); });
  Frames();
  for (const auto& ad : ads) {
    ad->onClosed.Add(nullptr, [&] { heard += "closed "; });
    ad->onFailedToShow.Add(nullptr, [&](auto&) { heard += "failed "; });
    ad->Show([&] { heard += "reward "; });
  }
  EXPECT_EQ(Time::Scale(), 0);
  Press("Fechar");
  // The second ad fails while the first is up, so its word comes before the reward, which waits
  // for the button.
  EXPECT_EQ(heard, "failed reward closed ");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(ads[0]->CanShow());
}

TEST_F(ServicesTest, AnAdCardStaysUpThroughALongFrameAndThenClosesByItself) {
  FullScreenAd::Ptr ad;
  FullScreenAd::Load("unit", nullptr, [&](auto loaded, auto&) { ad = loaded; });
  Frames();
  bool closed = false;
  ad->onClosed.Add(nullptr, [&] { closed = true; });
  ad->Show();
  // A scene loading behind the card: a few frames of seconds each, as on a slow machine.
  for (int i = 0; i < 3; ++i) engine->Frame(4);
  EXPECT_FALSE(closed);
  // Twelve seconds went by in three frames without closing the card; nine more must be enough,
  // with nothing pressed.
  EXPECT_TRUE(RunUntil([&] { return closed; }, 9));
}

TEST_F(ServicesTest, ThePickerListsSoundsAndReturnsTheChosenOnes) {
  // An upper-case extension, a name that looks like markup and a file that is no sound.
  for (const char* file : {"songs/b.MP3", "songs/<b>a.ogg", "songs/notes.txt"})
    Files::Write(profile.Path() + "/" + file, "x");
  std::vector<std::string> picked;
  FilePicker::Pick("audio/*", true, nullptr, [&](const auto& paths) { picked = paths; });
  Object::FindFirst<ui::TextField>()->onSubmit.Raise(profile.Path());
  for (const char* text : {"songs", "b.MP3", "<b>a.ogg"}) Press(text);
  EXPECT_EQ(std::ranges::count(ui::VisibleLabels(), "notes.txt", &ui::Label::text), 0);
  Press("Abrir");
  // The paths do not come in the order in which the files were pressed.
  EXPECT_THAT(picked,
              testing::ElementsAre(testing::EndsWith("/songs/<b>a.ogg"), testing::EndsWith("/songs/b.MP3")));
  EXPECT_FALSE(FilePicker::Busy());
}

TEST_F(ServicesTest, ANoticeWaitsForItsTimeAndIsReplacedByItsKey) {
  Notifications::Schedule("driver", {.at = DateTime::UtcNow().AddSeconds(5)});
  // Replaces the notice due at 5, so one is still waiting after 10; 10 + 41 = 51 then passes the
  // new time of 50.
  Notifications::Schedule("driver", {.at = DateTime::UtcNow().AddSeconds(50)});
  RunFor(10);
  EXPECT_EQ(Notifications::Waiting().size(), 1u);
  DateTime::Skip(41);
  Frames();
  EXPECT_TRUE(Notifications::Waiting().empty());
}

}  // namespace
}  // namespace korvo
