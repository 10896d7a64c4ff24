// The screen on which the player assigns keys, buttons and axes, and tunes steering and camera. It builds
// itself, and keeps the truck from hearing any input while it is open.
#pragma once

#include <array>

#include "controls/GamepadInput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class GamepadBindUI : public Component {
 public:
  Ref<ui::Rect> conteudo;        ///< holds the rows; generated
  Ref<Object> painel;            ///< the screen's root; generated when empty
  Ref<Object> painelBackground;  ///< optional; active while the screen is open
  bool comecarFechado = true;
  std::string titulo;  ///< empty for the standard one
  std::vector<std::string> idsOcultos{"menu"};
  bool gerarTituloERodape = true, mostrarAjustes = true;

  Color corFundo = Color::Bytes(24, 30, 34, 245), corLinha = Color::Bytes(28, 72, 82);
  Color corBotao = Color::Bytes(18, 115, 212), corCapturando = Color::Bytes(230, 145, 20);
  Color corLigado = Color::Bytes(40, 140, 80), corDesligado = Color::Bytes(90, 95, 100);
  Color corGradiente1 = Color::Bytes(198, 158, 73), corGradiente2 = Color::Bytes(202, 133, 33);
  Color corTexto = kWhite, corOverlay = kBlack.WithAlpha(0.6f);
  float fonteTitulo = 40, fonteLabel = 30, fonteBotao = 28;
  float alturaLinha = 78, larguraSlot = 300, margemPainel = 100;
  SpritePtr spriteCantos;  ///< generated when empty

  bool Aberto() const { return painel && painel->ActiveSelf(); }
  void Abrir();
  void Fechar();
  void Alternar() { Aberto() ? Fechar() : Abrir(); }
  void AlternarGamepad();
  void AutoConfigurar();
  void LimparTudo();
  void RestaurarPadrao() { LimparTudo(); }
  void Remontar() { RemontarInterno(false); }

  /// "pt", "en" or "es".
  static std::string Idioma();
  static std::string T(const char* pt, const char* en, const char* es);
  static std::string NomeAcao(const AcaoInput& action);

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { Bloquear(false); }

 private:
  struct Linha {
    std::string id;
    std::array<Ref<ui::Label>, 2> textos;
    std::array<Ref<ui::Image>, 2> fundos;
  };

  static GamepadInput* GI();
  void Garantir();
  void Montar();
  void RemontarInterno(bool tudo);
  void SetOpen(bool open);
  void Bloquear(bool block);
  void Atualizar();
  bool IsCapturing(const std::string& id, int slot) const;
  void Clique(const std::string& id, int slot);

  Object& Raiz();
  ui::Rect& GerarTela();
  void BuildHeaderAndFooter(Object& window);
  static void PrepararContainer(ui::Rect& container);
  void CriarAjustes();
  Linha CriarLinha(const AcaoInput& action);
  void Titulo(const std::string& text);
  void LinhaSlider(const std::string& name, float min, float max, float GamepadInput::*setting, int decimals);
  void Alternador(const std::string& name, bool GamepadInput::*setting, std::function<void(bool)> set = {});
  Object& Row(const std::string& name, const std::string& caption);
  ui::Image& Bloco(std::string name, Object& parent, Color color) const;
  ui::Label& Texto(std::string name, Object& parent, std::string text, float size, ui::Align align) const;
  ui::Label& MakeButton(ui::Image& block, std::string text, std::function<void()> action);
  ui::Image& Botao(const std::string& text, Object& parent, Color color, void (GamepadBindUI::*action)());
  void Gradiente(ui::Image& image) const;

  std::vector<Linha> linhas;
  Ref<ui::Label> toggleTexto;
  bool montado = false, modoAuto = false, estadoAnterior = false;
  std::string idiomaAtual;
  double proximaChecagem = 0;   ///< s of real time
  bool capturavaAntes = false;  ///< a capture ran in the last frame
};

}  // namespace korvo
