/*
 * Runs the music screen on top of MusicPlayer, which holds the songs and the playback state.
 * OnStart builds the controls, connects them and leaves the screen closed. Clicks mostly call the
 * player, whose events come back to redraw: ReconstruirLista remakes the rows and AtualizarEstado
 * refreshes everything that depends on the state. While the screen is open, OnFrame keeps the
 * times, the width and the language up to date. Toast shows short notices, whether it is open or
 * not.
 */
#include "music/MusicPlayerUI.h"

#include "music/MusicPlayer.h"
#include "platform/core/Log.h"
#include "platform/ui/Shortcut.h"

namespace korvo {
namespace {

constexpr auto T = &MusicPlayer::T;
constexpr float kToastTop = 50, kToastLine = 36, kToastGap = 10;

}  // namespace

void MusicPlayerArrasto::OnCreate() {
  auto& slider = *Get<ui::Slider>();
  slider.onDown.Add(this, [this](const ui::PointerEvent&) { Arrastando = true; });
  slider.onUp.Add(this, [this](const ui::PointerEvent&) {
    // The flag is cleared before AoSoltar runs, and a release without a press does nothing. The
    // song is thus sought once, at the end of a drag, and not at every movement.
    if (std::exchange(Arrastando, false) && AoSoltar) AoSoltar();
  });
}

// Fractions are dropped and negative times count as zero: 75.9 gives "1:15" and 3725 gives
// "1:02:05".
std::string MusicPlayerUI::Tempo(float seconds) {
  int whole = std::max(TruncateToInt(seconds), 0);
  return whole < 3600 ? fmt::format("{}:{:02}", whole / 60, whole % 60)
                      : fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void MusicPlayerUI::OnStart() {
  player = MusicPlayer::Instance;
  if (!player) {
    Log::Error("[MusicPlayerUI] Coloque o componente MusicPlayer na cena (pode ser no mesmo objeto).");
    return SetEnabled(false);
  }
  Assemble([this] {
    Construir();
    if (!btnHud && paiBotao) CriarBotaoAbrir();
  });
  if (!btnHud)
    Log::Warning(
        "[MusicPlayerUI] Sem botão para abrir o player: use Tools > Music Player > Colocar na cena aberta.");
  BindControls();
  player->OnListaMudou.Add(this, &MusicPlayerUI::ReconstruirLista);
  player->OnEstadoMudou.Add(this, &MusicPlayerUI::AtualizarEstado);
  player->OnAviso.Add(this, &MusicPlayerUI::Toast);
  // Set before the first AtualizarEstado, which would otherwise announce a song that was already
  // selected at the start.
  ultimaAvisada = player->Atual();
  WriteFixedTexts();
  ReconstruirLista();
  Fechar();
}

void MusicPlayerUI::BindControls() {
  if (btnHud) btnHud->onClick.Add(this, &MusicPlayerUI::Abrir);
  btnFechar->onClick.Add(this, &MusicPlayerUI::Fechar);
  for (ui::Button* add : {btnAdicionar, btnAdicionarVazio})
    add->onClick.Add(player.Get(), &MusicPlayer::Adicionar);
  btnPlay->onClick.Add(player.Get(), &MusicPlayer::AlternarPlay);
  btnAnterior->onClick.Add(player.Get(), &MusicPlayer::Anterior);
  // A lambda, because a pointer to Proxima would not carry the default for `automatico`.
  btnProxima->onClick.Add(this, [this] { player->Proxima(); });
  btnAleatorio->onClick.Add(this, &MusicPlayerUI::ClicarAleatorio);
  btnRepetir->onClick.Add(this, &MusicPlayerUI::ClicarRepetir);
  for (ui::Button* no : {btnDimModal, btnNao}) no->onClick.Add(this, &MusicPlayerUI::FecharModal);
  btnSim->onClick.Add(this, &MusicPlayerUI::ConfirmarRemover);
  sliderVolume->onChanged.Add(player.Get(), &MusicPlayer::SetVolume);
  arrastoProgresso->AoSoltar = [this] { player->Buscar(sliderProgresso->Value()); };
}

void MusicPlayerUI::WriteFixedTexts() {
  txtTitulo->text = T("Minhas Músicas", "My Music", "Mi Música");
  txtAdicionar->text = "+ " + T("Adicionar", "Add", "Añadir");
  txtAdicionarVazio->text = "+ " + T("Adicionar músicas", "Add songs", "Añadir canciones");
  txtVazio->text = T("Nenhuma música ainda", "No songs yet", "Aún no hay canciones");
  txtVazioSub->text =
      T("Adicione músicas do seu celular", "Add songs from your phone", "Añade canciones de tu móvil");
  txtSim->text = T("Remover", "Remove", "Eliminar");
  txtNao->text = T("Cancelar", "Cancel", "Cancelar");
  txtVoltar->text = T("Voltar", "Back", "Volver");
  idiomaAtual = MusicPlayer::Idioma();
}

void MusicPlayerUI::ReconstruirLista() {
  for (Object* row : lista->Children()) {
    row->SetActive(false);
    row->Destroy();
  }
  // The entries refer to labels of the rows just destroyed, and AtualizarEstado goes through them
  // at the end.
  linhas.clear();
  const auto& songs = player->Musicas();
  // The pattern is chosen by language at run time, hence fmt::runtime; every translation must keep
  // the {0}. Zero songs take the plural.
  txtContagem->text =
      songs.size() == 1
          ? T("1 música", "1 song", "1 canción")
          : fmt::format(fmt::runtime(T("{0} músicas", "{0} songs", "{0} canciones")), songs.size());
  vazio->SetActive(songs.empty());
  btnAdicionar->Owner().SetActive(!songs.empty());
  Assemble([&] {
    for (int i = 0; i < std::ssize(songs); ++i) CriarLinha(i, songs[i]);
  });
  AtualizarEstado();
}

void MusicPlayerUI::AtualizarEstado() {
  const MusicaSalva* song = player->MusicaAtual();
  size_t count = player->Musicas().size();
  bool playing = player->Tocando();
  txtTocandoAgora->text = !song     ? ""
                          : playing ? T("Tocando agora", "Now playing", "Sonando ahora")
                                    : T("Pausado", "Paused", "En pausa");
  txtNome->text = song ? song->nome : T("Nenhuma música", "No song", "Ninguna canción");
  txtNome->color = song ? corTexto : corTextoSec;
  txtInfo->text =
      player->Carregando() ? T("Carregando...", "Loading...", "Cargando...")
      : song ? fmt::format(fmt::runtime(T("Música {0} de {1}", "Song {0} of {1}", "Canción {0} de {1}")),
                           player->Atual() + 1, count)
             : "";
  for (ui::Group* group : {grupoProgresso, grupoControles}) {
    group->alpha = count > 0 ? 1 : 0.35f;
    group->interactable = count > 0;
  }
  imgPlay->sprite = playing ? iconePause : iconePlay;
  imgAleatorio->color = player->Aleatorio() ? corDestaque : corTextoSec;
  imgRepetir->sprite = player->Repetir() == ModoRepetir::Uma ? iconeRepetirUma : iconeRepetir;
  imgRepetir->color = player->Repetir() == ModoRepetir::Nenhuma ? corTextoSec : corDestaque;
  // Set silently, so that showing the player's volume does not send it back through SetVolume.
  sliderVolume->SetSilently(player->Volume());

  for (int i = 0; i < std::ssize(linhas); ++i) {
    bool current = i == player->Atual();
    linhas[i].nome->color = current ? corDestaque : corTexto;
    linhas[i].numero->Owner().SetActive(!current);
    linhas[i].icone->SetActive(current);
  }
  // The index is recorded at every call, even when no notice follows. A song chosen while the
  // screen is open is therefore not announced after it closes.
  bool changed = std::exchange(ultimaAvisada, player->Atual()) != player->Atual();
  if (changed && avisarAoTrocarMusica && !Aberto() && song && playing)
    Toast(T("Tocando: ", "Playing: ", "Sonando: ") + song->nome);
  ShowTimes();
}

void MusicPlayerUI::OnFrame() {
  if (!player || !Aberto()) return;
  // Escape closes the question first if it is showing, and the screen only at the next press.
  if (ui::TakeShortcut("Escape", *root->Get<ui::Rect>()))
    return modal->ActiveSelf() ? FecharModal() : Fechar();
  if (MusicPlayer::Idioma() != idiomaAtual) {
    WriteFixedTexts();
    ReconstruirLista();
  }
  LimitWidth();
  ShowTimes();
}

void MusicPlayerUI::LimitWidth() {
  auto& rect = *painel->Get<ui::Rect>();
  float available = root->Get<ui::Rect>()->Size().x * (rect.anchorMax.x - rect.anchorMin.x);
  // The size is the difference from the anchors' span. With a larguraMaxima of 1600, an available
  // 2000 gives -400, while 1200 gives 0 and the panel keeps its full span. Zero or less means no
  // limit.
  if (larguraMaxima > 0) rect.size.x = std::min(larguraMaxima - available, 0.f);
}

void MusicPlayerUI::ShowTimes() {
  float duration = player->Duracao();
  // Before the selected song is first loaded, as after a restart, its row already knows how long it is.
  if (const MusicaSalva* song = player->MusicaAtual(); duration <= 0 && song && !player->Carregando())
    duration = song->duracao;
  bool dragging = arrastoProgresso->Arrastando;
  // During a drag the slider is left to the finger, and the time shown is the one it points at:
  // 0.25 of 200 s reads "0:50".
  if (!dragging) sliderProgresso->SetSilently(duration > 0 ? player->Tempo() / duration : 0);
  txtTempo->text = Tempo(dragging ? duration * sliderProgresso->Value() : player->Tempo());
  txtDuracao->text = Tempo(duration);
}

void MusicPlayerUI::Abrir() {
  // There is no root if OnStart found no player.
  if (!root) return;
  bg->SetActive(true);
  root->SetActive(true);
  FecharModal();
  WriteFixedTexts();
  LimitWidth();
  ReconstruirLista();  // its count is in the language of the last visit
}

void MusicPlayerUI::Fechar() {
  if (!root) return;
  FecharModal();
  root->SetActive(false);
  bg->SetActive(false);
}

void MusicPlayerUI::TocarLinha(int index) {
  // Only a song whose clip is loaded can be toggled. A current song that is not loaded yet, as
  // after a restart, has to go through Tocar.
  if (index == player->Atual() && player->Duracao() > 0)
    player->AlternarPlay();
  else
    player->Tocar(index);
}

void MusicPlayerUI::ClicarAleatorio() {
  player->AlternarAleatorio();
  Toast(player->Aleatorio() ? T("Aleatório ligado", "Shuffle on", "Aleatorio activado")
                            : T("Aleatório desligado", "Shuffle off", "Aleatorio desactivado"));
}

void MusicPlayerUI::ClicarRepetir() {
  player->AlternarRepetir();
  ModoRepetir mode = player->Repetir();
  Toast(mode == ModoRepetir::Todas ? T("Repetir todas", "Repeat all", "Repetir todas")
        : mode == ModoRepetir::Uma ? T("Repetir esta música", "Repeat this song", "Repetir esta canción")
                                   : T("Repetir desligado", "Repeat off", "Repetir desactivado"));
}

void MusicPlayerUI::PedirRemover(int index) {
  if (index < 0 || index >= std::ssize(player->Musicas())) return;
  removerIndice = index;
  // The label reads tags, so the name goes through ui::Literal to have any tags in it shown as
  // text.
  txtModal->text =
      T("Remover ", "Remove ", "¿Quitar ") + '"' + ui::Literal(player->Musicas()[index].nome) + '"' +
      T(" da lista?", " from the list?", " de la lista?") + "\n<size=75%><color=#B8BCC6>" +
      T("O arquivo original no celular não é apagado.", "The original file on your phone is not deleted.",
        "El archivo original del móvil no se borra.") +
      "</color></size>";
  modal->SetActive(true);
}

void MusicPlayerUI::ConfirmarRemover() {
  // Copied first, because FecharModal resets removerIndice to -1.
  int index = removerIndice;
  FecharModal();
  player->Remover(index);
}

void MusicPlayerUI::FecharModal() {
  removerIndice = -1;
  modal->SetActive(false);
}

void MusicPlayerUI::Toast(const std::string& msg) {
  if (!txtToast || msg.empty()) return;
  txtToast->text = msg;
  // An import's notice has up to three lines, which would spill out of a box for one. Over the open
  // screen the box rises rather than reach under the panel, and its text shrinks if it must.
  auto& rect = *toastRoot->Get<ui::Rect>();
  // Three lines have two breaks and need 50 + 72 = 122. With the screen open and a margemTopo of
  // 130, that is cut to 110 and the box sits 10 from the top; a single line keeps its 50 and sits
  // at 50.
  float height = 50 + kToastLine * static_cast<float>(std::ranges::count(msg, '\n')), top = toastTopoFechado;
  if (Aberto()) {
    height = std::min(height, margemTopo - 2 * kToastGap);
    top = std::clamp(margemTopo - kToastGap - height, kToastGap, kToastTop);
  }
  rect.size.y = height;
  rect.position.y = -top;
  // An earlier fade has to stop first, or two routines would both write the alpha.
  toastCo.Stop();
  toastCo = Start(FadeToast());
}

Routine MusicPlayerUI::FadeToast() {
  // At 6 per second the notice appears in about 0.17 s; after 2.2 s it fades at 3 per second, so
  // it lasts about 2.7 s in all.
  for (toastGroup->alpha = 0; toastGroup->alpha < 1;) {
    co_await NextFrame();
    toastGroup->alpha = MoveTowards(toastGroup->alpha, 1, 6 * Time::RealDelta());
  }
  co_await RealSeconds(2.2);
  while (toastGroup->alpha > 0) {
    co_await NextFrame();
    toastGroup->alpha = MoveTowards(toastGroup->alpha, 0, 3 * Time::RealDelta());
  }
}

}  // namespace korvo
