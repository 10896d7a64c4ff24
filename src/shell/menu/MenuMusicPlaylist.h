// The menu's music and its on/off button.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/ui/Controls.h"

namespace korvo {

class MenuMusicPlaylist : public Component {
 public:
  Ref<AudioSource> audioSource;
  std::vector<ClipPtr> musicas;
  Event<const std::string&> nomeMusica;  ///< a clip starts
  bool loopPlaylist = true;
  bool shuffle = false;
  SpritePtr soundOnSprite, soundOffSprite;
  Ref<ui::Button> toggleButton;  ///< optional; its own image shows the sprites

  void Proxima();
  void Anterior();
  void ToggleSound();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  int Count() const { return static_cast<int>(musicas.size()); }
  void TocarMusicaAtual();
  void AtualizarEstadoSom();

  int indexAtual = 0;
  bool isSoundOn = false;
};

}  // namespace korvo
