/*
 * Measures and sets a label's text through a cache that is rebuilt when the text or a setting that
 * affects its shape changes. Colours are applied in drawing and so are not part of the comparison.
 */
#include "platform/ui/Label.h"

#include "platform/core/Text.h"
#include "platform/ui/Typesetting.h"

namespace korvo::ui {

/// Layout and drawing ask every frame, and the text rarely changes.
struct Label::Cache {
  std::string text;
  bool bold, richText;
  TextRules rules;
  std::vector<Glyph> glyphs;
  Vec2 unwrapped;
  float wrapWidth = 0;
  Vec2 wrapped;
  // Empty at first, so that the first request sets the text whatever its box.
  std::optional<Vec2> box;
  SetText set;
};

Label::Cache& Label::Fresh() const {
  TextRules rules{fontSize, minFontSize, wrap, maxLines, align, overflow};
  if (!cache || cache->text != text || cache->bold != bold || cache->richText != richText ||
      cache->rules != rules) {
    // A new cache also forgets the wrapped size and the set text, which belonged to the old
    // glyphs.
    cache =
        std::make_shared<Cache>(Cache{text, bold, richText, rules, Shape(text, fontSize, bold, richText)});
    cache->unwrapped = MeasureText(cache->glyphs, rules, 0);
  }
  return *cache;
}

Vec2 Label::PreferredSize(float width) const {
  Cache& known = Fresh();
  if (width <= 0) return known.unwrapped;
  // The stored width starts at 0, which never gets this far, so the first request measures.
  if (std::exchange(known.wrapWidth, width) != width)
    known.wrapped = MeasureText(known.glyphs, known.rules, width);
  return known.wrapped;
}

const SetText& Label::SetIn(Vec2 box) const {
  Cache& known = Fresh();
  if (std::exchange(known.box, box) != box) known.set = Typeset(known.glyphs, known.rules, box);
  return known.set;
}

std::string Label::PlainText() const {
  std::u32string characters;
  for (const Glyph& glyph : Fresh().glyphs) characters += glyph.character;
  return Text::Encode(characters);
}

// "<b>" becomes "<noparse><</noparse>b>", which shows as "<b>".
std::string Literal(std::string_view text) { return Text::Replace(text, "<", "<noparse><</noparse>"); }

}  // namespace korvo::ui
