#include "drivers/panel/PanelKit.h"

#include "drivers/Wording.h"
#include "platform/ui/ScrollView.h"

namespace korvo {
namespace {

constexpr ui::StateTints kTints{
    .hovered = kWhite, .pressed = Color::Grey(0.75f), .disabled = Color::Grey(0.55f, 0.6f)};
constexpr float kWheelStep = 40;

/// A negative number leaves that direction to the content.
void FixSize(Object& object, Vec2 size) {
  auto& hints = object.GetOrAdd<ui::LayoutHints>();
  hints.min = hints.preferred = size;
}

}  // namespace

std::string PanelKit::Tinted(const char* color, const std::string& text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

std::string PanelKit::Figures(const std::vector<std::string>& figures) {
  return Text::Join(figures, "  |  ");
}

Object& PanelKit::Esticar(Object& r, float esq, float baixo, float dir, float cima) {
  return r.Get<ui::Rect>()->Stretch(esq, baixo, dir, cima).Owner();
}

Object& PanelKit::Topo(Object& r, float y, float altura) {
  ui::Rect& rect = r.Get<ui::Rect>()->Place({0.5f, 1}, {0, -y}, {0, altura});
  rect.anchorMin.x = 0;
  rect.anchorMax.x = 1;
  return r;
}

ui::Stack& PanelKit::HLayout(Object& r, float espaco, ui::Padding padding) {
  auto& row = r.Add<ui::Stack>(ui::Stack::Direction::Row, espaco);
  row.align = ui::Align::Left;
  row.padding = padding;
  return row;
}

ui::Stack& PanelKit::VLayout(Object& r, float espaco, ui::Padding padding) {
  auto& column = r.Add<ui::Stack>(ui::Stack::Direction::Column, espaco);
  column.expandWidth = true;
  column.padding = padding;
  return column;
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

void PanelKit::Flex(Object& c, float peso) {
  auto& hints = c.GetOrAdd<ui::LayoutHints>();
  hints.flexible.x = peso;
  hints.preferred.x = 0;  // a long text wraps instead of squeezing its neighbours
}

Object& PanelKit::Scroll(Object& area) {
  area.Add<ui::Image>().color = kClear;
  Object& viewport = Esticar(Novo("Viewport", area));
  viewport.Add<ui::Mask>();
  Object& content = Topo(Novo("Content", viewport), 0, 0);
  VLayout(content, 16, ui::Padding::All(8));
  content.Add<ui::FitContent>();
  auto& view = area.Add<ui::ScrollView>();
  view.content = content.Get<ui::Rect>();
  view.wheelStep = kWheelStep;
  return content;
}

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
  auto& label = Novo("Txt", pai).Add<ui::Label>();
  label.text = std::move(texto);
  label.fontSize = tamanho;
  label.color = cor;
  label.align = alinhamento;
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

ui::Label& PanelKit::FittedCaption(Object& pai, std::string texto, float smallest, float largest,
                                   Vec2 inset) const {
  ui::Label& label = Txt(pai, std::move(texto), largest, corTexto, ui::Align::Center, Weight::Bold);
  label.minFontSize = smallest;
  Esticar(label.Owner(), inset.x, inset.y, inset.x, inset.y);
  return label;
}

ui::Image& PanelKit::Img(Object& r, Color cor, bool arredondado) const {
  auto& image = r.Add<ui::Image>();
  image.color = cor;
  if (arredondado) image.sprite = spriteArredondado;
  return image;
}

void PanelKit::Icone(Object& pai, SpritePtr sprite, Vec2 size, Color fundo) const {
  Object& box = Novo("Icone", pai);
  Img(box, fundo).pointerTarget = false;
  FixSize(box, size);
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
  FittedCaption(face, std::move(texto), 18, 32, {12, 4}).wrap = false;
  return Pressable(face, std::move(acao));
}

ui::Button& PanelKit::CloseButton(Object& pai, std::string nome, float side, Action acao) const {
  ui::Button& button = Btn(pai, "X", corVermelho, std::move(acao), side, std::move(nome));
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
  field.SetSilently(valor);
  return field;
}

}  // namespace korvo
