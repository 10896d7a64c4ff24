/*
 * Puts the music player through recognising files, importing them, reading back its stored list
 * and moving between songs. Most tests write files into the profile, import them, and then let
 * frames or game time pass, since a song loads and plays as the game runs. One test records the
 * sound that comes out and watches the memory of the process, and the last checks time texts and
 * icon drawing without the engine fixture.
 */
#include "music/MusicPlayer.h"

#include <sys/resource.h>

#include <fstream>

#include "music/MusicPlayerIcones.h"
#include "music/MusicPlayerUI.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Tones.h"

namespace korvo {
namespace {

class MusicTest : public EngineTest {
 protected:
  std::string Path(const std::string& name) const { return profile.Path() + "/" + name; }

  // Imports one tone file count times, so songs differ only by their place in the list and tests
  // tell them apart by index.
  MusicPlayer& WithSongs(int count, float seconds) {
    Tones::Write(Path("song.wav"), Tones::Make(500, seconds));
    auto& player = Make<MusicPlayer>();
    player.Importar(std::vector(count, Path("song.wav")));
    return player;
  }
};

TEST_F(MusicTest, FilesAreKnownByTheirNameOrElseTheirFirstBytes) {
  // Each row is a name, the file's bytes and the expected extension. A known extension wins in
  // either case; otherwise the bytes decide, and RIFF alone is not enough, because AVI files open
  // with it too.
  const char* cases[][3] = {{"a.MP3", "", ".mp3"},           {"a.aif", "", ".aiff"},
                            {"a", "OggS........", ".ogg"},   {"a.m4a", "\xFF\xFB..........", ".mp3"},
                            {"a", "\xFF\xD0..........", ""}, {"a", "RIFF....WAVE", ".wav"},
                            {"a", "RIFF....AVI ", ""},       {"a", "FORM........", ".aiff"},
                            {"a", "OggS.......", ""}};
  for (auto [name, bytes, extension] : cases) {
    Files::Write(Path(name), bytes);
    EXPECT_EQ(MusicPlayer::DetectarExtensao(Path(name)).value_or(""), extension) << name << bytes;
  }
}

TEST_F(MusicTest, AnImportKeepsToItsLimitsAndSumsItselfUp) {
  auto& player = Make<MusicPlayer>();
  player.tamanhoMaximoMB = 1;
  player.maximoMusicas = 2;
  std::string notice;
  player.OnAviso.Add(&player, [&](const std::string& text) { notice = text; });
  // Exactly 1 << 20 bytes still fits the limit of 1 MB; big.ogg is one byte over it.
  Files::Write(Path("pickedFile1.ogg"), std::string(1 << 20, 'x'));
  Files::Write(Path("big.ogg"), std::string((1 << 20) + 1, 'x'));
  player.Importar({Path("absent.ogg")});
  EXPECT_EQ(notice, "Não foi possível adicionar a música");
  // The notice gives the added count and then the kinds of refusal in its own order, not that of
  // the paths: big.ogg comes first here, yet its line is last.
  player.Importar(
      {Path("big.ogg"), Path("settings.db"), "file://" + Path("pickedFile1.ogg"), Path("absent.ogg")});
  EXPECT_EQ(notice,
            "1 música adicionada\nFormato não suportado (use MP3, OGG ou WAV)\nArquivo maior que 1 MB");
  player.Importar({Path("pickedFile1.ogg"), Path("pickedFile1.ogg")});
  EXPECT_EQ(player.Musicas().back().nome, "Música 2");
  player.Adicionar();
  EXPECT_EQ(notice, "Limite de 2 músicas");
}

TEST_F(MusicTest, AListNeverReachesOutsideItsFolderAndACorruptOneIsKept) {
  Files::Write(MusicPlayer::Pasta() + "/own.ogg", "x");
  // The only survivor is own.ogg: the other entries leave the folder, are null or name a file that
  // does not exist. The cleaned list is written back with defaults for missing fields.
  Files::Write(
      MusicPlayer::ArquivoLista(),
      R"({"musicas":[{"arquivo":"../settings.db"},null,{"arquivo":".."},{"arquivo":"gone.ogg"},{"id":"1","arquivo":"own.ogg"}]})");
  EXPECT_EQ(Make<MusicPlayer>().Musicas().size(), 1u);
  EXPECT_EQ(Files::Read(MusicPlayer::ArquivoLista()),
            R"({"musicas":[{"id":"1","nome":"","arquivo":"own.ogg","duracao":0.0}]})");

  Restart();
  Files::Write(MusicPlayer::ArquivoLista(), "{oops");
  EXPECT_TRUE(Make<MusicPlayer>().Musicas().empty());
  EXPECT_EQ(Files::Read(MusicPlayer::ArquivoLista() + ".corrupt"), "{oops");
}

TEST_F(MusicTest, RemovingTheSongBeingLoadedLeavesPlayAlive) {
  MusicPlayer& player = WithSongs(2, 1);
  player.Tocar(0);
  player.Remover(0);
  Frames(3);
  EXPECT_FALSE(player.Carregando());
  EXPECT_EQ(player.Duracao(), 0);
  player.AlternarPlay();
  Frames(3);
  EXPECT_EQ(player.Duracao(), 1);
}

TEST_F(MusicTest, PreviousRetracesAShuffleAndNoRepeatStopsAtTheEnd) {
  MusicPlayer& player = WithSongs(6, 5);
  player.AlternarAleatorio();
  for (int song : {2, 5, 1}) player.Tocar(song);
  // Going back from 1 retraces 5 and 2; with nothing played before 2, the third step lands on the
  // song listed before it, 1.
  for (int song : {5, 2, 1}) {
    player.Anterior();
    EXPECT_EQ(player.Atual(), song);
  }
  // This far into a song, Anterior starts it again and does not leave it.
  RunFor(3.5);
  player.Anterior();
  EXPECT_EQ(player.Atual(), 1);
  EXPECT_EQ(player.Tempo(), 0);

  player.AlternarAleatorio();
  player.AlternarRepetir();
  player.AlternarRepetir();
  // Songs 1 to 5 last 5 × 5 = 25 s, so 40 s runs past the end of the list.
  RunFor(40);
  EXPECT_EQ(player.Atual(), 5);
  EXPECT_FALSE(player.Tocando());
}

TEST_F(MusicTest, TheLargestSongIsHeardWithoutBeingHeldInMemory) {
  // MP3 frames can be strung together; the first holds a header with the short file's length.
  Tones::Write(Path("short.mp3"), Tones::Make(500, 30));
  std::string frames = Files::Read(Path("short.mp3")).value();
  // Searching from byte 4 skips a match at the very start, so all before the next frame goes,
  // header included.
  frames.erase(0, frames.find("\xFF\xFB", 4));
  {
    std::ofstream file(Path("long.mp3"), std::ios::binary);
    for (size_t size = frames.size(); size <= 50 << 20; size += frames.size()) file << frames;
  }
  // The peak never falls, so it is read before the import and only growth counts. Linux gives it
  // in KiB.
  auto peakMegabytes = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
  };
  StartRecording();
  long before = peakMegabytes();
  auto& player = Make<MusicPlayer>();
  player.Importar({Path("long.mp3")});
  player.AlternarPlay();
  RunFor(2);
  TakeRecording();
  RunFor(1);
  EXPECT_GT(Tones::Strength(TakeRecording(), 500), 0.1f);
  EXPECT_GT(player.Duracao(), 1000);
  EXPECT_LT(peakMegabytes() - before, 100);
}

TEST(MusicScreen, TimesAndIconEdges) {
  const std::pair<float, const char*> times[] = {
      {NAN, "0:00"}, {-3, "0:00"}, {65.9f, "1:05"}, {3725, "1:02:05"}};
  for (auto [seconds, text] : times) EXPECT_EQ(MusicPlayerUI::Tempo(seconds), text);
  // On 2 by 2 pixels the rectangle is 1.5 wide and 1 high, so pixel (1, 0) is half covered: 255 /
  // 2 gives 127.
  Picture half = MusicPlayerIcones::Desenhar(2, {MusicPlayerIcones::Retangulo(0, 0, 0.75f, 0.5f)});
  EXPECT_EQ(half.At(0, 0).a, 255);
  EXPECT_EQ(half.At(1, 0).a, 127);
  EXPECT_EQ(half.At(0, 1).a, 0);
}

}  // namespace
}  // namespace korvo
