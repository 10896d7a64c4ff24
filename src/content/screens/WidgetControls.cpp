/*
 * Builds the controls out of rows, layers and rounded images, and puts the component that handles
 * input on the outermost object. Text and icon buttons and choices start from Pill, both kinds of
 * slider from Track. AddControl gives buttons and toggles their click sound, which sliders and
 * text fields go without. Decorations and knobs refuse the pointer, so that a press reaches the
 * control beneath them.
 */
#include "content/screens/Widgets.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Shortcut.h"

namespace korvo::Widgets {
namespace {

// One source serves all clicks. It is made at the first click and kept across scenes, so the sound
// does not end with the scene whose button was pressed; if the object is gone, the next click
// makes another.
void PlayClick() {
  static Ref<AudioSource> source;
  if (!source) {
    source = Object::Create("Clicks").Add<AudioSource>();
    source->Owner().KeepAcrossScenes();
  }
  source->PlayOneShot(Sounds::Click());
}

// The sound hangs on onTap, which buttons and toggles both have. A KeyShortcut raises onClick
// directly and does not pass through this handler.
template <class T>
T& AddControl(Object& object) {
  auto& control = object.Add<T>();
  control.onTap.Bind(control, [](const ui::PointerEvent&) { PlayClick(); });
  return control;
}

/// A rounded row with its content in the middle.
Object& Pill(Object& parent, std::string name, Color color, float height, float inset) {
  Object& pill = Row(parent, 14, std::move(name));
  auto& stack = *pill.Get<ui::Stack>();
  stack.align = ui::Align::Center;
  stack.padding = {inset, inset, 0, 0};
  Round(pill, color);
  Size(pill, -1, height);
  return pill;
}

// Readout makes a long translation shrink and then end in an ellipsis, so it stays inside the
// pill.
ui::Label& PillCaption(Object& pill, const Words& words, float size, Color color) {
  ui::Label& caption = Readout(pill, "Caption", size, color);
  caption.bold = true;
  caption.align = ui::Align::Center;
  Caption(caption, words);
  return caption;
}

ui::Image& Decoration(Object& object, Color color, int radius) {
  ui::Image& image = Round(object, color, radius);
  image.pointerTarget = false;
  return image;
}

ui::Image& Knob(Object& parent, float size, Color color) {
  ui::Image& knob = Illustration(parent, "Knob", ui::Circle(), Vec2(size));
  knob.color = color;
  return knob;
}

/// A slider whose track is `thickness` high and `inset` in from both ends.
ui::Slider& Track(Object& parent, std::string name, Color color, float height, float thickness, float inset) {
  Object& root = ui::AddRect(parent, std::move(name)).Owner();
  Size(root, -1, height);
  Stretchy(root);
  Object& track = Layer(root, "Track");
  // Centres the track in the height. For SliderBar, (60 - 12) / 2 = 24 stays free above and below;
  // for ProgressBar, 20 high and 20 thick, nothing does.
  RectOf(track).Stretch(inset, (height - thickness) / 2, inset, (height - thickness) / 2);
  Decoration(track, Style::kWell, static_cast<int>(thickness / 2));
  auto& slider = root.Add<ui::Slider>();
  // The fill is a child of the track, and SliderBar relies on that to find the track for its
  // handle.
  slider.fill = RectOf(Decoration(Layer(track, "Fill"), color, static_cast<int>(thickness / 2)));
  return slider;
}

class KeyShortcut : public Component {
 public:
  explicit KeyShortcut(std::string key) : key(std::move(key)) {}

 protected:
  void OnFrame() override {
    auto& button = *Get<ui::Button>();
    // The order matters: a button that cannot be used never asks for the key, which leaves it to
    // another button with the same shortcut, such as Escape in a second dialog.
    if (button.Usable() && ui::TakeShortcut(key, RectOf(button))) button.onClick.Raise();
  }

 private:
  std::string key;
};

}  // namespace

ui::Button& Clickable(Object& object) { return AddControl<ui::Button>(object); }

ui::Button& TextButton(Object& parent, std::string name, const Words& words, Tone tone,
                       std::string_view icon) {
  Color fill = tone == Tone::Primary  ? Style::kAccent
               : tone == Tone::Danger ? Style::kDanger
                                      : Style::kButton;
  // Only the bright accent fill needs dark ink; the other two tones share the light text colour.
  Color ink = tone == Tone::Primary ? Style::kOnAccent : Style::kText;
  Object& pill = Pill(parent, std::move(name), fill, Style::kControlHeight, 28);
  if (!icon.empty()) Icon(pill, icon, 38, ink);
  PillCaption(pill, words, Style::kTextSize, ink);
  return Clickable(pill);
}

ui::Button& IconButton(Object& parent, std::string name, std::string_view icon, float size, Color color) {
  Object& pill = Pill(parent, std::move(name), color, size, 0);
  // Pill has fixed only the height. The same width makes the button square, and at the default 76
  // the icon gets round(42.56) = 43.
  Size(pill, size);
  Icon(pill, icon, std::round(size * 0.56f));
  return Clickable(pill);
}

ui::Toggle& Switch(Object& parent, std::string name, const Words& words) {
  Object& row = Row(parent, Style::kGap, std::move(name));
  // The clear image gives the pointer something to hit across the whole row, so pressing the
  // caption works as well as pressing the track.
  row.Add<ui::Image>().color = kClear;
  Size(row, -1, 60);
  Stretchy(Paragraph(row, words));

  Object& track = ui::AddRect(row, "Track").Owner();
  Size(track, 84, 44);
  auto& toggle = AddControl<ui::Toggle>(row);
  toggle.tinted = Decoration(track, Style::kButton, 22);
  // Nothing slides: the switch is drawn twice. While it is on, the "On" layer with its own knob at
  // +20 covers this track and its knob at -20. Either knob ends 42 - 20 - 17 = 5 from the edge,
  // the same gap as above and below it, (44 - 34) / 2.
  RectOf(Knob(track, 34, Style::kMuted)).position.x = -20;
  toggle.checkmark = Decoration(Layer(track, "On"), Style::kAccent, 22).Owner();
  RectOf(Knob(*toggle.checkmark, 34, kWhite)).position.x = 20;
  return toggle;
}

ui::Toggle& Choice(Object& parent, std::string name, const Words& words) {
  Object& pill = Pill(parent, std::move(name), Style::kButton, 60, 10);
  Stretchy(pill);
  auto& toggle = AddControl<ui::Toggle>(pill);
  // Added before the caption, so that the tint and its edge lie behind the words.
  toggle.checkmark = Decoration(Layer(pill, "On"), Style::kAccent.WithAlpha(0.25f), 14).Owner();
  Decoration(Layer(*toggle.checkmark, "Edge"), Style::kAccent, 14).sprite = ui::RoundedFrame(14, 3);
  PillCaption(pill, words, 26, Style::kText);
  toggle.radio = true;
  return toggle;
}

ui::Slider& SliderBar(Object& parent, std::string name, float min, float max) {
  ui::Slider& slider = Track(parent, std::move(name), Style::kAccent, 60, 12, 20);
  // Lets the pointer take hold anywhere in the height of 60, although the visible track is only 12
  // high.
  slider.Owner().Add<ui::Image>().color = kClear;
  slider.minValue = min;
  slider.maxValue = max;
  // The handle is a point without a size that the slider moves along the track, and the knob is
  // centred on it. Half of the knob, 19, fits into the 20 that the track leaves free at either
  // end.
  Object& handle = ui::AddRect(*slider.fill->Owner().Parent(), "Handle").Place({0.5f, 0.5f}, {}, {}).Owner();
  slider.handle = RectOf(handle);
  slider.tinted = Knob(handle, 38, Style::kText);
  return slider;
}

ui::Slider& ProgressBar(Object& parent, std::string name, Color color) {
  ui::Slider& bar = Track(parent, std::move(name), color, 20, 20, 0);
  // Keeps the player from dragging the bar; code can still move it with Set, as the tip card's
  // countdown does.
  bar.interactable = false;
  bar.tints.reset();
  return bar;
}

ui::TextField& Field(Object& parent, std::string name, const Words& placeholder) {
  Object& box = ui::AddRect(parent, std::move(name)).Owner();
  Size(box, -1, Style::kControlHeight);
  Stretchy(box);
  Round(box, Style::kWell);
  Decoration(Layer(box, "Edge"), Style::kButton, 14).sprite = ui::RoundedFrame(14, 2);
  auto& field = box.Add<ui::TextField>();
  field.placeholder = Paragraph(box, placeholder, Style::kTextSize, Style::kMuted.WithAlpha(0.7f));
  field.label = Paragraph(box, {});
  // Both labels fill the same box at the same text size, so typed text appears where the
  // placeholder stood. Without wrapping it stays on one line.
  for (ui::Label* label : {field.placeholder, field.label}) {
    label->wrap = false;
    RectOf(*label).Stretch(24, 8, 24, 8);
  }
  return field;
}

void Shows(Event<>& event, Object& target, bool shown) {
  event.Bind(target, [&target, shown] { target.SetActive(shown); });
}

void Shortcut(ui::Button& button, std::string key) { button.Owner().Add<KeyShortcut>(std::move(key)); }

}  // namespace korvo::Widgets
