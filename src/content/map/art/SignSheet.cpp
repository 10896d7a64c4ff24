/*
 * Collects the different boards of a zone and gives each a cell in one texture. Add only records
 * the lettering and returns its coordinates; the boards are drawn when the texture's paint
 * function runs, so they must be added before that.
 */
#include "content/map/art/SignSheet.h"

#include <stdexcept>

#include "content/map/art/Paste.h"
#include "content/modelling/Painter.h"

namespace korvo::mapping {
namespace {

constexpr int kWidth = 384, kHeight = 96, kColumns = 4, kRows = 12;

Vec2 CornerOf(size_t index) { return {index % kColumns * kWidth, index / kColumns * kHeight}; }

Picture Paint(const Lettering& board) {
  Painter painter(kWidth, kHeight, board.background);
  painter.Rectangle({5, 5}, {kWidth - 10, kHeight - 10}, board.ink, 9)
      .Rectangle({8, 8}, {kWidth - 16, kHeight - 16}, board.background, 7);
  if (board.subtitle.empty())
    return painter.Text(board.title, {kWidth / 2, 48}, 54, board.ink, kWidth - 40).Finish();
  return painter.Text(board.title, {kWidth / 2, 60}, 44, board.ink, kWidth - 40)
      .Text(board.subtitle, {kWidth / 2, 25}, 23, board.ink, kWidth - 40)
      .Finish();
}

}  // namespace

SignSheet::SignSheet() {
  // Captures the shared list, not the sheet, so painting sees boards added after construction and
  // still works once the SignSheet is gone.
  auto paint = [boards = boards] {
    Picture sheet(kWidth * kColumns, kHeight * kRows, Color::Grey(0.5f));
    for (size_t i = 0; i < boards->size(); ++i) Paste(sheet, Paint((*boards)[i]), CornerOf(i));
    return sheet;
  };
  material = Material::Make(Shading::Lit, kWhite, Texture::Lazy(kWidth * kColumns, kHeight * kRows, paint));
  material->name = "Signs";
  material->decalLevel = 1;
  // A little light of their own keeps them legible in shade and at night.
  material->Set("_EmissionMap", material->GetTexture("_BaseMap"));
  material->Set("_EmissionColor", Color::Grey(0.4f));
  material->SetKeyword("_EMISSION", true);
}

Vec4 SignSheet::Add(const Lettering& lettering) {
  size_t index = std::ranges::find(*boards, lettering) - boards->begin();
  // A known board is found at a lower index, so this throws only for a new one when all 48 cells
  // are taken.
  if (index == kColumns * kRows) throw std::length_error("The zone has too many different signs");
  if (index == boards->size()) boards->push_back(lettering);
  Vec2 sheet(kWidth * kColumns, kHeight * kRows);
  // One pixel is trimmed from each side to keep neighbouring boards from bleeding in.
  return {(CornerOf(index) + 1.f) / sheet, (CornerOf(index) + Vec2(kWidth, kHeight) - 1.f) / sheet};
}

}  // namespace korvo::mapping
