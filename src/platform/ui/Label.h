// Text on a screen. It understands <b>, <i>, <color=#RRGGBB[AA]>, <color=name>, <size=N>, <size=N%> and
// <noparse>; anything else is shown as written, and any bytes are safe.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace korvo::ui {

struct SetText;

class Label : public Graphic {
 public:
  enum class Overflow { Spill, Ellipsis, Cut };

  Label() { pointerTarget = false; }

  std::string text;
  float fontSize = 32;
  /// Above 0, the text shrinks as far as this size to fit its rectangle.
  float minFontSize = 0;
  bool bold = false;
  bool richText = true;
  bool wrap = true;
  int maxLines = 0;  ///< 0 for any number
  Align align = Align::Left;
  Overflow overflow = Overflow::Spill;
  /// A soft dark edge, for text over the world.
  bool shadow = false;

  /// The size of the text when wrapped at `width`; 0 for no wrapping.
  Vec2 PreferredSize(float width = 0) const;
  /// What a reader sees: the text without its tags.
  std::string PlainText() const;

  /// The glyphs as set in a rectangle of that size; good until the next call.
  const SetText& SetIn(Vec2 box) const;

 private:
  struct Cache;
  Cache& Fresh() const;

  mutable std::shared_ptr<Cache> cache;
};

/// Rich text that shows `text` exactly as it is.
std::string Literal(std::string_view text);

}  // namespace korvo::ui
