/*
 * Builds the drivers' panel once, hidden, and from then on only shows, hides and refills it.
 * Content changes along two paths: Reconstruir empties the list and rebuilds the chosen tab, while
 * OnFrame periodically rewrites just the texts and bars registered in dinamicos. The manager owns
 * the data and announces changes through events, which lead to a rebuild, a toast or a trip
 * report. The open button and the toast hang on the canvas beside the panel, so they work while it
 * is closed.
 */
#include "drivers/panel/MotoristaUI.h"

#include "drivers/Wording.h"
#include "platform/core/Log.h"

namespace korvo {

using namespace Wording;

namespace {

constexpr int kSortOrder = 50;
constexpr float kRefreshPeriod = 0.25f;  ///< s of real time
constexpr float kToastTime = 2.5f;       ///< s of real time
constexpr float kToastFadeRate = 3;      ///< 1/s
// Applied on both sides, so at the limit a tenth of the screen is still left for the panel.
constexpr float kWidestMargin = 0.45f;

ui::Label& CaptionOf(const ui::Button& button) {
  return *button.Owner().GetInChildren<ui::Label>(Search::All);
}

}  // namespace

// Subscriptions are keyed by this and undone in OnDisable. The two must list the same events, or
// the manager would go on calling a panel that is disabled or gone.
void MotoristaUI::OnEnable() {
  MotoristaManager::OnMudou.Add(this, &MotoristaUI::Reconstruir);
  // A notice is plain text, whereas Toast accepts markup, so it is made literal first.
  MotoristaManager::OnAviso.Add(this, [this](const std::string& text) { Toast(ui::Literal(text)); });
  MotoristaManager::OnRelatorio.Add(this, &MotoristaUI::AbrirRelatorio);
}

void MotoristaUI::OnDisable() {
  MotoristaManager::OnMudou.Remove(this);
  MotoristaManager::OnAviso.Remove(this);
  MotoristaManager::OnRelatorio.Remove(this);
}

void MotoristaUI::OnStart() {
  // Building and refreshing call the manager freely, so without one the component reports the
  // problem and turns itself off before anything is built.
  if (!MotoristaManager::Instance) {
    Log::Error("MotoristaUI: coloque o MotoristaManager na cena.");
    return SetEnabled(false);
  }
  if (!root) Construir();
  abrirNoStart ? Abrir() : Fechar();
}

// Uses the canvas this object already sits under; only when there is none does the object become a
// canvas itself.
Object& MotoristaUI::FindOrAddCanvas() {
  if (auto* canvas = Owner().GetInParents<ui::Canvas>()) return canvas->Owner();
  Owner().layer = ui::kLayer;
  Owner().GetOrAdd<ui::Rect>();
  Owner().Add<ui::Canvas>().sortOrder = kSortOrder;
  return Owner();
}

void MotoristaUI::Construir() {
  Object& canvas = FindOrAddCanvas();
  if (criarBotaoAbrir) {
    btnAbrir = Btn(
        canvas, {}, corDestaque, [this] { Abrir(); }, tamBotaoAbrir.y, "btnAbrir");
    btnAbrir->Get<ui::Rect>()->Place({1, 1}, posBotaoAbrir, tamBotaoAbrir);
    txtBotaoAbrir = CaptionOf(*btnAbrir);
  }
  root = Esticar(Novo("PainelMotoristas", canvas));
  root->SetActive(false);
  Img(*root, corEscurecerFundo, false);

  painel = ui::AddRect(*root, "Painel").Stretch();
  // A margin of 0.05 gives anchors of 0.05 and 0.95. The clamp keeps a large margin from making
  // the anchors cross.
  painel->anchorMin = glm::clamp(margemTela, 0.f, kWidestMargin);
  painel->anchorMax = 1.f - painel->anchorMin;
  ui::Image& background = Img(painel->Owner(), corFundo);
  if (spriteFundoPainel) background.sprite = spriteFundoPainel;

  BuildHeader();
  BuildTabs();
  // The top inset of 225 is the header's 120 plus the tabs' 90 and a gap of 15; change it along
  // with them.
  lista = Scroll(Esticar(Novo("Area", painel->Owner()), 20, 20, 20, 225));
  ConstruirModal();
  ConstruirToast(canvas);
}

void MotoristaUI::BuildHeader() {
  Object& header = Topo(Novo("Header", painel->Owner()), 0, 120);
  HLayout(header, 20, {40, 20, 15, 15}).expandHeight = true;
  txtTitulo = Heading(header, {}, 52);
  txtTitulo->minFontSize = 30;
  txtTitulo->richText = false;
  txtDinheiro = Txt(header, {}, 40, corVerde, ui::Align::Right, Weight::Bold);
  btnFechar = CloseButton(header, "btnFechar", 90, [this] { Fechar(); });
}

void MotoristaUI::BuildTabs() {
  Object& row = Topo(Novo("Abas", painel->Owner()), 120, 90);
  HLayout(row, 12, {20, 20, 0, 0});
  // The names follow the order of kEmpresa, kContratados and kCandidatos, which index tabs
  // elsewhere. The size is read before the button is added, so the first one gets index 0.
  for (const char* name : {"btnAbaEmpresa", "btnAbaContratados", "btnAbaCandidatos"})
    tabs.emplace_back(Btn(
        row, {}, corNeutro, [this, index = static_cast<int>(tabs.size())] { SetAba(index); }, 90, name));
}

void MotoristaUI::ConstruirToast(Object& pai) {
  toastRoot = ui::AddRect(pai, "Toast").Place({0.5f, 0}, {0, 60}, {1100, 100}).Owner();
  // Neither the image nor the group catches the pointer, so clicks pass through the toast, which
  // stays active even when fully transparent.
  Img(*toastRoot, kBlack.WithAlpha(0.85f)).pointerTarget = false;
  toastGroup = toastRoot->Add<ui::Group>();
  toastGroup->alpha = 0;
  toastGroup->blocksPointer = false;
  txtToast = FittedCaption(*toastRoot, {}, 20, 34, {20, 8});
}

void MotoristaUI::Abrir() {
  if (!root) return;
  // Shown first, because SetAba ends in Reconstruir, which returns at once for a closed panel.
  root->SetActive(true);
  root->BringToFront();
  AtualizarTextosFixos();
  AjustarLargura();
  toastRoot->BringToFront();
  FecharModal();
  // Typing left over from the last visit is dropped, so the company fields start from the stored
  // values.
  nameDraft = logoDraft = {};
  SetAba(aba);
}

void MotoristaUI::Fechar() {
  FecharModal();
  if (root) root->SetActive(false);
}

void MotoristaUI::AtualizarTextosFixos() {
  idiomaAtual = MotoristaManager::Idioma();
  txtTitulo->text =
      MotoristaManager::Instance ? Mgr().NomeEmpresa() : Phrase("Motoristas", "Drivers", "Conductores");
  CaptionOf(*tabs[kEmpresa]).text = Phrase("Minha Empresa", "My Company", "Mi Empresa");
  CaptionOf(*tabs[kContratados]).text = Phrase("Contratados", "Hired", "Contratados");
  CaptionOf(*tabs[kCandidatos]).text = Phrase("Candidatos", "Candidates", "Candidatos");
}

void MotoristaUI::SetAba(int indice) {
  // The list goes back to the top only when the tab really changes; pressing the current tab
  // rebuilds it where it was scrolled.
  if (std::exchange(aba, indice) != indice && lista) ScrollToTop(*lista);
  for (int i = 0; i < std::ssize(tabs); ++i)
    tabs[i]->Background()->color = i == aba ? corDestaque : corNeutro;
  Reconstruir();
}

void MotoristaUI::Reconstruir() {
  if (!IsOpen() || !MotoristaManager::Instance) return;
  // Noted before the list is cleared, since the fields are about to be replaced; AddDraftField
  // hands the focus to the new ones.
  for (Draft* draft : {&nameDraft, &logoDraft}) draft->focused = draft->field && draft->field->Editing();
  Limpar(*lista);
  // The entries point to labels and bars of the cards just removed, so they must go before
  // RefreshLiveTexts runs again.
  dinamicos.clear();
  txtTitulo->text = Mgr().NomeEmpresa();
  txtInfo = Remark(*lista, {}, 30);
  if (aba == kContratados)
    ListHired();
  else if (aba == kCandidatos)
    ListCandidates();
  else
    ConstruirEmpresa();
  // The state labels and the info line were created empty and would stay blank until the next
  // periodic refresh.
  RefreshLiveTexts();
  // Makes the next OnFrame run a full refresh, which also brings the badge and the open button up
  // to date.
  timer = 0;
}

void MotoristaUI::OnFrame() {
  // The timer is reduced first, so it keeps running whatever the other tests say. The badge and
  // open button below are updated even with the panel closed; the rest needs it open.
  if ((timer -= Time::RealDelta()) > 0 || !root || !MotoristaManager::Instance) return;
  timer = kRefreshPeriod;
  AtualizarBadge();
  if (txtBotaoAbrir) {
    txtBotaoAbrir->text = Phrase("Motoristas", "Drivers", "Conductores");
    if (int ready = Mgr().QtdProntas())
      txtBotaoAbrir->text += " " + Tinted(kActive, fmt::format("({})", ready));
  }
  if (!IsOpen()) return;
  AjustarLargura();
  // A change of language is noticed here by comparison, and the cards need a rebuild because their
  // captions were translated when they were made.
  if (idiomaAtual != MotoristaManager::Idioma()) {
    AtualizarTextosFixos();
    Reconstruir();
  }
  RefreshLiveTexts();
}

void MotoristaUI::RefreshLiveTexts() {
  txtDinheiro->text = Reais(MotoristaManager::Dinheiro());
  for (const LiveCard& card : dinamicos) {
    const Motorista* m = Mgr().Find(card.id);
    if (!m) continue;
    card.state->text = TextoEstado(*m);
    SetBarra(*card.fill, MotoristaManager::Progresso(*m));
  }
  if (txtInfo) txtInfo->text = InfoLine();
}

std::string MotoristaUI::InfoLine() const {
  if (aba == kContratados)
    return Phrase("{}/{} motoristas | Lucro total {}", "{}/{} drivers | Total profit {}",
                  "{}/{} conductores | Ganancia total {}", Mgr().Contratados().size(), Mgr().maxContratados,
                  Reais(static_cast<double>(Mgr().LucroTotal())));
  if (aba == kCandidatos)
    return Phrase("Novos candidatos em {}", "New candidates in {}", "Nuevos candidatos en {}",
                  MotoristaManager::Tempo(Mgr().TempoRenovarCandidatos()));
  return Phrase("Finanças da sua transportadora", "Your trucking company finances",
                "Finanzas de tu transportadora");
}

void MotoristaUI::AjustarLargura() {
  if (larguraMaxima <= 0) return;
  float available = root->Get<ui::Rect>()->Size().x * (painel->anchorMax.x - painel->anchorMin.x);
  // The panel is stretched between its anchors, so size.x is a correction to that width. With 1800
  // available and a maximum of 1500 it is -300; with a maximum of 1900 the minimum holds it at 0,
  // so the panel is not widened.
  painel->size.x = std::min(0.f, larguraMaxima - available);
}

void MotoristaUI::AtualizarBadge() {
  // Each count is included only if its setting is on. With a maximum of 9, a total of 12 reads
  // "9+".
  int count = (contarEntregasProntas ? Mgr().QtdProntas() : 0) +
              (contarMotoristasLivres ? Mgr().QtdLivresComCaminhao() : 0);
  if (badgeMenu) badgeMenu->SetActive(count > 0);
  if (textoBadgeMenu)
    textoBadgeMenu->text = count > maximoBadge ? fmt::format("{}+", maximoBadge) : std::to_string(count);
}

void MotoristaUI::Toast(const std::string& msg) {
  if (!txtToast || !Live()) return;
  txtToast->text = msg;
  toastRoot->BringToFront();
  // The old fade must stop first, or it would go on lowering the alpha of the new message.
  toastCo.Stop();
  toastCo = Start(FadeToast());
}

Routine MotoristaUI::FadeToast() {
  toastGroup->alpha = 1;
  co_await RealSeconds(kToastTime);
  // At 3 per second the fade takes about a third of a second after the 2.5 s of full display. The
  // clamp to 0 ends the loop cleanly.
  while (toastGroup->alpha > 0) {
    co_await NextFrame();
    toastGroup->alpha = std::max(0.f, toastGroup->alpha - kToastFadeRate * Time::RealDelta());
  }
}

// An empty refusal means success, which is not announced here.
void MotoristaUI::Resultado(const Refusal& erro) {
  if (!erro.empty()) Toast(Tinted(kLoss, erro));
}

std::string MotoristaUI::Load(const std::string& cargo, float tonnes) {
  return fmt::format("{} {}t", cargo, Text::Short(tonnes));
}

}  // namespace korvo
