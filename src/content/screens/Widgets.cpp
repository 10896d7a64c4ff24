/*
 * Makes the basic pieces of a screen and tells the layout how to treat them. Size and Stretchy
 * both write to an object's LayoutHints, axis by axis, so the later call wins on an axis that both
 * set. A Layer covers its parent and takes no part in its layout; backdrops, dialogs and the parts
 * of a control are built on it. Text goes through Paragraph, which Title, Note and Readout then
 * adjust.
 */
#include "content/screens/Widgets.h"

#include "platform/ui/Building.h"
#include "platform/ui/Font.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shapes.h"

namespace korvo::Widgets {
namespace {

using Direction = ui::Stack::Direction;

using ui::Child;

ui::Rect& AddScrollThumb(Object& view, bool horizontal) {
  Object& track = Child(view, "Track");
  ui::Rect& rect = RectOf(track);
  rect.anchorMin = horizontal ? Vec2(0, 0) : Vec2(1, 0);
  rect.anchorMax = horizontal ? Vec2(1, 0) : Vec2(1, 1);
  // The track lies outside the view, from 8 to 14 beyond its right or lower edge, so it is 6 thick
  // and covers no items. It belongs to the view because the viewport's mask would cut it off.
  rect.SetOffsets(horizontal ? Vec2(0, -14) : Vec2(8, 0), horizontal ? Vec2(0, -8) : Vec2(14, 0));
  Object& thumb = Layer(track, "Thumb");
  Round(thumb, Style::kMuted.WithAlpha(0.5f), 3).pointerTarget = false;
  return RectOf(thumb);
}

}  // namespace

Object& Screen(std::string name, int sortOrder) {
  Object& root = Object::Create(std::move(name));
  root.layer = ui::kLayer;
  root.Add<ui::Rect>();
  auto& canvas = root.Add<ui::Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.fit = true;
  return root;
}

Object& Layer(Object& parent, std::string name) {
  Object& layer = ui::AddRect(parent, std::move(name)).Stretch().Owner();
  // Without this a layer inside a row, such as the "On" layer of a Choice, would take a place
  // beside the caption instead of lying behind it.
  layer.Add<ui::LayoutHints>().ignoreLayout = true;
  return layer;
}

Object& Backdrop(Object& parent, std::string name, Color color) {
  Object& backdrop = Layer(parent, std::move(name));
  backdrop.Add<ui::Image>().color = color;
  return backdrop;
}

Object& Row(Object& parent, float spacing, std::string name) {
  return ui::RowStack(Child(parent, std::move(name)), spacing).Owner();
}

Object& Column(Object& parent, float spacing, std::string name) {
  return ui::ColumnStack(Child(parent, std::move(name)), spacing).Owner();
}

Object& Panel(Object& parent, std::string name, float padding, Color color) {
  Object& panel = Column(parent, Style::kGap, std::move(name));
  panel.Get<ui::Stack>()->padding = ui::Padding::All(padding);
  Round(panel, color, 20);
  return panel;
}

void Spacer(Object& parent) {
  bool inRow = parent.Get<ui::Stack>()->direction == Direction::Row;
  // Only the direction in which the parent stacks is stretched: (1, -1) in a row, (-1, 1) in a
  // column. The parent must have a Stack.
  Stretchy(Child(parent, "Spacer"), inRow ? 1 : -1, inRow ? -1 : 1);
}

// Nests three objects: the view that scrolls, the viewport that masks, and the content that is
// returned. Callers get back to the view with Parent()->Parent(), so another level in between
// would break them.
Object& List(Object& parent, std::string name, bool horizontal, float spacing) {
  Object& view = Child(parent, name + "View");
  Stretchy(view, 1, 1);
  // Clear, yet still a target for the pointer, so the gaps between the items belong to the list
  // too.
  Object& viewport = Backdrop(view, "Viewport", kClear);
  viewport.Add<ui::Mask>();

  Object& content =
      horizontal ? Row(viewport, spacing, std::move(name)) : Column(viewport, spacing, std::move(name));
  // Starts at the top left corner and is then stretched across the direction that does not scroll:
  // a column takes the full width, a row the full height. FitContent sets only the other
  // direction, which may grow beyond the viewport.
  ui::Rect& rect = RectOf(content).Place({0, 1}, {}, {});
  (horizontal ? rect.anchorMin.y : rect.anchorMax.x) = horizontal ? 0 : 1;
  auto& fit = content.Add<ui::FitContent>();
  fit.width = horizontal;
  fit.height = !horizontal;

  auto& scroll = view.Add<ui::ScrollView>();
  scroll.content = rect;
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;
  scroll.thumb = AddScrollThumb(view, horizontal);
  return content;
}

DialogParts Dialog(Object& parent, std::string name, const Words& title, float width) {
  Object& root = Backdrop(parent, std::move(name), Style::kDim);
  root.SetActive(false);
  Object& body = Panel(root, "Dialog", 44, Style::kPanel.WithAlpha(1));
  body.Get<ui::Stack>()->spacing = 24;
  Pin(body, {0.5f, 0.5f}, {}, width);
  // Words with an empty `pt` add no title, so the body then starts with the caller's own content.
  if (!title.pt.empty()) Title(body, title);
  return {root, body};
}

ui::Rect& RectOf(Object& object) { return object.GetOrAdd<ui::Rect>(); }

void Size(Object& object, float width, float height) {
  auto& hints = object.GetOrAdd<ui::LayoutHints>();
  for (int axis : {0, 1}) {
    float size = axis ? height : width;
    if (size < 0) continue;
    // Equal minimum and preferred sizes with no flexible share leave the layout no choice. The
    // rect is set as well, for objects that no stack arranges. Zero is a real size here; only a
    // negative number skips the axis.
    hints.min[axis] = hints.preferred[axis] = RectOf(object).size[axis] = size;
    hints.flexible[axis] = 0;
  }
}

void Stretchy(Object& object, float width, float height) {
  auto& hints = object.GetOrAdd<ui::LayoutHints>();
  for (int axis : {0, 1}) {
    float share = axis ? height : width;
    if (share < 0) continue;
    // With the content's own wishes set to 0, the shares alone decide: three choices with 900 to
    // divide get 300 each, however long their captions are.
    hints.min[axis] = hints.preferred[axis] = 0;
    hints.flexible[axis] = share;
  }
}

// A width of 0 means as wide as the content. The height of 0 given to Place is only a start, since
// FitContent sets the real one.
void Pin(Object& object, Vec2 anchor, Vec2 position, float width) {
  RectOf(object).Place(anchor, position, {width, 0});
  object.GetOrAdd<ui::FitContent>().width = width == 0;
}

ui::Label& Paragraph(Object& parent, const Words& words, float size, Color color) {
  auto& label = Child(parent, "Label").Add<ui::Label>();
  label.fontSize = size;
  label.color = color;
  Caption(label, words);
  return label;
}

ui::Label& Title(Object& parent, const Words& words) {
  ui::Label& title = Paragraph(parent, words, Style::kTitleSize);
  title.bold = true;
  return title;
}

ui::Label& Note(Object& parent, const Words& words) {
  return Paragraph(parent, words, Style::kNoteSize, Style::kMuted);
}

// At size 30 the text may shrink to 18 before it ends in an ellipsis. The line keeps its height of
// 39 whatever the text, so its neighbours do not move when code changes it.
ui::Label& Readout(Object& parent, std::string name, float size, Color color) {
  ui::Label& label = Paragraph(parent, {}, size, color);
  label.Owner().name = std::move(name);
  label.wrap = false;
  label.minFontSize = size * 0.6f;
  label.overflow = ui::Label::Overflow::Ellipsis;
  return Size(label, -1, std::ceil(size * 1.3f));
}

ui::Image& Illustration(Object& parent, std::string name, SpritePtr sprite, Vec2 size) {
  auto& image = Child(parent, std::move(name)).Add<ui::Image>();
  image.sprite = std::move(sprite);
  image.keepAspect = true;
  // An icon on a button must leave the press to the button behind it.
  image.pointerTarget = false;
  return Size(image, size.x, size.y);
}

ui::Image& Icon(Object& parent, std::string_view icon, float size, Color color) {
  ui::Image& image = Illustration(parent, "Icon", Font::Icon(icon), Vec2(size));
  image.color = color;
  return image;
}

ui::Image& Round(Object& object, Color color, int radius) {
  return ui::Paint(object, color, ui::RoundedRect(radius));
}

}  // namespace korvo::Widgets
