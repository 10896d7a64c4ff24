/*
 * Plays clips one after another while the sound is on, and stores the on/off state. OnFrame
 * notices that a clip has ended and calls Proxima; each change of clip goes through
 * TocarMusicaAtual, which does nothing while the sound is off.
 */
#include "shell/menu/MenuMusicPlaylist.h"

#include "platform/core/Random.h"
#include "platform/storage/Store.h"

namespace korvo {
namespace {

constexpr char kSoundKey[] = "SoundState_1";

}  // namespace

void MenuMusicPlaylist::OnStart() {
  // isSoundOn then stays false and the button unwired, so OnFrame stops before it touches a null
  // source.
  if (musicas.empty() || !audioSource) return;
  isSoundOn = Store::GetInt(kSoundKey, 1) == 1;
  AtualizarEstadoSom();
  if (toggleButton) toggleButton->onClick.Add(this, &MenuMusicPlaylist::ToggleSound);
  TocarMusicaAtual();
}

void MenuMusicPlaylist::OnFrame() {
  // Position 0 tells a clip that has run out from one halted part-way.
  if (isSoundOn && !audioSource->IsPlaying() && audioSource->Position() == 0) Proxima();
}

void MenuMusicPlaylist::Proxima() {
  if (shuffle)
    indexAtual = Random::Shared().Range(0, Count());
  else if (indexAtual + 1 < Count())
    ++indexAtual;
  else if (loopPlaylist)
    indexAtual = 0;
  else
    return;
  TocarMusicaAtual();
}

void MenuMusicPlaylist::Anterior() {
  // Wraps whatever loopPlaylist says: with 3 clips, 0 goes to 2.
  indexAtual = std::max(indexAtual > 0 ? indexAtual - 1 : Count() - 1, 0);
  TocarMusicaAtual();
}

void MenuMusicPlaylist::ToggleSound() {
  isSoundOn = !isSoundOn;
  Store::SetInt(kSoundKey, isSoundOn);
  Store::Save();
  // Enables the source before Play is called on it.
  AtualizarEstadoSom();
  TocarMusicaAtual();
}

void MenuMusicPlaylist::TocarMusicaAtual() {
  if (!isSoundOn) return;
  audioSource->clip = musicas.at(indexAtual);
  audioSource->Play();
  nomeMusica.Raise(audioSource->clip->name);
}

void MenuMusicPlaylist::AtualizarEstadoSom() {
  if (toggleButton) toggleButton->Background()->sprite = isSoundOn ? soundOnSprite : soundOffSprite;
  audioSource->SetEnabled(isSoundOn);
}

}  // namespace korvo
