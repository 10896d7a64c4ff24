/*
 * Builds small screens on a 1280 by 720 canvas and drives them with simulated mouse, fingers and
 * keys, then reads back sizes, click counts, focus or the drawn overlay. The fixture's helpers
 * place parts in pixels and feed button clicks into one shared counter, so a test can show that an
 * input had no effect by the count staying put. Coordinates in the tests are chosen against those
 * placements, so moving a part means working out its pointer positions again.
 */
#include "platform/render/Overlay.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Font.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextField.h"
#include "support/Hands.h"

namespace korvo::ui {
namespace {

/// One unit is one pixel, from the bottom left.
class ScreenTest : public HandsTest {
 protected:
  // A T that is not itself a Graphic gets an Image first, so a bare Button or Group also has
  // something drawn over its area.
  template <class T>
  T& Put(Vec2 position, Vec2 size, Object* parent = nullptr) {
    Object& object = AddRect(parent ? *parent : canvas.Owner(), "Part").Place({0, 0}, position, size).Owner();
    if (!std::is_base_of_v<Graphic, T>) object.Add<Image>();
    return object.Add<T>();
  }
  Button& Counted(Vec2 position, Object* parent = nullptr) {
    Button& button = Put<Button>(position, {100, 50}, parent);
    button.onClick.Add(&button, [this] { ++clicks; });
    return button;
  }
  /// 200 high at (100, 100), with ten buttons of 50.
  ScrollView& List() {
    // Ten rows of 50 make 500 of content in a view of 200, which leaves 300 to scroll.
    auto& list = Put<ScrollView>({100, 100}, {100, 200});
    list.Owner().Add<Mask>();
    list.content = AddRect(list.Owner(), "Content").Place({0, 1}, {}, {100, 0});
    Object& content = list.content->Owner();
    content.Add<Stack>(Stack::Direction::Column).controlHeight = false;
    content.Get<Stack>()->expandWidth = true;
    content.Add<FitContent>();
    for (int i = 0; i < 10; ++i) Counted({}, &content);
    return list;
  }
  static Overlay Drawn() {
    Overlay overlay;
    Overlay::source(overlay, 1);
    return overlay;
  }

  Canvas& canvas = Make<Canvas>([](Canvas& made) { made.referenceSize = {1280, 720}; });
  int clicks = 0;
};

TEST_F(ScreenTest, ARowGivesMinimumThenPreferredThenFlexibleRoom) {
  auto& row = Put<Image>({}, {0, 50}).Owner().Add<Stack>(Stack::Direction::Row, 10);
  row.padding = Padding::All(5);
  auto &first = Put<LayoutHints>({}, {}, &row.Owner()), &second = Put<LayoutHints>({}, {}, &row.Owner());
  first.min.x = 100;
  first.preferred.x = second.preferred.x = 200;
  second.flexible.x = 1;
  // Padding and spacing take 20. At 60 the first still gets its minimum of 100. At 270 the 150
  // left after that minimum is half of the 300 still wanted, so each gets half its wish: 150 and
  // 100. At 620 both reach 200 and the spare 200 goes to the flexible second.
  for (auto [width, firstWidth, secondWidth] : {std::tuple(60, 100, 0), {270, 150, 100}, {620, 200, 400}}) {
    row.Get<Rect>()->size.x = width;
    Frames();
    EXPECT_FLOAT_EQ(first.Get<Rect>()->Size().x, firstWidth);
    EXPECT_FLOAT_EQ(second.Get<Rect>()->Size().x, secondWidth);
    EXPECT_FLOAT_EQ(CenterOf(second).x, 15 + firstWidth + secondWidth / 2.f);
  }
}

TEST_F(ScreenTest, WrappedTextAndGridsGetTheHeightTheirWidthNeeds) {
  Object& card = Put<FitContent>({}, {130, 0}).Owner();
  card.Add<Stack>(Stack::Direction::Column).expandWidth = true;
  auto& label = Put<Label>({}, {}, &card);
  label.text = "carga carga carga";
  auto& grid = Put<Grid>({}, {}, &card);
  grid.cellSize = {60, 20};
  grid.spacing = {10, 10};
  for (int i = 0; i < 3; ++i) Put<Image>({}, {}, &grid.Owner());
  // At 130 wide each word takes a line of its own. Two cells of 60 and a gap of 10 just fill a
  // row, so three cells need two rows: 20 + 10 + 20 = 50.
  EXPECT_FLOAT_EQ(card.Get<Rect>()->Size().y, 3 * label.PreferredSize().y + 50);
}

TEST_F(ScreenTest, AClickNeedsPressAndReleaseOnAnExposedUsableButton) {
  Button& button = Counted({100, 100});
  Click(button);
  EXPECT_EQ(clicks, 1);
  Mouse(Kind::MouseDown, CenterOf(button));
  // Released away from the button, so this press must not count.
  Mouse(Kind::MouseUp, {600, 600});
  auto& cover = Put<Group>({}, {400, 400});
  Click(button);
  // The cover now lets the pointer through, which leaves the group on the canvas as the only thing
  // to stop the next click.
  cover.blocksPointer = false;
  auto& group = canvas.Owner().Add<Group>();
  group.interactable = false;
  Click(button);
  EXPECT_EQ(clicks, 1);
  group.interactable = true;
  Click(button);
  Tap("Enter");
  EXPECT_EQ(clicks, 2) << "a click must not arm the button for the keyboard";
}

TEST_F(ScreenTest, FingersHoldSeparateControlsAndAHiddenOneIsStillReleased) {
  Button& pedal = Counted({100, 100});
  auto& slider = Put<Slider>({400, 100}, {200, 40});
  Finger(1, Kind::TouchDown, CenterOf(pedal));
  Finger(2, Kind::TouchDown, {410, 120});
  // The finger has left the slider upwards but still drives it: 550 is 150 along its 200, or 0.75.
  Finger(2, Kind::TouchMove, {550, 400});
  Finger(2, Kind::TouchUp, {550, 400});
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  EXPECT_TRUE(pedal.Pressed());
  // Hidden while held: the release must still reach the pedal, or it would stay pressed for good,
  // but it is not a click.
  pedal.Owner().SetActive(false);
  Finger(1, Kind::TouchUp, CenterOf(pedal));
  EXPECT_FALSE(pedal.Pressed());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScreenTest, AListScrollsByWheelAndByDraggingAButtonAndHidesWhatIsOutside) {
  ScrollView& list = List();
  // The fifth row lies at 50 to 100, just below the view, so only the mask keeps this click from
  // it.
  Click({150, 80});
  Mouse(Kind::MouseDown, {150, 120});
  // The drag starts on a button, yet it moves the list by 150 of its 300 and cancels the click.
  Mouse(Kind::MouseMove, {150, 270});
  RunFor(1);
  Mouse(Kind::MouseUp, {150, 270});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list.Progress(), 0.5f, 0.01f);
  Do({.kind = Kind::Wheel, .position = {0, -9}});
  // Scrolled to the end, the last row rests on the view's lower edge at 100, so its centre is at
  // 125.
  EXPECT_NEAR(CenterOf(*list.content->Owner().Child(9).Get<Button>()).y, 125, 0.01f);

  list.elastic = true;
  Mouse(Kind::MouseDown, {150, 120});
  // Already at the end, an elastic list gives way past 300 while held and springs back once
  // released.
  Mouse(Kind::MouseMove, {150, 200});
  EXPECT_GT(list.content->position.y, 320);
  Mouse(Kind::MouseUp, {150, 200});
  RunFor(1);
  EXPECT_NEAR(list.content->position.y, 300, 0.01f);
}

TEST_F(ScreenTest, ArrowsReachScrolledRowsButNotCoveredOrOptedOutControls) {
  ScrollView& list = List();
  Counted({400, 100});
  // Covers the lone button completely, so the right arrow must not move the focus to it.
  Put<Image>({350, 0}, {200, 700});
  for (int i = 0; i < 10; ++i) Tap("DownArrow");
  Tap("RightArrow");
  EXPECT_EQ(Focus::Current(), list.content->Owner().Child(9).Get<Button>());
  EXPECT_FLOAT_EQ(list.Progress(), 1);
  Tap("Enter");
  EXPECT_EQ(clicks, 1);

  // With the whole screen covered, Enter must not press the row that had the focus.
  Put<Image>({}, {1280, 720}).Owner().name = "Dialog";
  Tap("Enter");
  canvas.Owner().Find("Dialog")->SetActive(false);
  canvas.navigable = false;
  Tap("DownArrow");
  Tap("Enter");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenTest, ATextFieldEditsWholeCharactersAndKeepsTheKeysFromTheGame) {
  auto& field = Put<TextField>({100, 100}, {300, 50});
  field.label = Put<Label>({}, {300, 50}, &field.Owner());
  field.characterLimit = 6;
  std::string submitted;
  field.onSubmit.Add(&field, [&](const std::string& text) { submitted = text; });
  Click(field);
  Do({Kind::Text, "Joãoo"});
  // Two steps left put the caret after ã, and Backspace takes both its bytes, leaving "Jo" and
  // "oo" around the caret.
  Tap("LeftArrow");
  Tap("LeftArrow");
  Tap("Backspace");
  // Four characters are left and the limit is 6, so two can be pasted: the newline is dropped, §
  // and x go in, and the truck does not fit.
  Input::SetClipboard("§\nx🚚");
  Hold("LeftCtrl");
  Hold("V");
  EXPECT_FALSE(Input::KeyHeld("V"));
  Release("LeftCtrl");
  Tap("Enter");
  EXPECT_EQ(submitted, "Jo§xoo");
  // V was never released, so the game sees it held as soon as the field gives up the keyboard.
  EXPECT_TRUE(Input::KeyHeld("V"));

  // Destroying the field while it has the focus must give the keys back as well.
  Click(field);
  field.Owner().Destroy();
  Frames(2);
  EXPECT_TRUE(Input::KeyHeld("V"));
}

TEST_F(ScreenTest, TheColourPickerKeepsItsHueThroughBlack) {
  auto& picker = Put<ColorPicker>({100, 100}, {280, 200});
  picker.SetSilently({0, 0, 1});
  Mouse(Kind::MouseDown, {200, 200});
  // Below and left of the picker, the pointer is clamped to black, which has no hue of its own; a
  // picker that worked its hue out from the colour would come back red or grey, not blue.
  Mouse(Kind::MouseMove, {0, 0});
  EXPECT_EQ(picker.Value(), kBlack);
  Mouse(Kind::MouseUp, {900, 700});
  EXPECT_EQ(Rgba8(picker.Value()), Rgba8(Color{0, 0, 1}));
}

TEST_F(ScreenTest, TextIconsAndShapesShareOneRunAndHoverBrightensEvenBlack) {
  Button& button = Counted({100, 100});
  button.Background()->sprite = RoundedRect();
  button.Background()->color = kBlack;
  Put<Label>({300, 100}, {300, 50}).text = "Frete";
  Put<Image>({300, 300}, {48, 48}).sprite = Font::Icon("truck");
  Put<Image>({400, 300}, {48, 48});
  // One run means that plain, rounded, icon and text quads can be drawn together without a switch
  // between them.
  EXPECT_EQ(Drawn().runs.size(), 1u);
  Mouse(Kind::MouseMove, CenterOf(button));
  // The button was placed first, so its background supplies the first vertex.
  EXPECT_GT(Drawn().vertices.front().color.r, 10);
  EXPECT_FALSE(Drawn().opaque);
  Put<Image>({}, {1280, 720});
  EXPECT_TRUE(Drawn().opaque);
}

}  // namespace
}  // namespace korvo::ui
