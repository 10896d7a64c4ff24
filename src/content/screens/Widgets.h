// The vocabulary that screens are written in. Each function adds a child to `parent`; inside a row, column
// or panel it asks for a sensible size, and elsewhere it is placed with `RectOf(...)`.
#pragma once

#include "content/screens/Theme.h"
#include "content/screens/Words.h"
#include "platform/ui/TextField.h"

namespace korvo::Widgets {

// Structure.
/// A new root that always shows the whole 1920 x 1080 canvas.
Object& Screen(std::string name, int sortOrder = Style::kHudOrder);
/// An invisible child that covers its parent.
Object& Layer(Object& parent, std::string name);
/// A layer in one colour, which stops the pointer.
Object& Backdrop(Object& parent, std::string name, Color color);
/// Children side by side, centred vertically.
Object& Row(Object& parent, float spacing = Style::kGap, std::string name = "Row");
/// Children one under another, as wide as the column.
Object& Column(Object& parent, float spacing = Style::kGap, std::string name = "Column");
/// A column on a rounded background.
Object& Panel(Object& parent, std::string name, float padding = 32, Color color = Style::kPanel);
/// Takes up the spare room of a row or column.
void Spacer(Object& parent);
/// A scrolling column (or row) that takes up the spare room; returns the object to put items in.
Object& List(Object& parent, std::string name, bool horizontal = false, float spacing = Style::kGap);

struct DialogParts {
  Object& root;  ///< switched off; switch it on to show the dialog
  Object& body;  ///< a column, as high as its content
};
/// A centred panel over a dimmed screen.
DialogParts Dialog(Object& parent, std::string name, const Words& title, float width = 860);

// Placing. They take an object or one of its components.
ui::Rect& RectOf(Object& object);
inline ui::Rect& RectOf(Component& component) { return RectOf(component.Owner()); }
/// Asks the layout for exactly this size; a negative number leaves that direction alone.
void Size(Object& object, float width, float height = -1);
/// Asks the layout for a share of the spare room, whatever the content would like.
void Stretchy(Object& object, float width = 1, float height = -1);
/// Places a panel, row or column by one point of its parent and lets it be as high as its content (and as
/// wide, without a `width`).
void Pin(Object& object, Vec2 anchor, Vec2 position, float width = 0);
template <class T>
T& Size(T& component, float width, float height = -1) {
  Size(component.Owner(), width, height);
  return component;
}
template <class T>
T& Stretchy(T& component, float width = 1, float height = -1) {
  Stretchy(component.Owner(), width, height);
  return component;
}

// Things to look at.
ui::Label& Title(Object& parent, const Words& words);
ui::Label& Paragraph(Object& parent, const Words& words, float size = Style::kTextSize,
                     Color color = Style::kText);
/// Small and muted.
ui::Label& Note(Object& parent, const Words& words);
/// One line that code fills in; it shrinks rather than spills.
ui::Label& Readout(Object& parent, std::string name, float size = Style::kTextSize,
                   Color color = Style::kText);
/// By its name in the icon font.
ui::Image& Icon(Object& parent, std::string_view icon, float size = 40, Color color = Style::kText);
ui::Image& Illustration(Object& parent, std::string name, SpritePtr sprite, Vec2 size);
/// Gives the object itself a rounded background.
ui::Image& Round(Object& object, Color color, int radius = 14);

// Things to use.
enum class Tone { Plain, Primary, Danger };
/// `icon` may be empty. The caption is the button's only label.
ui::Button& TextButton(Object& parent, std::string name, const Words& words, Tone tone = Tone::Plain,
                       std::string_view icon = {});
ui::Button& IconButton(Object& parent, std::string name, std::string_view icon,
                       float size = Style::kControlHeight, Color color = Style::kButton);
/// Makes a button of any object that has an image, with the click sound.
ui::Button& Clickable(Object& object);
/// A captioned on/off switch.
ui::Toggle& Switch(Object& parent, std::string name, const Words& words);
/// One of a row of alternatives, lit while it is on. Pressing it never switches it off.
ui::Toggle& Choice(Object& parent, std::string name, const Words& words);
ui::Slider& SliderBar(Object& parent, std::string name, float min = 0, float max = 1);
/// A slider without a handle, for code to set.
ui::Slider& ProgressBar(Object& parent, std::string name, Color color = Style::kAccent);
ui::TextField& Field(Object& parent, std::string name, const Words& placeholder);

// Wiring.
/// Switches `target` on or off when the event is raised.
void Shows(Event<>& event, Object& target, bool shown = true);
inline void Hides(Event<>& event, Object& target) { Shows(event, target, false); }
/// Lets a key press the button, while a pointer could reach it too.
void Shortcut(ui::Button& button, std::string key);

}  // namespace korvo::Widgets
