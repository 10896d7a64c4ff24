// How the binding screen is built. Sizes are units of a 1920x1080 canvas.
#include "controls/GamepadBindUI.h"
#include "platform/core/Text.h"
#include "platform/ui/Building.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shapes.h"

namespace korvo {
namespace {

using Direction = ui::Stack::Direction;

// Puts the generated canvas above those with a lower order.
constexpr int kSortOrder = 500;
constexpr float kSideMargin = 40, kTrackHeight = 14;
// The wheel moves the list by its sensitivity for each line, and a notch of a desktop mouse turns three: the
// keys are then a few notches away, not fifteen.
constexpr float kScrollSensitivity = 45, kLinesPerNotch = 3;

ui::Rect& RectOf(const Component& part) { return *part.Get<ui::Rect>(); }

/// A strip across the window at its top (`edge` 1) or bottom (0), between two heights measured from there.
void Strip(ui::Rect& rect, float edge, float low, float high) {
  // Both anchors lie on the same edge, so the offsets alone give the height: edge 1 with -100 and
  // -20 is a strip 80 high that starts 20 below the top.
  rect.anchorMin = {0, edge};
  rect.anchorMax = {1, edge};
  rect.SetOffsets({kSideMargin, low}, {-kSideMargin, high});
}

void Track(ui::Rect& rect) {
  rect.anchorMin = {0, 0.5f};
  rect.anchorMax = {1, 0.5f};
  // The width is relative to the anchors, so 0 means the parent's full width.
  rect.size = {0, kTrackHeight};
}

// Tells the parent's layout what size to give the object. Axis 0 is width and 1 is height;
// `flexible` is its share of the room left over.
void Wish(Object& object, int axis, float min, float preferred, float flexible = 0) {
  auto& hints = ui::HintsOf(object);
  hints.min[axis] = min;
  hints.preferred[axis] = preferred;
  hints.flexible[axis] = flexible;
}
void Width(Object& object, float min, float preferred, float flexible = 0) {
  Wish(object, 0, min, preferred, flexible);
}
// The minimum equals the preferred height, so a long list scrolls instead of squeezing its rows.
void Height(Object& object, float height) { Wish(object, 1, height, height); }

}  // namespace

// Inside a canvas the component's own rectangle is used, stretched to fill its parent. Otherwise a
// canvas is added as a child, under the name by which RemontarInterno finds and discards it.
Object& GamepadBindUI::Raiz() {
  if (Get<ui::Rect>() && Owner().GetInParents<ui::Canvas>()) return Get<ui::Rect>()->Stretch().Owner();
  Object& root = ui::AddRect(Owner(), "CanvasBinds").Owner();
  root.Add<ui::Canvas>().sortOrder = kSortOrder;
  return root;
}

// Builds the root if there is none, the window in it, and in the window the header, footer,
// scrolling area and bar. The names of these parts matter: RemontarInterno discards them by name,
// so a new part placed directly in the root must be listed in GERADOS. Returns the empty rectangle
// that will hold the rows.
ui::Rect& GamepadBindUI::GerarTela() {
  if (!painel) {
    ui::Image& dimmer = Bloco("PainelBinds", Raiz(), corOverlay);
    // The dimmer covers the whole screen, so it must not have the rounded corners that Bloco
    // gives.
    dimmer.sprite = nullptr;
    painel = RectOf(dimmer).Stretch().Owner();
  }
  Object& window = RectOf(Bloco("Janela", *painel, corFundo))
                       .Stretch(margemPainel, margemPainel, margemPainel, margemPainel)
                       .Owner();
  if (gerarTituloERodape) BuildHeaderAndFooter(window);

  // The insets clear the strips of BuildHeaderAndFooter: the footer ends 90 above the bottom and
  // the list starts at 110; the toggle ends 170 below the top and the list at 185. Change them
  // together.
  Object& area =
      RectOf(Bloco("Scroll", window, kClear))
          .Stretch(kSideMargin, gerarTituloERodape ? 110 : 20, kSideMargin, gerarTituloERodape ? 185 : 20)
          .Owner();
  area.Add<ui::Mask>();
  auto& scroll = area.Add<ui::ScrollView>();
  scroll.elastic = true;
  // 45 * 3 = 135 units a notch, about one and a half rows at the standard height of 78 plus 12 of
  // spacing.
  scroll.wheelStep = kScrollSensitivity * kLinesPerNotch;
  // The bar is a child of the window, not of the area, whose mask would cut it off. It stands in
  // the middle of the right margin and copies the area's vertical position and size.
  ui::Rect& bar = ui::AddRect(window, "ScrollBar");
  bar.anchorMin = {1, 0};
  bar.anchorMax = {1, 1};
  bar.position = {-kSideMargin / 2, RectOf(scroll).position.y};
  bar.size = {8, RectOf(scroll).size.y};
  scroll.thumb = RectOf(Bloco("Thumb", bar.Owner(), corDesligado)).Stretch();
  scroll.content = ui::AddRect(area, "Conteudo");
  return *scroll.content;
}

void GamepadBindUI::BuildHeaderAndFooter(Object& window) {
  std::string title =
      titulo.empty() ? T("Configuração de Controles", "Control Setup", "Configuración de Controles") : titulo;
  Strip(RectOf(Texto("Titulo", window, title, fonteTitulo, ui::Align::Center)), 1, -100, -20);
  ui::Image& toggle = Bloco("ToggleGamepad", window, kWhite);
  Gradiente(toggle);
  Strip(RectOf(toggle), 1, -170, -110);
  // The caption stays empty until Atualizar writes the state and the device into it.
  toggleTexto = MakeButton(toggle, "", [this] { AlternarGamepad(); });

  ui::Rect& strip = ui::AddRect(window, "Rodape");
  Strip(strip, 0, 20, 90);
  Object& footer = strip.Owner();
  auto& row = footer.Add<ui::Stack>(Direction::Row, 20);
  row.expandWidth = row.expandHeight = true;
  Gradiente(Botao(T("Detectar automático", "Auto detect", "Detectar automático"), footer, kWhite,
                  &GamepadBindUI::AutoConfigurar));
  Botao(T("Limpar tudo", "Clear all", "Borrar todo"), footer, Color::Bytes(150, 60, 55),
        &GamepadBindUI::LimparTudo);
  Botao(T("Fechar", "Close", "Cerrar"), footer, Color::Bytes(80, 90, 96), &GamepadBindUI::Fechar);
}

// Runs at each Montar on the same container, so it reuses the column and the fitting component
// where they exist. The content's height then follows its rows, which gives the scroll view its
// range.
void GamepadBindUI::PrepararContainer(ui::Rect& container) {
  Object& object = ui::Band(container.Owner(), 1, -container.position.y, container.size.y);
  ui::Stack& column =
      object.Get<ui::Stack>() ? *object.Get<ui::Stack>() : object.Add<ui::Stack>(Direction::Column);
  column.spacing = 12;
  column.padding = {.top = 4, .bottom = 4};
  column.expandWidth = true;
  object.GetOrAdd<ui::FitContent>();
}

// Each line is tied to a field of GamepadInput by a member pointer, so a new setting needs just
// the field and one call here. The last heading introduces the action rows that Montar adds next.
void GamepadBindUI::CriarAjustes() {
  using G = GamepadInput;
  Titulo(T("AJUSTES", "SETTINGS", "AJUSTES"));
  LinhaSlider(T("Sensibilidade da direção", "Steering sensitivity", "Sensibilidad de dirección"), 0.3f, 2,
              &G::sensDirecao, 2);
  LinhaSlider(T("Zona morta da direção", "Steering deadzone", "Zona muerta de dirección"), 0, 0.3f,
              &G::zonaMortaDirecao, 2);
  LinhaSlider(T("Suavização da direção", "Steering smoothing", "Suavizado de dirección"), 0, 0.5f,
              &G::suavizacaoDirecao, 2);
  LinhaSlider(T("Assistência em alta velocidade", "High speed assist", "Asistencia a alta velocidad"), 0, 1,
              &G::assistenciaVelocidade, 2);
  Alternador(T("Inverter direção", "Invert steering", "Invertir dirección"), &G::inverterDirecao);
  LinhaSlider(T("Sensibilidade da câmera", "Camera sensitivity", "Sensibilidad de cámara"), 40, 300,
              &G::sensCamera, 0);
  Alternador(T("Inverter Y da câmera", "Invert camera Y", "Invertir Y de cámara"), &G::inverterY);
  // Passes its own setter, so Alternador neither flips the field nor saves by itself.
  Alternador(T("Esconder botões da tela", "Hide on-screen buttons", "Ocultar botones en pantalla"),
             &G::esconderUIToque, [](bool hide) { GI()->SetEsconderUIToque(hide); });
  Titulo(T("TECLAS", "KEYS", "TECLAS"));
}

GamepadBindUI::Linha GamepadBindUI::CriarLinha(const AcaoInput& action) {
  Object& row = Row("Linha_" + action.id, NomeAcao(action));
  Linha linha{action.id};
  for (int slot = 0; slot < 2; ++slot) {
    ui::Image& block = Bloco("Slot" + std::to_string(slot), row, corBotao);
    Width(block.Owner(), larguraSlot, larguraSlot);
    linha.fundos[slot] = block;
    // The id is copied, since the button can outlast the reference to the action. "None" stands
    // until Atualizar writes the real binding.
    linha.textos[slot] = MakeButton(block, "None", [this, id = action.id, slot] { Clique(id, slot); });
  }
  return linha;
}

void GamepadBindUI::Titulo(const std::string& text) {
  ui::Label& heading = Texto("Linha_titulo_" + text, conteudo->Owner(), text, fonteLabel, ui::Align::Left);
  heading.color = kWhite.WithAlpha(0.55f);
  Height(heading.Owner(), 46);
}

// The slider writes each change straight into the setting and saves it, so there is nothing to
// confirm or undo.
void GamepadBindUI::LinhaSlider(const std::string& name, float min, float max, float GamepadInput::*setting,
                                int decimals) {
  Object& row = Row("Linha_aj_" + name, name);
  Object& control = Bloco("Slider", row, kClear).Owner();
  Width(control, 260, 420);
  Track(RectOf(Bloco("Fundo", control, Color::Bytes(12, 18, 22))));
  ui::Rect& fillArea = ui::AddRect(control, "FillArea");
  Track(fillArea);

  auto& slider = control.Add<ui::Slider>();
  slider.navigable = false;
  slider.minValue = min;
  slider.maxValue = max;
  slider.fill = RectOf(Bloco("Fill", fillArea.Owner(), corBotao)).Stretch();
  slider.tinted = Bloco("Handle", ui::AddRect(control, "HandleArea").Stretch().Owner(), kWhite);
  // The handle is 34 wide and 24 high, so it stands out 5 above and below the track.
  slider.handle = RectOf(*slider.tinted).Place(Vec2(0.5f), {}, {34, kTrackHeight + 10});
  // Set silently and before the handler is bound, so that building the screen saves nothing.
  slider.SetSilently(GI()->*setting);

  ui::Label& shown = Texto("Valor", row, Text::Fixed(slider.Value(), decimals), fonteBotao, ui::Align::Right);
  Width(shown.Owner(), 110, 110);
  slider.onChanged.Bind(shown, [&shown, setting, decimals](float value) {
    shown.text = Text::Fixed(value, decimals);
    // The core is looked up at each change, so no pointer to it is kept here.
    GI()->*setting = value;
    GI()->SalvarAjustes();
  });
}

// Without `set`, a click flips the field and saves; with it, the wanted value is handed over and
// the rest is left to the function.
void GamepadBindUI::Alternador(const std::string& name, bool GamepadInput::*setting,
                               std::function<void(bool)> set) {
  ui::Image& block = Bloco("Valor", Row("Linha_aj_" + name, name), kWhite);
  Width(block.Owner(), larguraSlot, larguraSlot);
  ui::Label& label = MakeButton(block, "", [setting, set = std::move(set)] {
    if (set) return set(!(GI()->*setting));
    GI()->*setting = !(GI()->*setting);
    GI()->SalvarAjustes();
  });
  auto show = [this, &block, &label, setting] {
    block.color = GI()->*setting ? corLigado : corDesligado;
    label.text = GI()->*setting ? T("SIM", "YES", "SÍ") : T("NÃO", "NO", "NO");
  };
  // Has to run after the action that MakeButton bound, because it reads the setting again to show
  // the new value.
  block.Get<ui::Button>()->onClick.Bind(label, show);
  // Nothing has been clicked yet, so the first state is painted here.
  show();
}

// The caller gives the full name, which must begin with "Linha_" for Montar to discard the row
// later.
Object& GamepadBindUI::Row(const std::string& name, const std::string& caption) {
  Object& row = Bloco(name, conteudo->Owner(), corLinha).Owner();
  Height(row, alturaLinha);
  ui::RowStack(row, 20, {24, 24, 12, 12}).expandHeight = true;
  // The caption alone has a flexible width, so it takes the spare room and the controls line up on
  // the right.
  Width(Texto("Nome", row, caption, fonteLabel, ui::Align::Left).Owner(), 200, 420, 1);
  return row;
}

ui::Image& GamepadBindUI::Bloco(std::string name, Object& parent, Color color) const {
  return ui::Paint(ui::Child(parent, std::move(name)), color,
                   spriteCantos ? spriteCantos : ui::RoundedRect(12));
}

ui::Label& GamepadBindUI::Texto(std::string name, Object& parent, std::string text, float size,
                                ui::Align align) const {
  ui::Label& label = ui::Write(ui::Child(parent, std::move(name)), std::move(text), size, corTexto, align);
  label.wrap = false;
  return label;
}

ui::Label& GamepadBindUI::MakeButton(ui::Image& block, std::string text, std::function<void()> action) {
  auto& button = block.Owner().Add<ui::Button>();
  button.navigable = false;  // here the arrows and the d-pad are things to bind
  button.onClick.Bind(*this, std::move(action));
  ui::Label& label = Texto("Txt", block.Owner(), std::move(text), fonteBotao, ui::Align::Center);
  // Texts do not wrap, so a long binding or translation shrinks instead, to half the size at most:
  // from 28 to 14 by default.
  label.minFontSize = fonteBotao / 2;
  RectOf(label).Stretch(8, 0, 8, 0);
  return label;
}

ui::Image& GamepadBindUI::Botao(const std::string& text, Object& parent, Color color,
                                void (GamepadBindUI::*action)()) {
  ui::Image& block = Bloco("Btn_" + text, parent, color);
  MakeButton(block, text, [this, action] { (this->*action)(); });
  return block;
}

void GamepadBindUI::Gradiente(ui::Image& image) const { ui::Shade(image, corGradiente1, corGradiente2); }

}  // namespace korvo
