// A careless player: random clicks, keys, held pedals and text over whatever the game shows, repeatably from
// a seed.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "play/runner/Player.h"

namespace korvo {

/// What the monkey did and saw, kept where the process that started the game can still read it after a crash.
struct MonkeyJournal {
  static constexpr int kLines = 48, kLineLength = 120, kScenes = 24, kSceneName = 24;

  char lines[kLines][kLineLength];
  uint64_t actions = 0;  ///< in every life so far
  double simulated = 0;  ///< s, in every life so far
  char scenes[kScenes][kSceneName];
  int sceneCount = 0;
  int lives = 0;

  void Note(const std::string& line);
  void Saw(const std::string& scene);
  /// The last actions, oldest first.
  std::string Last(int count = kLines) const;
  std::string ScenesSeen() const;
};

class Monkey {
 public:
  Monkey(Player& player, uint64_t seed, MonkeyJournal& journal);

  /// Plays for so many seconds of game time, or until the game quits.
  void Play(double seconds);

 private:
  void Act();
  void ClickControl();
  void ClickAnywhere();
  void Drag();
  void TapKey();
  void HoldKeys();
  void Type();
  void Wheel();
  void Escape();
  void Linger();

  void Press(const std::string& key);
  void Release(const std::string& key);
  void Advance(double seconds);
  void Note(const std::string& line);
  void NoteScenes();
  double Uniform(double from, double to);
  int Below(int count);
  Vec2 AnyPoint();

  Player& player;
  std::mt19937_64 random;
  MonkeyJournal& journal;
  double startedAt = 0;
};

}  // namespace korvo
