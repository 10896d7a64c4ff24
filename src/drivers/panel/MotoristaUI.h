// The drivers' panel, built in code: the company page, the hired drivers and the candidates, with their
// dialogs, the toast and the menu's badge. It keeps no game state; every button is one call to the manager.
#pragma once

#include "drivers/MotoristaManager.h"
#include "drivers/panel/PanelKit.h"

namespace korvo {

class MotoristaUI : public Component, public PanelKit {
 public:
  enum Aba { kEmpresa, kContratados, kCandidatos };

  Vec2 margemTela{0.06f, 0.05f};  ///< shares of the screen
  float larguraMaxima = 1400;     ///< 0 for no limit
  Ref<Object> badgeMenu;
  Ref<ui::Label> textoBadgeMenu;
  bool contarEntregasProntas = true, contarMotoristasLivres = false;
  int maximoBadge = 99;
  bool criarBotaoAbrir = true;
  Vec2 posBotaoAbrir{-30, -30}, tamBotaoAbrir{300, 90};
  bool abrirNoStart = false;

  Ref<ui::Button> btnAbrir, btnFechar, btnFecharModal, btnDim;

  /// Happens at the start, unless the scene asked for it earlier.
  void Construir();
  void Abrir();
  void Fechar();
  void SetAba(int indice);
  void Reconstruir();
  void Toast(const std::string& msg);
  void AbrirRelatorio(const Motorista& m, const RelatorioViagem& r);
  void FecharModal();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  enum class Period { Today, Week, All };
  /// The parts of a hired driver's card that change between rebuilds.
  struct LiveCard {
    std::string id;
    Ref<ui::Label> state;
    Ref<ui::Rect> fill;
  };
  /// A field of the company card, whose unsaved text and focus outlast a rebuild.
  struct Draft {
    Ref<ui::TextField> field;
    std::string stored;  ///< what the field was given
    bool focused = false;
  };

  static MotoristaManager& Mgr() { return *MotoristaManager::Instance; }
  /// A proper name, translated and safe inside rich text.
  static std::string Name(const std::string& pt) { return ui::Literal(MotoristaManager::Tr(pt)); }
  static std::string Route(const std::string& from, const std::string& to) {
    return Name(from) + " > " + Name(to);
  }
  static std::string Load(const std::string& cargo, float tonnes);
  bool IsOpen() const { return root && root->ActiveSelf(); }

  // The frame.
  Object& FindOrAddCanvas();
  void BuildHeader();
  void BuildTabs();
  void ConstruirToast(Object& pai);
  void AtualizarTextosFixos();
  void AjustarLargura();
  void AtualizarBadge();
  void RefreshLiveTexts();
  std::string InfoLine() const;
  Routine FadeToast();
  void Resultado(const Refusal& erro);

  // The cards.
  void ListHired();
  void ListCandidates();
  Object& DriverCard(const Motorista& m);
  void CardContratado(const Motorista& m);
  void AddTruckAndState(Object& card, const Motorista& m);
  void AddDriverButtons(Object& row, const Motorista& m);
  void AddReportButton(Object& row, const Motorista& m);
  void AddFreeButtons(Object& row, const Motorista& m);
  void CardCandidato(const Motorista& m);
  Color CorNivel(NivelMotorista nivel) const;
  static std::string TextoEstado(const Motorista& m);

  // The dialogs.
  void ConstruirModal();
  void AbrirModal(const std::string& titulo);
  void ItemModal(const std::string& titulo, const std::string& sub, Color cor, bool ativo, SpritePtr icone,
                 Action acao);
  /// The action of a button that closes the dialog, runs the operation and shows its refusal.
  Action Answer(std::function<Refusal()> operation);
  void Confirmar(const std::string& texto, std::function<Refusal()> ok);
  /// Closes the window round what it shows, in the middle of the panel, rather than fill the whole panel.
  void FitModalToContent();
  void AbrirCaminhoes(const std::string& id);
  void AbrirFretes(const std::string& id);
  void AddRefreshButton(const Motorista& m);
  void ConfirmarEnvio(const std::string& id, const Frete& f);
  void AddReportAmounts(const RelatorioViagem& r);
  static std::string Faixa(DriverEconomy::Faixa range);

  // The company page.
  void ConstruirEmpresa();
  void CardEmpresa();
  void AddDraftField(Object& card, Draft& draft, const char* name, std::string hint,
                     const std::string& stored, int limit);
  void SaveCompany(const std::string& code);
  void AddPeriodButtons();
  void AddSummary(const std::vector<const Lancamento*>& entries);
  void AddDriverResults(const std::vector<const Lancamento*>& entries);
  void AddEntries(const std::vector<const Lancamento*>& entries);
  int64_t PeriodStart() const;
  static std::string DetalheLancamento(const Lancamento& l);

  Ref<Object> root, lista, modal, modalLista, toastRoot;
  Ref<ui::Rect> painel, modalWindow;
  Ref<ui::Label> txtTitulo, txtDinheiro, txtModalTitulo, txtBotaoAbrir, txtToast, txtInfo;
  std::vector<Ref<ui::Button>> tabs;  ///< by Aba
  Ref<ui::Group> toastGroup;
  TaskHandle toastCo;

  int aba = kContratados;
  Period periodoEmpresa = Period::Today;
  std::string idiomaAtual;
  float timer = 0;  ///< s of real time until the next refresh
  std::vector<LiveCard> dinamicos;
  Draft nameDraft, logoDraft;
};

}  // namespace korvo
