/*
 * Builds the music screen's tree of objects and keeps references to the controls that change
 * later. Construir fills in missing icons, then makes the canvas, background, panel, bottom bar,
 * confirmation box and notice, in that order. Small helpers give each object its size, layout,
 * paint and text. Only the song rows get their click handlers here; BindControls attaches the
 * others, so it must run after Construir. The rows are made by CriarLinha each time the list is
 * rebuilt.
 */
#include "music/MusicPlayer.h"
#include "music/MusicPlayerIcones.h"
#include "music/MusicPlayerUI.h"
#include "platform/ui/Building.h"

namespace korvo {
namespace {

using ui::Align;

using ui::Band;
using ui::RectOf;

ui::LayoutHints& LE(Object& object) { return ui::HintsOf(object); }
Object& Novo(std::string name, Object& parent) { return ui::Child(parent, std::move(name)); }
Object& Esticar(Object& object, float left = 0, float bottom = 0, float right = 0, float top = 0) {
  return ui::Stretched(object, left, bottom, right, top);
}

/// A negative number leaves that direction to the content; a size given is kept.
Object& Tamanho(Object& object, float width, float height) {
  ui::FixSize(object, {width, height});
  if (width >= 0) LE(object).flexible.x = 0;
  if (height >= 0) LE(object).flexible.y = 0;
  return object;
}
Object& Altura(Object& object, float height) { return Tamanho(object, -1, height); }

/// It may be narrower than its content, too.
void Flex(Object& object) { LE(ui::Flexible(object)).min.x = 0; }

ui::Stack& HLayout(Object& object, float spacing, bool fullHeight = false) {
  ui::Stack& row = ui::RowStack(object, spacing);
  row.expandHeight = fullHeight;
  return row;
}

ui::Stack& VLayout(Object& object, float spacing, float margin = 0, Align align = Align::Top) {
  ui::Stack& column = ui::ColumnStack(object, spacing, ui::Padding::All(margin));
  column.align = align;
  return column;
}

ui::Image& Img(Object& object, Color color, SpritePtr sprite = nullptr) {
  return ui::Paint(object, color, std::move(sprite));
}

// An image without a sprite serves elsewhere as a plain fill, so a missing icon is switched off
// rather than shown as a coloured block. It is no pointer target, which leaves clicks to the
// button around it.
ui::Image& Icone(Object& object, SpritePtr sprite, Color color) {
  ui::Image& image = Img(object, color, std::move(sprite));
  image.keepAspect = true;
  image.pointerTarget = false;
  image.SetEnabled(image.sprite != nullptr);
  return image;
}

/// One line, without tags: the names of songs come from file names.
ui::Label& Txt(Object& object, float size, Color color, Align align = Align::Center) {
  ui::Label& label = ui::Write(object, {}, size, color, align);
  label.wrap = label.richText = false;
  return label;
}

template <class T>
T& Cores(T& control) {
  control.tints = ui::PressTints(0.5f);
  return control;
}

// For areas that should not change colour when pressed, such as the dimmed backdrop.
ui::Button& PlainButton(Object& object) {
  auto& button = object.Add<ui::Button>();
  button.tints.reset();
  return button;
}

// Works only for buttons made by BtnIcone, and relies on the child's name "Icone" staying the same
// in both places.
ui::Image& IconOf(const ui::Button& button) { return *button.Owner().Find("Icone")->Get<ui::Image>(); }

// A sprite that was already set is kept; only an empty slot gets a drawn icon.
void Garantir(SpritePtr& slot, const char* name) {
  if (!slot) slot = MusicPlayerIcones::Criar(name);
}

}  // namespace

ui::Image& MusicPlayerUI::Rounded(Object& object, Color color) const {
  return Img(object, color, spriteArredondado);
}

void MusicPlayerUI::Gradiente(ui::Image& image) const {
  if (!usarGradiente) return;
  ui::Shade(image, corGradiente1, corGradiente2);
}

// A width of 0 or less makes the button flexible, as for the two answers in the confirmation box,
// which share their row. The gradient goes by colour: any button given corDestaque gets it. The
// label comes back through `caption`, so that WriteFixedTexts can fill it in.
ui::Button& MusicPlayerUI::Btn(Object& parent, const char* name, Color color, float width,
                               Ref<ui::Label>& caption) const {
  Object& object = Tamanho(Novo(name, parent), width > 0 ? width : -1, AlturaBotao);
  if (width <= 0) Flex(object);
  ui::Image& background = Rounded(object, color);
  if (color == corDestaque) Gradiente(background);
  caption = Txt(Esticar(Novo("Txt", object), 14, 4, 14, 4), 35, corTexto);
  return Cores(object.Add<ui::Button>());
}

ui::Button& MusicPlayerUI::BtnIcone(Object& parent, const char* name, SpritePtr icon, Color color, float size,
                                    bool circle) const {
  Object& object = Tamanho(Novo(name, parent), size, size);
  Img(object, color, circle ? spriteCirculo : spriteArredondado);
  // The icon keeps the middle 52 percent of the button: a size of 124 gives an inset of 29.76 and
  // an icon of about 64.5.
  float inset = 0.24f * size;
  Icone(Esticar(Novo("Icone", object), inset, inset, inset, inset), std::move(icon), corTexto);
  return Cores(object.Add<ui::Button>());
}

ui::Slider& MusicPlayerUI::CriarSlider(Object& parent, const char* name) const {
  Object& object = Altura(Novo(name, parent), 44);
  Flex(object);
  // The visible bars are only 12 high and ignore the pointer, so this clear image provides a
  // 44-high area to press.
  Img(object, kClear);
  Object& fill = Esticar(Novo("Fill", Band(Novo("FillArea", object), 0.5f, 0, 12, 0)));
  Object& track = Band(Novo("Fundo", object), 0.5f, 0, 12, 0);
  // Created after the fill area but moved ahead of it, so that the fill is drawn over the track
  // and not hidden by it.
  track.SetSiblingIndex(0);
  for (ui::Image* bar : {&Rounded(track, corNeutro), &Rounded(fill, corDestaque)}) {
    bar->borderScale = 0.5f;
    bar->pointerTarget = false;
  }
  Object& handle = Esticar(Novo("Handle", Band(Novo("HandleArea", object), 0.5f, 0, 24, 0)));
  // On a stretched object the size is added to the span of its anchors, so 10 on top of the area's
  // 24 makes the handle 34 high.
  RectOf(handle).size = {28, 10};

  auto& slider = Cores(object.Add<ui::Slider>());
  slider.fill = RectOf(fill);
  slider.handle = RectOf(handle);
  slider.tinted = Rounded(handle, corTexto);
  slider.navigable = false;
  return slider;
}

void MusicPlayerUI::Construir() {
  // These come first because the builders below take the sprites as they are at that moment. The
  // remaining icons are not drawn in code; Icone switches off one that is empty.
  Garantir(iconePlay, "Play");
  Garantir(iconePause, "Pause");
  Garantir(iconeProxima, "Proxima");
  Garantir(iconeAnterior, "Anterior");
  Garantir(iconeVolume, "Volume");
  Garantir(iconeAleatorio, "Aleatorio");

  canvasRoot = Novo("CanvasMusicPlayer", Owner());
  canvasRoot->Add<ui::Canvas>().sortOrder = ordemCanvas;
  ConstruirBG();
  root = Esticar(Novo("PainelMusicas", *canvasRoot));
  Img(*root, corEscurecer);
  ConstruirPainel();
  ConstruirBarraInferior();
  ConstruirModal();
  ConstruirToast();
}

// The background is a sibling of the panel's root, not its child, so Abrir and Fechar must switch
// both.
void MusicPlayerUI::ConstruirBG() {
  bg = Novo("BG", *canvasRoot);
  RectOf(*bg).size = {3000, 2000};
  Icone(*bg, spriteBG, corBG);
}

void MusicPlayerUI::ConstruirPainel() {
  painel = Esticar(Novo("Painel", *root), 0, margemBaixo, 0, margemTopo);
  // The side margins are fractions of the width, unlike those above and below: a margemLateral of
  // 0.1 leaves the panel 80 percent. LimitWidth reads these anchors again to work out the width
  // available.
  RectOf(*painel).anchorMin.x = margemLateral;
  RectOf(*painel).anchorMax.x = 1 - margemLateral;
  Rounded(*painel, corFundo);

  Object& header = Band(Novo("Header", *painel), 1, Margem, AlturaBotao, Margem);
  HLayout(header, Espaco, true);
  Icone(Tamanho(Novo("Icone", header), 60, 60), iconeMusica, corDestaque);
  txtTitulo = Txt(Novo("txtTitulo", header), 48, corTexto, Align::Left);
  txtContagem = Txt(Novo("txtContagem", header), 30, corTextoSec, Align::Left);
  Flex(txtContagem->Owner());
  btnAdicionar = Btn(header, "btnAdicionar", corDestaque, 320, txtAdicionar);

  // The 160 at the top is the room for the header. It does not follow Margem or AlturaBotao, so a
  // change to either must be matched here.
  Object& body = Esticar(Novo("Corpo", *painel), Margem, Margem, Margem, 160);
  ConstruirPlayer(body);
  ConstruirLista(body);
}

void MusicPlayerUI::ConstruirPlayer(Object& body) {
  Object& column = Esticar(Novo("Player", body), 0, 0, Espaco, 0);
  // The column ends where the list begins, at 0.45 in ConstruirLista. Each side keeps Espaco
  // clear, so the gap is twice that; change both anchors together.
  RectOf(column).anchorMax.x = 0.45f;
  Rounded(column, corLista);
  VLayout(column, Margem, Margem, Align::Center);

  Object& texts = VLayout(Novo("Textos", column), 6).Owner();
  txtTocandoAgora = Txt(Altura(Novo("txtTocandoAgora", texts), 34), 26, corTextoSec);
  txtNome = Txt(Altura(Novo("txtNome", texts), 54), 40, corTexto);
  // A long name first shrinks from 40 towards 26 and is cut with an ellipsis only after that. Flex
  // lets it be narrower than its text, so it can't widen the column.
  txtNome->minFontSize = 26;
  txtNome->overflow = ui::Label::Overflow::Ellipsis;
  Flex(txtNome->Owner());
  txtInfo = Txt(Altura(Novo("txtInfo", texts), 32), 26, corTextoSec);

  Object& progress = VLayout(Novo("Progresso", column), 2).Owner();
  // The progress and the controls each sit in a group, so that AtualizarEstado can dim and disable
  // them as a whole when there are no songs.
  grupoProgresso = progress.Add<ui::Group>();
  sliderProgresso = CriarSlider(progress, "sliderProgresso");
  // MusicPlayerArrasto looks up the slider on its own object, so it must be added to the object
  // that CriarSlider made, after the slider.
  arrastoProgresso = sliderProgresso->Owner().Add<MusicPlayerArrasto>();
  Object& times = Altura(Novo("Tempos", progress), 30);
  HLayout(times, 0, true).expandWidth = true;
  txtTempo = Txt(Novo("txtTempo", times), 26, corTextoSec, Align::Left);
  txtDuracao = Txt(Novo("txtDuracao", times), 26, corTextoSec, Align::Right);

  Object& controls = Altura(Novo("Controles", column), 124);
  HLayout(controls, Espaco).align = Align::Center;
  grupoControles = controls.Add<ui::Group>();
  btnAleatorio = BtnIcone(controls, "btnAleatorio", iconeAleatorio, kClear, 76, false);
  btnAnterior = BtnIcone(controls, "btnAnterior", iconeAnterior, corNeutro, 92, true);
  btnPlay = BtnIcone(controls, "btnPlay", iconePlay, corDestaque, 124, true);
  btnProxima = BtnIcone(controls, "btnProxima", iconeProxima, corNeutro, 92, true);
  btnRepetir = BtnIcone(controls, "btnRepetir", iconeRepetir, kClear, 76, false);
  Gradiente(*btnPlay->Background());
  imgAleatorio = IconOf(*btnAleatorio);
  imgPlay = IconOf(*btnPlay);
  imgRepetir = IconOf(*btnRepetir);
  // Undoes the inset from BtnIcone: the repeat icon fills all 76 of its button instead of about
  // 39.5.
  Esticar(imgRepetir->Owner());

  Object& volume = HLayout(Altura(Novo("Volume", column), 44), Espaco).Owner();
  Icone(Tamanho(Novo("Icone", volume), 44, 44), iconeVolume, corTextoSec);
  sliderVolume = CriarSlider(volume, "sliderVolume");
}

void MusicPlayerUI::ConstruirLista(Object& body) {
  Object& area = Esticar(Novo("Lista", body), Espaco, 0, 0, 0);
  RectOf(area).anchorMin.x = 0.45f;
  Rounded(area, corLista);
  // `lista` is the scrolling content that receives the rows. ReconstruirLista destroys every child
  // it has, so nothing permanent may be put there; the message for an empty list hangs from the
  // area instead.
  lista = ui::ScrollingColumn(area, Espaco, Espaco, {}, 40);
  lista->Get<ui::Stack>()->align = Align::Top;

  vazio = Esticar(Novo("Vazio", area));
  // Without forced width, the icon and the button keep their own 120 and 440 in the centre.
  VLayout(*vazio, Margem, Margem, Align::Center).expandWidth = false;
  Icone(Tamanho(Novo("Icone", *vazio), 120, 120), iconeMusica, kWhite.WithAlpha(0.2f));
  Object& texts = VLayout(Novo("Textos", *vazio), 6).Owner();
  txtVazio = Txt(Altura(Novo("txtVazio", texts), 44), 35, corTexto);
  txtVazioSub = Txt(Altura(Novo("txtVazioSub", texts), 36), 28, corTextoSec);
  btnAdicionarVazio = Btn(*vazio, "btnAdicionarVazio", corDestaque, 440, txtAdicionarVazio);
}

void MusicPlayerUI::ConstruirBarraInferior() {
  Object& bar = Img(Band(Novo("BarraInferior", *root), 0, 0, AlturaBotao, 0), corCard).Owner();
  Object& back = ui::AddRect(bar, "btnFechar").Place({0, 0}, {60, 0}, {390, AlturaBotao}).Owner();
  Img(back, kClear);
  btnFechar = PlainButton(back);
  // The arrow takes the first 100 of the button's 390, since 390 - 290 = 100, and the text's left
  // inset of 100 starts it where the arrow ends.
  Object& arrow = Esticar(Novo("Icon", back), 0, 0, 290, 0);
  arrow.SetLocalRotation(Euler(0, 0, 180));
  Gradiente(Icone(arrow, iconeVoltar, corDestaque));
  txtVoltar = Txt(Esticar(Novo("txtVoltar", back), 100), 35, corTexto, Align::Left);
}

void MusicPlayerUI::ConstruirModal() {
  modal = Esticar(Novo("Confirmar", *root));
  // Beside the box rather than round it, so that a click on the box is not one on the dimmed area.
  btnDimModal = PlainButton(Img(Esticar(Novo("btnDimModal", *modal)), kBlack.WithAlpha(0.6f)).Owner());
  btnDimModal->navigable = false;
  Object& box = Rounded(Novo("Caixa", *modal), corFundo).Owner();
  RectOf(box).size = {860, 400};
  txtModal = Txt(Esticar(Novo("txtModal", box), Margem, 160, Margem, Margem), 36, corTexto);
  // Txt turns both off, but the question spans several lines and PedirRemover writes size and
  // colour tags into it.
  txtModal->wrap = txtModal->richText = true;
  txtModal->overflow = ui::Label::Overflow::Ellipsis;
  Object& buttons = HLayout(Band(Novo("Botoes", box), 0, Margem, AlturaBotao, Margem), Espaco, true).Owner();
  btnNao = Btn(buttons, "btnNao", corLinha, 0, txtNao);
  btnSim = Btn(buttons, "btnSim", corVermelho, 0, txtSim);
}

void MusicPlayerUI::ConstruirToast() {
  // The notice hangs from the canvas and not from the root, so it can still appear while the
  // screen is closed. The height and position given here are only a start, as Toast sets both for
  // each message.
  toastRoot = ui::AddRect(*canvasRoot, "Aviso").Place({0.5f, 1}, {0, -50}, {1100, 50}).Owner();
  Rounded(*toastRoot, corFundo).pointerTarget = false;
  toastGroup = toastRoot->Add<ui::Group>();
  toastGroup->alpha = 0;
  // The notice lies over other controls and must not take their clicks, even while it is visible.
  toastGroup->blocksPointer = toastGroup->interactable = false;
  txtToast = Txt(Esticar(Novo("txtToast", *toastRoot), 24, 8, 24, 8), 32, corTexto);
  txtToast->minFontSize = 20;
}

// The button goes under paiBotao, outside this screen's canvas, so it stays in view when the
// screen closes. The caller makes sure that paiBotao is set.
void MusicPlayerUI::CriarBotaoAbrir() {
  Object& button = ui::AddRect(*paiBotao, "btnHud").Place({0, 1}, {}, {100, 100}).Owner();
  Img(button, corFundoBotao, fundoBotao);
  btnHud = button.Add<ui::Button>();
  Object& icon = Icone(Novo("Icon", button), iconeMusica, corIconeBotao).Owner();
  RectOf(icon).size = Vec2(tamIconeBotao);
}

// The handlers keep the song's index, not the song, so a row is valid only until the list changes,
// after which all rows must be rebuilt. Rows must be made in the order of the songs, because
// AtualizarEstado matches linhas[i] with song i.
void MusicPlayerUI::CriarLinha(int index, const MusicaSalva& song) {
  std::string number = std::to_string(index + 1);
  Object& row = Altura(Novo("Musica_" + number, *lista), AlturaBotao);
  Rounded(row, corLinha);
  Cores(row.Add<ui::Button>()).onClick.Add(this, [this, index] { TocarLinha(index); });
  HLayout(row, Espaco, true).padding = {24, 15, 15, 15};

  Linha& line = linhas.emplace_back();
  // The number and the music icon share this cell. AtualizarEstado shows the icon for the current
  // song and the number for the others.
  Object& first = Tamanho(Novo("Numero", row), 56, -1);
  line.numero = Txt(Esticar(Novo("Txt", first)), 30, corTextoSec);
  line.numero->text = number;
  line.icone = Icone(Esticar(Novo("Tocando", first), 8, 12, 8, 12), iconeMusica, corDestaque).Owner();
  line.nome = Txt(Novo("Nome", row), 35, corTexto, Align::Left);
  line.nome->text = song.nome;
  line.nome->overflow = ui::Label::Overflow::Ellipsis;
  Flex(line.nome->Owner());
  Txt(Tamanho(Novo("Duracao", row), 100, -1), 30, corTextoSec, Align::Right).text =
      song.duracao > 0 ? Tempo(song.duracao) : "--:--";

  // The temporary name lives until the call ends, and Novo keeps its own string.
  ui::Button& remove = BtnIcone(row, ("Remover_" + number).c_str(), iconeFechar, kClear, 70, false);
  IconOf(remove).color = corTextoSec;
  remove.onClick.Add(this, [this, index] { PedirRemover(index); });
}

}  // namespace korvo
