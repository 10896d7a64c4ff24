// Plays the player's own songs. It keeps a private copy of each, listed in "MusicPlayer/lista.json".
#pragma once

#include <deque>
#include <optional>

#include "platform/audio/AudioSource.h"

namespace korvo {

struct MusicaSalva {
  std::string id, nome;
  std::string arquivo;  ///< the copy's name in the music folder
  float duracao = 0;    ///< s; 0 until it is first played
};

enum class ModoRepetir { Todas, Uma, Nenhuma };

class MusicPlayer : public Component {
 public:
  static inline Ref<MusicPlayer> Instance;

  static std::string Pasta();
  static std::string ArquivoLista() { return Pasta() + "/lista.json"; }
  static std::string Caminho(const MusicaSalva& song) { return Pasta() + "/" + song.arquivo; }
  /// In lower case.
  static std::string Idioma();
  /// Goes by how the language's code begins, so "en-US" is English.
  static std::string T(const std::string& pt, const std::string& en, const std::string& es);
  /// The extension under which a file is accepted: its own, or else the one that its first bytes suggest.
  static std::optional<std::string> DetectarExtensao(const std::string& caminho);

  float tamanhoMaximoMB = 50;
  int maximoMusicas = 200;
  float volumePadrao = 0.8f;
  Event<> OnListaMudou, OnEstadoMudou;
  Event<const std::string&> OnAviso;

  // The playlist.
  const std::vector<MusicaSalva>& Musicas() const { return musicas; }
  /// Opens the file picker.
  void Adicionar();
  void Importar(const std::vector<std::string>& caminhos);
  void Remover(int indice);

  // Playback.
  void AlternarPlay();
  void Tocar(int indice);
  /// `automatico` when the song ended by itself.
  void Proxima(bool automatico = false);
  void Anterior();
  void Parar();
  /// 0..1 of the song.
  void Buscar(float progresso);
  void SetVolume(float volume);
  void AlternarAleatorio();
  void AlternarRepetir();

  /// -1 for none.
  int Atual() const { return atual; }
  const MusicaSalva* MusicaAtual() const { return Listed(atual) ? &musicas[atual] : nullptr; }
  /// Playing, or loading in order to.
  bool Tocando() const { return tocando; }
  bool Carregando() const { return pedido != nullptr; }
  bool Aleatorio() const { return aleatorio; }
  ModoRepetir Repetir() const { return repetir; }
  float Volume() const { return fonte ? fonte->volume : volumePadrao; }
  /// Seconds.
  float Tempo() const { return static_cast<float>(fonte->Position()); }
  float Duracao() const { return fonte->clip ? fonte->clip->Length() : 0; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  enum class Outcome { Added, Unsupported, TooLarge, Failed };

  /// Whether there is a decoder for the extension.
  static bool TipoAudio(const std::string& ext);
  int Count() const { return static_cast<int>(musicas.size()); }
  bool Listed(int indice) const { return indice >= 0 && indice < Count(); }
  void CarregarLista();
  void SalvarLista() const;
  Outcome ImportOne(const std::string& picked);
  std::string NomeDaMusica(const std::string& caminho) const;

  void Load(int indice);
  void Loaded(const ClipPtr& clip);
  void Unload();
  void Falhou(const std::string& msg);

  std::vector<MusicaSalva> musicas;
  Ref<AudioSource> fonte;
  int atual = -1;
  bool tocando = false, aleatorio = false;
  ModoRepetir repetir = ModoRepetir::Todas;
  std::deque<int> historico;  ///< oldest first
  /// Owns the load under way, so that dropping it cancels the load.
  std::unique_ptr<Living> pedido;
};

}  // namespace korvo
