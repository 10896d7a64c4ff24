/*
 * Keeps the list of songs in step with the copies of their files in the music folder.
 * CarregarLista reads the list and drops entries that have no copy; Adicionar opens the picker,
 * and Importar takes the picked files through ImportOne and saves once for the whole batch.
 * Remover takes away both the entry and its copy, and corrects the playback state that points into
 * the list by index. Texts shown to the player go through T, which picks the language at each
 * call.
 */
#include <filesystem>
#include <map>

#include "music/MusicPlayer.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/services/FilePicker.h"
#include "platform/storage/Files.h"
#include "shell/language/LanguageApplier.h"

namespace korvo {
namespace {

std::vector<MusicaSalva> ParseList(const std::string& text) {
  std::vector<MusicaSalva> songs;
  std::vector<Json> entries;
  ReadField(Json::parse(text), "musicas", entries);
  for (const Json& entry : entries) {
    MusicaSalva& song = songs.emplace_back();
    ReadField(entry, "id", song.id);
    ReadField(entry, "nome", song.nome);
    ReadField(entry, "arquivo", song.arquivo);
    ReadField(entry, "duracao", song.duracao);
  }
  return songs;
}

/// Removing a song deletes its file, which must therefore be one in the music folder.
bool HasOwnCopy(const MusicaSalva& song) {
  // The length is given because the literal holds a zero byte, where a plain C string would end. A
  // slash in the name would lead out of the folder.
  return song.arquivo.find_first_of(std::string_view("/\0", 2)) == std::string::npos &&
         Files::Size(MusicPlayer::Caminho(song));
}

}  // namespace

std::string MusicPlayer::Pasta() { return Files::DataFolder() + "/MusicPlayer"; }

std::string MusicPlayer::Idioma() {
  std::string code = Text::Lower(LanguageApplier::Current());
  return code.empty() ? "pt" : code;
}

std::string MusicPlayer::T(const std::string& pt, const std::string& en, const std::string& es) {
  std::string code = Idioma();
  // Only the start is compared, so "en-us" counts as English; a code that is neither English nor
  // Spanish gets Portuguese.
  return code.starts_with("en") ? en : code.starts_with("es") ? es : pt;
}

void MusicPlayer::CarregarLista() {
  if (!Files::Exists(ArquivoLista())) return;
  try {
    musicas = ParseList(Files::Read(ArquivoLista()).value_or(""));
  } catch (const Json::exception& failure) {
    Log::Warning("[MusicPlayer] Lista corrompida, começando vazia: {}", failure.what());
    // Moved aside because the next SalvarLista writes to the same path. A failed parse leaves
    // musicas as it was, since ParseList returns only a whole list.
    Files::Move(ArquivoLista(), ArquivoLista() + ".corrupt");
  }
  if (std::erase_if(musicas, std::not_fn(HasOwnCopy)) > 0) SalvarLista();
}

void MusicPlayer::SalvarLista() const {
  Json entries = Json::array();
  for (const MusicaSalva& song : musicas)
    entries.push_back(
        {{"id", song.id}, {"nome", song.nome}, {"arquivo", song.arquivo}, {"duracao", song.duracao}});
  if (!Files::Write(ArquivoLista(), ToText({{"musicas", entries}})))
    Log::Warning("[MusicPlayer] Não salvou a lista: {} cannot be written", ArquivoLista());
}

void MusicPlayer::Adicionar() {
  if (FilePicker::Busy()) return;
  if (Count() >= maximoMusicas)
    return OnAviso.Raise(
        fmt::format(fmt::runtime(T("Limite de {0} músicas", "Limit of {0} songs", "Límite de {0} canciones")),
                    maximoMusicas));
  FilePicker::Pick("audio/*", true, this, [this](const std::vector<std::string>& paths) { Importar(paths); });
}

void MusicPlayer::Importar(const std::vector<std::string>& caminhos) {
  std::map<Outcome, int> counts;
  // The limit is checked again for each file, as one pick can bring many: with room for 2, five
  // good files give 2 added, and the other 3 are not counted under any outcome.
  for (const std::string& picked : caminhos)
    if (Count() < maximoMusicas) ++counts[ImportOne(picked)];

  std::vector<std::string> lines;
  // Indexing the map yields 0 for an outcome that did not occur, so the tests below need no lookup
  // first.
  if (int added = counts[Outcome::Added]) {
    SalvarLista();
    OnListaMudou.Raise();
    lines.push_back(added == 1 ? T("1 música adicionada", "1 song added", "1 canción añadida")
                               : fmt::format(fmt::runtime(T("{0} músicas adicionadas", "{0} songs added",
                                                            "{0} canciones añadidas")),
                                             added));
  }
  if (counts[Outcome::Unsupported])
    lines.push_back(T("Formato não suportado (use MP3, OGG ou WAV)",
                      "Format not supported (use MP3, OGG or WAV)",
                      "Formato no compatible (usa MP3, OGG o WAV)"));
  if (counts[Outcome::TooLarge])
    lines.push_back(T("Arquivo maior que ", "File larger than ", "Archivo mayor que ") +
                    Text::Fixed(tamanhoMaximoMB, 0) + " MB");
  // A plain failure is told only when there is nothing else to say: 2 added and 1 failed shows
  // just the 2.
  if (lines.empty() && counts[Outcome::Failed])
    lines.push_back(
        T("Não foi possível adicionar a música", "Could not add the song", "No se pudo añadir la canción"));
  if (!lines.empty()) OnAviso.Raise(Text::Join(lines, "\n"));
}

MusicPlayer::Outcome MusicPlayer::ImportOne(const std::string& picked) {
  std::string path = picked.starts_with("file://") ? picked.substr(7) : picked;
  auto size = Files::Size(path);
  if (!size) return Outcome::Failed;
  // A file exactly at the limit still passes: for 20 MB that is 20,971,520 bytes.
  if (*size > tamanhoMaximoMB * 1024.0 * 1024) return Outcome::TooLarge;
  auto extension = DetectarExtensao(path);
  if (!extension) return Outcome::Unsupported;

  MusicaSalva song{.nome = NomeDaMusica(path)};
  do {
    song.id = Random::Shared().Id();
  } while (
      std::ranges::count(musicas, song.id, &MusicaSalva::id));  // a seeded game draws the same ids every run
  song.arquivo = song.id + *extension;
  // Copied before it is listed, so that a failed copy leaves the list unchanged.
  if (!Files::Copy(path, Caminho(song))) {
    Log::Warning("[MusicPlayer] Erro ao importar '{}': it cannot be copied", picked);
    return Outcome::Failed;
  }
  musicas.push_back(std::move(song));
  return Outcome::Added;
}

bool MusicPlayer::TipoAudio(const std::string& ext) {
  constexpr std::string_view kPlayable[] = {".mp3", ".ogg", ".wav", ".aif", ".aiff"};
  return std::ranges::count(kPlayable, Text::Lower(ext)) > 0;
}

std::optional<std::string> MusicPlayer::DetectarExtensao(const std::string& caminho) {
  std::string own = Text::Lower(std::filesystem::path(caminho).extension().string());
  // A known extension decides without a look at the content; the bytes are read only for other
  // names.
  if (TipoAudio(own)) return own == ".aif" ? ".aiff" : own;

  std::string head = Files::Read(caminho, 12).value_or("");
  // Twelve bytes are "RIFF", a four-byte size and "WAVE", which is why ends_with can find the last
  // part below.
  if (head.size() < 12) return {};
  // An MPEG audio frame starts with eleven set bits: FF FB passes, since FB is at least E0. The
  // cast matters where char is signed and FB would compare as -5.
  if (head.starts_with("ID3") || (head[0] == '\xFF' && static_cast<uint8_t>(head[1]) >= 0xE0)) return ".mp3";
  if (head.starts_with("OggS")) return ".ogg";
  if (head.starts_with("RIFF") && head.ends_with("WAVE")) return ".wav";
  if (head.starts_with("FORM")) return ".aiff";
  return {};
}

std::string MusicPlayer::NomeDaMusica(const std::string& caminho) const {
  std::string stem = std::filesystem::path(caminho).stem();
  // With four songs listed, a file without a usable name becomes "Música 5" in Portuguese;
  // otherwise "my_song" becomes "my song".
  if (Text::Trim(stem).empty() || stem.starts_with("pickedFile"))
    return fmt::format("{} {}", T("Música", "Song", "Canción"), Count() + 1);
  return Text::Trim(Text::Replace(stem, "_", " "));
}

void MusicPlayer::Remover(int indice) {
  if (!Listed(indice)) return;
  if (indice == atual) {
    // Done while the song is still listed: Loaded indexes musicas with atual, so no request may
    // stay open once atual is -1.
    Unload();
    tocando = false;
    atual = -1;
  } else if (indice < atual) {
    // Keeps atual on the same song: with 5 current, removing 2 shifts it to 4.
    --atual;
  }
  // A copy that was already gone is no failure and gives no warning.
  if (std::string copy = Caminho(musicas[indice]); !Files::Delete(copy) && Files::Exists(copy))
    Log::Warning("[MusicPlayer] Não apagou '{}': it cannot be deleted", musicas[indice].arquivo);
  musicas.erase(musicas.begin() + indice);
  // The history holds indices, which no longer fit after the erase.
  historico.clear();
  SalvarLista();
  OnListaMudou.Raise();
  OnEstadoMudou.Raise();
}

}  // namespace korvo
