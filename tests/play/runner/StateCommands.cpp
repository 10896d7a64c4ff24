// Time, the store, the settings and the log.
#include <filesystem>
#include <map>

#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Config.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "play/runner/Player.h"

namespace korvo {
namespace {

constexpr auto kAnyTime = PlayCommand::Needs::Nothing;

std::map<std::string, double> marks;

/// "KEY OP VALUE", where a key that ends in "+" stands for its change since it was marked.
class Expectation {
 public:
  explicit Expectation(const std::string& text) {
    std::string rest;
    std::tie(key, rest) = SplitWord(text);
    std::tie(relation, wanted) = SplitWord(rest);
  }

  std::string Actual() const {
    if (!key.ends_with('+')) return PlayProbe::Read(key);
    std::string marked = key.substr(0, key.size() - 1);
    if (!marks.contains(marked)) throw PlayFailure(marked + " was never marked");
    return fmt::format("{:.9g}", NumberIn(PlayProbe::Read(marked)) - marks.at(marked));
  }

  bool Holds() const {
    std::string actual = Actual();
    auto have = Text::ParseNumber(actual), want = Text::ParseNumber(wanted);
    bool same = have && want ? std::abs(*have - *want) < 1e-4 : actual == wanted;
    if (relation == "=" || relation == "!=") return same == (relation == "=");
    if (relation == "has") return Text::Contains(actual, wanted);
    if (relation == "<" || relation == ">")
      return have && (relation == "<" ? *have < NumberIn(wanted) : *have > NumberIn(wanted));
    throw PlayFailure("expected one of = != < > has");
  }

 private:
  std::string key, relation, wanted;
};

PlayCommand wait("wait", [](Player& player, const std::string& seconds) { player.Wait(NumberIn(seconds)); });

PlayCommand skip(
    "skip", [](Player&, const std::string& seconds) { DateTime::Skip(NumberIn(seconds)); }, kAnyTime);

PlayCommand hurry(
    "hurry", [](Player& player, const std::string& state) { player.hurry = state != "off"; }, kAnyTime);

PlayCommand get("get",
                [](Player&, const std::string& key) { fmt::print("{}={}\n", key, PlayProbe::Read(key)); });

PlayCommand put(
    "put",
    [](Player&, const std::string& arguments) {
      auto [key, value] = SplitWord(arguments);
      auto whole = Text::ParseInt(value);
      if (whole && *whole == static_cast<int>(*whole))
        Store::SetInt(key, static_cast<int>(*whole));
      else if (!whole && Text::ParseNumber(value))
        Store::SetFloat(key, static_cast<float>(NumberIn(value)));
      else
        Store::SetString(key, value);
    },
    kAnyTime);

PlayCommand config(
    "config",
    [](Player&, const std::string& arguments) {
      auto [key, value] = SplitWord(arguments);
      Config::Override(key, value);
    },
    kAnyTime);

PlayCommand mark("mark",
                 [](Player&, const std::string& key) { marks[key] = NumberIn(PlayProbe::Read(key)); });

PlayCommand expect("expect", [](Player&, const std::string& text) {
  if (Expectation expectation(text); !expectation.Holds()) throw PlayFailure("it is " + expectation.Actual());
});

PlayCommand until("until", [](Player& player, const std::string& text) {
  Expectation expectation(text);
  for (double end = Time::RealNow() + Player::kPatience; !expectation.Holds(); player.Frame())
    if (Time::RealNow() > end) throw PlayFailure("it is still " + expectation.Actual());
});

PlayCommand scene("scene", [](Player& player, const std::string& name) {
  player.Await([&] { return Scenes::IsLoaded(name) && !Scenes::Busy(); }, "it was never loaded");
});

PlayCommand logged("logged", [](Player& player, const std::string& text) {
  player.Await([&] { return player.TakeLog(text); }, "it was never logged");
});

PlayCommand allow(
    "allow", [](Player& player, const std::string& text) { player.AllowError(text); }, kAnyTime);

PlayCommand saved("saved", [](Player& player, const std::string& start) {
  auto exists = [prefix = Files::DataFolder() + "/" + start] {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::DataFolder()))
      if (entry.path().string().starts_with(prefix)) return true;
    return false;
  };
  player.Await(exists, "there is no such file");
});

}  // namespace
}  // namespace korvo
