/*
 * Plays one song of the list at a time through a single AudioSource and raises OnEstadoMudou after
 * a change of song, play state or mode. Tocar notes the song being left and passes on to Load,
 * whose request ends in Loaded or in Falhou; OnFrame sees a clip run out and goes on through
 * Proxima. Volume, shuffle, repeat mode and last song are kept in the Store and read back in
 * OnCreate.
 */
#include <filesystem>

#include "music/MusicPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"

namespace korvo {
namespace {

constexpr char kVolumeKey[] = "MusicPlayer_Volume", kShuffleKey[] = "MusicPlayer_Aleatorio";
constexpr char kRepeatKey[] = "MusicPlayer_Repetir", kLastKey[] = "MusicPlayer_Ultima";
constexpr size_t kHistory = 50;
constexpr float kRestartAfter = 3;  ///< s, from when "previous" means this song's beginning

}  // namespace

void MusicPlayer::OnCreate() {
  if (Instance) {
    Log::Warning("[MusicPlayer] Já existe um MusicPlayer na cena, este foi desativado.");
    return SetEnabled(false);
  }
  Instance = this;
  aleatorio = Store::GetInt(kShuffleKey) == 1;
  repetir = static_cast<ModoRepetir>(std::clamp(Store::GetInt(kRepeatKey), 0, 2));
  fonte = Owner().GetOrAdd<AudioSource>();
  fonte->playOnEnable = fonte->positional = false;
  fonte->volume = Clamp01(Store::GetFloat(kVolumeKey, volumePadrao));
  fonte->loop = repetir == ModoRepetir::Uma;
  CarregarLista();
  // Must follow CarregarLista, since the stored id is looked up in musicas; an id that is no
  // longer listed gives -1, no current song.
  auto last = std::ranges::find(musicas, Store::GetString(kLastKey), &MusicaSalva::id);
  atual = last == musicas.end() ? -1 : static_cast<int>(last - musicas.begin());
}

void MusicPlayer::OnFrame() {
  // A pause clears tocando and a song still loading has no clip, so a silent source here means
  // that the clip ran out. With repeat on Uma the source loops by itself and does not stop.
  if (tocando && fonte->clip && !fonte->IsPlaying()) Proxima(true);
}

void MusicPlayer::AlternarPlay() {
  if (!fonte->clip) {
    // With no current song (-1) the first one starts; while a song is loading the press is
    // ignored.
    if (!Carregando()) Tocar(std::max(atual, 0));
    return;
  }
  tocando = !tocando;
  tocando ? fonte->Resume() : fonte->Pause();
  if (tocando && !fonte->IsPlaying()) fonte->Play();
  OnEstadoMudou.Raise();
}

void MusicPlayer::Tocar(int indice) {
  if (!Listed(indice)) return;
  if (atual >= 0 && atual != indice) historico.push_back(atual);
  if (historico.size() > kHistory) historico.pop_front();
  Load(indice);
}

void MusicPlayer::Unload() {
  pedido.reset();
  fonte->Stop();
  fonte->clip = nullptr;
}

void MusicPlayer::Load(int indice) {
  Unload();
  pedido = std::make_unique<Living>();
  tocando = true;
  atual = indice;
  std::string path = Caminho(musicas[atual]);
  Store::SetString(kLastKey, musicas[atual].id);
  OnEstadoMudou.Raise();
  if (!TipoAudio(std::filesystem::path(path).extension()) || !Files::Exists(path))
    return Falhou(
        T("Não foi possível abrir esta música", "Could not open this song", "No se pudo abrir esta canción"));
  AudioClip::Load(path, pedido.get(), [this](const ClipPtr& clip) { Loaded(clip); });
}

void MusicPlayer::Loaded(const ClipPtr& clip) {
  if (!clip)
    return Falhou(
        T("Formato de áudio não suportado", "Audio format not supported", "Formato de audio no compatible"));
  pedido.reset();
  MusicaSalva& song = musicas[atual];
  clip->name = song.nome;
  fonte->clip = clip;
  fonte->Play();
  // An imported song gets its real length here. A stored 180.0 against a clip of 180.3 is close
  // enough to spare a rewrite of the list.
  if (std::abs(song.duracao - clip->Length()) > 0.5f) {
    song.duracao = clip->Length();
    SalvarLista();
    OnListaMudou.Raise();
  }
  OnEstadoMudou.Raise();
}

void MusicPlayer::Falhou(const std::string& msg) {
  pedido.reset();
  tocando = false;
  OnAviso.Raise(msg);
  OnEstadoMudou.Raise();
}

// In order, index 4 of five songs steps to 5, which wraps to 0, or stops if the clip ended by
// itself and nothing repeats. Shuffle draws until the index differs from atual, so it needs at
// least two songs for the loop to end.
void MusicPlayer::Proxima(bool automatico) {
  if (musicas.empty()) return;
  int next = atual;
  if (aleatorio && Count() > 1) {
    while (next == atual || next < 0) next = Random::Shared().Range(0, Count());
  } else if (++next == Count()) {
    if (automatico && repetir == ModoRepetir::Nenhuma) return Parar();
    next = 0;
  }
  Tocar(next);
}

void MusicPlayer::Anterior() {
  if (musicas.empty()) return;
  if (Tempo() > kRestartAfter) return fonte->Seek(0);
  int previous = atual > 0 ? atual - 1 : Count() - 1;
  if (aleatorio && !historico.empty()) {
    previous = historico.back();
    historico.pop_back();
  }
  // Load rather than Tocar, which would push the song being left: under shuffle, repeated presses
  // would then swing between two songs.
  Load(previous);
}

void MusicPlayer::Parar() {
  tocando = false;
  // Held at its beginning rather than let go, so that it can still be sought in.
  fonte->Play();
  fonte->Pause();
  OnEstadoMudou.Raise();
}

void MusicPlayer::Buscar(float progresso) {
  // At 1.0 a song of 200 s is sought to 199.9, just short of its end.
  fonte->Seek(std::min(Clamp01(progresso) * Duracao(), Duracao() - 0.1f));
}

void MusicPlayer::SetVolume(float volume) { Store::SetFloat(kVolumeKey, fonte->volume = Clamp01(volume)); }

void MusicPlayer::AlternarAleatorio() {
  aleatorio = !aleatorio;
  historico.clear();
  Store::SetInt(kShuffleKey, aleatorio);
  OnEstadoMudou.Raise();
}

void MusicPlayer::AlternarRepetir() {
  repetir = static_cast<ModoRepetir>((static_cast<int>(repetir) + 1) % 3);
  fonte->loop = repetir == ModoRepetir::Uma;
  Store::SetInt(kRepeatKey, static_cast<int>(repetir));
  OnEstadoMudou.Raise();
}

}  // namespace korvo
