// The music player's screen, which builds itself from a theme when it starts.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class MusicPlayer;
struct MusicaSalva;

/// Turns a drag of the slider on its object into one action, when it is let go.
class MusicPlayerArrasto : public Component {
 public:
  bool Arrastando = false;
  std::function<void()> AoSoltar;

 protected:
  void OnCreate() override;
  void OnDisable() override { Arrastando = false; }
};

class MusicPlayerUI : public Component {
 public:
  /// "1:05", "1:02:05"
  static std::string Tempo(float seconds);

  Color corFundo = Color::Bytes(28, 28, 28), corCard = Color::Bytes(30, 30, 30),
        corLista = Color::Bytes(40, 40, 40);
  Color corLinha = Color::Bytes(50, 50, 50), corNeutro = Color::Bytes(50, 50, 50);
  Color corDestaque = Color::Bytes(201, 141, 49), corVermelho{0.8f, 0.24f, 0.24f};
  Color corTexto = kWhite, corTextoSec = Color::Grey(0.7f), corEscurecer = kClear,
        corBG = Color::Grey(0.783f);
  bool usarGradiente = true;
  Color corGradiente1 = Color::Bytes(198, 158, 73), corGradiente2 = Color::Bytes(202, 133, 33);
  float margemLateral = 0;  ///< share of the screen's width
  float margemTopo = 130, margemBaixo = 130;
  float larguraMaxima = 1500;  ///< 0 for no limit
  int ordemCanvas = 50;
  bool avisarAoTrocarMusica = true;  ///< while the screen is closed
  /// Where the toast's top hangs while the screen is closed, clear of what the scene keeps along its top.
  float toastTopoFechado = 50;

  // The button that opens it: given, or made in paiBotao.
  Ref<ui::Button> btnHud;
  Ref<Object> paiBotao;
  SpritePtr fundoBotao;
  Color corFundoBotao = kBlack.WithAlpha(0.35f), corIconeBotao = Color::Bytes(255, 255, 255, 150);
  float tamIconeBotao = 80;

  // All optional.
  SpritePtr spriteBG, spriteArredondado, spriteCirculo;
  SpritePtr iconeMusica, iconeFechar, iconeVoltar, iconeRepetir, iconeRepetirUma;
  /// Drawn when left empty.
  SpritePtr iconePlay, iconePause, iconeProxima, iconeAnterior, iconeVolume, iconeAleatorio;

  bool Aberto() const { return root && root->ActiveSelf(); }
  void Abrir();
  void Fechar();
  void Alternar() { Aberto() ? Fechar() : Abrir(); }
  /// Shown as it is, without tags.
  void Toast(const std::string& msg);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  static constexpr float Margem = 30, Espaco = 15, AlturaBotao = 100;

  struct Linha {
    Ref<ui::Label> numero, nome;
    Ref<Object> icone;
  };

  // Behaviour.
  void BindControls();
  void WriteFixedTexts();
  void ReconstruirLista();
  void AtualizarEstado();
  void ShowTimes();
  void LimitWidth();
  void TocarLinha(int index);
  void PedirRemover(int index);
  void ConfirmarRemover();
  void FecharModal();
  void ClicarAleatorio();
  void ClicarRepetir();
  Routine FadeToast();

  // Layout.
  void Construir();
  void ConstruirBG();
  void ConstruirPainel();
  void ConstruirPlayer(Object& body);
  void ConstruirLista(Object& body);
  void ConstruirBarraInferior();
  void ConstruirModal();
  void ConstruirToast();
  void CriarBotaoAbrir();
  void CriarLinha(int index, const MusicaSalva& song);
  ui::Image& Rounded(Object& object, Color color) const;
  void Gradiente(ui::Image& image) const;
  ui::Button& Btn(Object& parent, const char* name, Color color, float width, Ref<ui::Label>& caption) const;
  ui::Button& BtnIcone(Object& parent, const char* name, SpritePtr icon, Color color, float size,
                       bool circle) const;
  ui::Slider& CriarSlider(Object& parent, const char* name) const;

  Ref<MusicPlayer> player;
  Ref<Object> canvasRoot, bg, root, painel, lista, vazio, modal, toastRoot;
  Ref<ui::Button> btnFechar, btnAdicionar, btnAdicionarVazio, btnPlay, btnAnterior, btnProxima, btnAleatorio,
      btnRepetir, btnDimModal, btnSim, btnNao;
  Ref<ui::Image> imgPlay, imgAleatorio, imgRepetir;
  Ref<ui::Label> txtTitulo, txtContagem, txtTocandoAgora, txtNome, txtInfo, txtTempo, txtDuracao,
      txtAdicionar, txtVazio, txtVazioSub, txtAdicionarVazio, txtModal, txtSim, txtNao, txtToast, txtVoltar;
  Ref<ui::Slider> sliderProgresso, sliderVolume;
  Ref<ui::Group> grupoProgresso, grupoControles, toastGroup;
  Ref<MusicPlayerArrasto> arrastoProgresso;

  std::vector<Linha> linhas;
  std::string idiomaAtual;  ///< of the fixed texts
  int removerIndice = -1, ultimaAvisada = -1;
  TaskHandle toastCo;
};

}  // namespace korvo
