// The look of the drivers' panel and the pieces that it is built from. Sizes are canvas units.
#pragma once

#include "platform/ui/Building.h"
#include "platform/ui/TextField.h"

namespace korvo {

class PanelKit {
 public:
  SpritePtr spriteArredondado;
  SpritePtr spriteFundoPainel;  ///< the rounded one when unset
  Color corFundo{0.07f, 0.08f, 0.10f, 0.98f};
  Color corPainelModal{0.10f, 0.11f, 0.13f};
  Color corCard{0.15f, 0.16f, 0.19f};
  Color corNeutro{0.28f, 0.30f, 0.35f};
  Color corDestaque{1.00f, 0.62f, 0.10f};
  Color corVerde{0.20f, 0.68f, 0.33f};
  Color corVermelho{0.80f, 0.24f, 0.24f};
  Color corTexto = kWhite;
  Color corTextoSec{0.72f, 0.74f, 0.78f};
  Color corEscurecerFundo{0, 0, 0, 0.65f};

 protected:
  using Action = std::function<void()>;
  enum class Weight { Normal, Bold };

  // Colours inside texts.
  static constexpr char kGain[] = "#55DD77", kLoss[] = "#FF7070", kWarning[] = "#FFC040",
                        kActive[] = "#FFB020", kFaded[] = "#999999", kOverdue[] = "#FF6060",
                        kPenalty[] = "#FF9090";
  static std::string Tinted(const char* color, const std::string& text);
  /// The figures on one line, with bars between them.
  static std::string Figures(const std::vector<std::string>& figures);

  // Structure.
  static Object& Novo(std::string nome, Object& pai) { return ui::Child(pai, std::move(nome)); }
  static Object& Esticar(Object& r, float esq = 0, float baixo = 0, float dir = 0, float cima = 0);
  /// A strip across the parent, `y` below its top.
  static Object& Topo(Object& r, float y, float altura);
  static ui::Stack& HLayout(Object& r, float espaco, ui::Padding padding = {});
  static ui::Stack& VLayout(Object& r, float espaco, ui::Padding padding = {});
  static Object& Linha(Object& pai, float espaco, ui::Padding padding = {});
  /// A column that takes the rest of its row.
  static Object& Coluna(Object& pai, float espaco);
  /// Gives it the room that the rest of its row leaves.
  static void Flex(Object& c, float peso = 1);
  /// Returns the object to put items in.
  static Object& Scroll(Object& area);
  static void ScrollToTop(Object& list) { list.Get<ui::Rect>()->position = {}; }
  static void Limpar(Object& t);
  Object& Card(Object& list) const;

  // Things to look at.
  static ui::Label& Txt(Object& pai, std::string texto, float tamanho, Color cor,
                        ui::Align alinhamento = ui::Align::Left, Weight estilo = Weight::Normal);
  ui::Label& Heading(Object& pai, std::string texto, float tamanho) const;
  /// Muted and centred.
  ui::Label& Remark(Object& pai, std::string texto, float tamanho) const;
  /// Centred and bold, shrinking to fit its parent.
  ui::Label& FittedCaption(Object& pai, std::string texto, float smallest, float largest, Vec2 inset) const;
  ui::Image& Img(Object& r, Color cor, bool arredondado = true) const;
  /// A box, empty without a sprite.
  void Icone(Object& pai, SpritePtr sprite, Vec2 size, Color fundo) const;
  /// Returns the fill.
  ui::Rect& Barra(Object& pai) const;
  static void SetBarra(ui::Rect& fill, float v) { fill.anchorMax.x = Clamp01(v); }
  void LinhaValor(Object& pai, std::string texto, int64_t valor, float tamanho,
                  Weight estilo = Weight::Normal) const;
  void Separador(Object& pai) const;

  // Things to use.
  static ui::Button& Pressable(Object& r, Action acao);
  ui::Button& Btn(Object& pai, std::string texto, Color cor, Action acao, float altura,
                  std::string nome = "Btn") const;
  ui::Button& CloseButton(Object& pai, std::string nome, float side, Action acao) const;
  ui::TextField& Input(Object& pai, std::string nome, std::string dica, const std::string& valor,
                       int limite) const;
};

}  // namespace korvo
