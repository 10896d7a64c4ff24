/*
 * Builds the panel's widgets under a parent that the caller passes, styled with the kit's colours
 * and rounded sprite. Small builders feed the larger ones: for a button, Img paints the face,
 * FixSize and Flex size it, FittedCaption labels it and Pressable makes it answer. Builders hand
 * back what they made, where a caller may need to adjust it, as CloseButton does with the result
 * of Btn. The kit keeps no reference to the widgets.
 */
#include "drivers/panel/PanelKit.h"

#include "drivers/Wording.h"
#include "platform/ui/ScrollView.h"

namespace korvo {
namespace {

// Shared by Pressable and Input, so that buttons and text fields react to a press alike.
constexpr ui::StateTints kTints = ui::PressTints(0.6f);
constexpr float kWheelStep = 40;

using ui::FixSize;

}  // namespace

// The text goes in as it is, so tags within it stay live; a name that must show literally has to
// be escaped before it comes here.
std::string PanelKit::Tinted(const char* color, const std::string& text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

std::string PanelKit::Figures(const std::vector<std::string>& figures) {
  return Text::Join(figures, "  |  ");
}

Object& PanelKit::Esticar(Object& r, float esq, float baixo, float dir, float cima) {
  return ui::Stretched(r, esq, baixo, dir, cima);
}

Object& PanelKit::Topo(Object& r, float y, float altura) { return ui::Band(r, 1, y, altura); }

ui::Stack& PanelKit::HLayout(Object& r, float espaco, ui::Padding padding) {
  return ui::RowStack(r, espaco, padding);
}

ui::Stack& PanelKit::VLayout(Object& r, float espaco, ui::Padding padding) {
  return ui::ColumnStack(r, espaco, padding);
}

Object& PanelKit::Linha(Object& pai, float espaco, ui::Padding padding) {
  return HLayout(Novo("Linha", pai), espaco, padding).Owner();
}

Object& PanelKit::Coluna(Object& pai, float espaco) {
  Object& column = Novo("Col", pai);
  VLayout(column, espaco).align = ui::Align::Left;
  Flex(column);
  return column;
}

void PanelKit::Flex(Object& c, float peso) { ui::Flexible(c, peso); }

Object& PanelKit::Scroll(Object& area) {
  // Clear paint still gives the area an image, so the pointer has something to hit in the gaps
  // between items.
  ui::Paint(area, kClear);
  return ui::ScrollingColumn(area, 0, 16, ui::Padding::All(8), kWheelStep);
}

// Each child is switched off first, so that it is out of sight whenever Destroy takes effect, and
// new items can be added straight after.
void PanelKit::Limpar(Object& t) {
  for (Object* child : t.Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

Object& PanelKit::Card(Object& list) const {
  Object& card = Novo("Card", list);
  Img(card, corCard);
  VLayout(card, 8, {30, 30, 22, 22});
  return card;
}

ui::Label& PanelKit::Txt(Object& pai, std::string texto, float tamanho, Color cor, ui::Align alinhamento,
                         Weight estilo) {
  ui::Label& label = ui::Write(Novo("Txt", pai), std::move(texto), tamanho, cor, alinhamento);
  label.bold = estilo == Weight::Bold;
  return label;
}

ui::Label& PanelKit::Heading(Object& pai, std::string texto, float tamanho) const {
  ui::Label& label = Txt(pai, std::move(texto), tamanho, corTexto, ui::Align::Left, Weight::Bold);
  Flex(label.Owner());
  return label;
}

ui::Label& PanelKit::Remark(Object& pai, std::string texto, float tamanho) const {
  return Txt(pai, std::move(texto), tamanho, corTextoSec, ui::Align::Center);
}

// The inset counts on both sides: with {12, 4}, a face 90 high leaves 90 - 4 - 4 = 82 for the
// text.
ui::Label& PanelKit::FittedCaption(Object& pai, std::string texto, float smallest, float largest,
                                   Vec2 inset) const {
  ui::Label& label = Txt(pai, std::move(texto), largest, corTexto, ui::Align::Center, Weight::Bold);
  label.minFontSize = smallest;
  Esticar(label.Owner(), inset.x, inset.y, inset.x, inset.y);
  return label;
}

ui::Image& PanelKit::Img(Object& r, Color cor, bool arredondado) const {
  return ui::Paint(r, cor, arredondado ? spriteArredondado : nullptr);
}

void PanelKit::Icone(Object& pai, SpritePtr sprite, Vec2 size, Color fundo) const {
  Object& box = Novo("Icone", pai);
  Img(box, fundo).pointerTarget = false;
  FixSize(box, size);
  // The box has its size by now, so a row without a picture still lines up with the others.
  if (!sprite) return;
  ui::Image& picture = Img(Esticar(Novo("Img", box), 8, 6, 8, 6), kWhite);
  picture.sprite = std::move(sprite);
  picture.keepAspect = true;
  picture.pointerTarget = false;
}

ui::Rect& PanelKit::Barra(Object& pai) const {
  Object& track = Novo("Barra", pai);
  Img(track, corNeutro, false);
  FixSize(track, {-1, 12});
  ui::Rect& fill = *Img(Esticar(Novo("Fill", track)), corDestaque, false).Get<ui::Rect>();
  SetBarra(fill, 0);
  return fill;
}

// The sign is written by hand before the absolute amount, so -1500 becomes "- " and the wording of
// 1500 in the loss colour. Zero counts as a gain. The conversion to double comes before abs,
// because the lowest int64_t has no positive counterpart.
void PanelKit::LinhaValor(Object& pai, std::string texto, int64_t valor, float tamanho, Weight estilo) const {
  Object& row = Linha(pai, 12, {24, 24, 4, 4});
  Flex(Txt(row, std::move(texto), tamanho, corTexto, ui::Align::Left, estilo).Owner());
  std::string amount = Wording::Reais(std::abs(static_cast<double>(valor)));
  Txt(row, valor < 0 ? Tinted(kLoss, "- " + amount) : Tinted(kGain, "+ " + amount), tamanho, corTexto,
      ui::Align::Right, estilo)
      .wrap = false;
}

void PanelKit::Separador(Object& pai) const {
  FixSize(Img(Novo("Sep", pai), corNeutro, false).Owner(), {-1, 3});
}

ui::Button& PanelKit::Pressable(Object& r, Action acao) {
  auto& button = r.Add<ui::Button>();
  button.tints = kTints;
  button.onClick.Add(&button, std::move(acao));
  return button;
}

ui::Button& PanelKit::Btn(Object& pai, std::string texto, Color cor, Action acao, float altura,
                          std::string nome) const {
  Object& face = Novo(std::move(nome), pai);
  Img(face, cor);
  FixSize(face, {-1, altura});
  Flex(face);
  // Without wrapping, a long caption shrinks from 32 towards 18 on one line instead of breaking
  // into two.
  FittedCaption(face, std::move(texto), 18, 32, {12, 4}).wrap = false;
  return Pressable(face, std::move(acao));
}

ui::Button& PanelKit::CloseButton(Object& pai, std::string nome, float side, Action acao) const {
  ui::Button& button = Btn(pai, "X", corVermelho, std::move(acao), side, std::move(nome));
  // Btn made the face flexible and fixed just its height; both are overridden here, or the button
  // would stretch along its row instead of staying a square.
  Flex(button.Owner(), 0);
  FixSize(button.Owner(), Vec2(side));
  return button;
}

ui::TextField& PanelKit::Input(Object& pai, std::string nome, std::string dica, const std::string& valor,
                               int limite) const {
  Object& box = Novo(std::move(nome), pai);
  Img(box, corNeutro);
  FixSize(box, {-1, 78});
  Flex(box);
  Object& area = Esticar(Novo("TextArea", box), 22, 6, 22, 6);
  // The lines inside don't wrap, so the mask cuts off text that is longer than the box.
  area.Add<ui::Mask>();
  auto line = [&](std::string text, Color color) -> ui::Label& {
    ui::Label& label = Txt(area, std::move(text), 30, color);
    label.wrap = false;
    Esticar(label.Owner());
    return label;
  };
  auto& field = box.Add<ui::TextField>();
  field.placeholder = line(std::move(dica), corTexto.WithAlpha(0.4f));
  field.label = line({}, corTexto);
  field.tints = kTints;
  field.characterLimit = limite;
  // The value goes in last, once the label that displays it and the character limit are in place.
  field.SetSilently(valor);
  return field;
}

}  // namespace korvo
