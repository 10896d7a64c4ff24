// What a player in a room sees of the others: their trucks, trailers and walkers, their lights, who owns
// the room, how smoothly they move, and what is heard of their voices.
#include <optional>

#include "online/KorvoOnline.h"
#include "online/chat/ChatPanel.h"
#include "online/remote/PlayerReceive.h"
#include "online/remote/RemoteLights.h"
#include "online/remote/Representation.h"
#include "online/sync/TruckSync.h"
#include "platform/audio/AudioSystem.h"
#include "play/runner/Player.h"
#include "support/Tones.h"
#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

template <class T>
double CountShown() {
  double shown = 0;
  for (T* likeness : Object::FindAll<T>()) shown += likeness->Live();
  return shown;
}

/// Whether the first other truck that is shown has its low beams on.
double RemoteLowBeam() {
  for (ReceiveTruckLight* lights : Object::FindAll<ReceiveTruckLight>()) return lights->LightState & 1;
  return -1;
}

/// How far the first other trailer shown is from the first other truck: a few metres while hitched.
double TrailerGap() {
  auto first = [](auto likenesses) -> Object* {
    for (auto* likeness : likenesses)
      if (likeness->Live()) return &likeness->Owner();
    return nullptr;
  };
  Object* truck = first(Object::FindAll<TruckReceive>());
  Object* trailer = first(Object::FindAll<ReboqueReceive>());
  return truck && trailer ? Distance(truck->Position(), trailer->Position()) : -1;
}

bool OwnsTheRoom() {
  for (TruckSync* truck : TruckSync::AllTruck)
    if (truck->IsOwned() && !truck->userID.empty()) return truck->userID == ChatPanel::Owner;
  return false;
}

std::vector<float> heard;
bool listening = false;

/// `listen` keeps what the game sounds from now on; `@toneHeard` is how loudly the voice test's tone came
/// through in the last two seconds of it.
constexpr float kTone = 1000;  ///< Hz, within the radio's band
PlayCommand listen(
    "listen",
    [](Player&, const std::string&) {
      if (!listening) StartRecording();
      listening = true;
      heard.clear();
    },
    PlayCommand::Needs::Game);

double ToneHeard() {
  if (!listening) throw PlayFailure("listen first");
  std::vector<float> more = TakeRecording();
  heard.insert(heard.end(), more.begin(), more.end());
  constexpr size_t kWindow = 2 * 44100;
  if (heard.size() > kWindow) heard.erase(heard.begin(), heard.end() - kWindow);
  return Tones::Strength(heard, kTone);
}

/// How one likeness of another player's vehicle moves, step by step.
struct Track {
  double largest = 0, moved = 0;  ///< m
  std::optional<Vec3> last;

  template <class T>
  void Follow() {
    for (T* likeness : Object::FindAll<T>()) {
      if (!likeness->Live()) continue;
      Vec3 at = likeness->Owner().Position();
      if (last) {
        double step = Distance(at, *last);
        largest = std::max(largest, step);
        moved += step;
      }
      last = at;
      return;
    }
    last.reset();
  }

  void Follow(const Object* object) {
    if (!object) return last.reset();
    Vec3 at = object->Position();
    if (last) {
      double step = Distance(at, *last);
      largest = std::max(largest, step);
      moved += step;
    }
    last = at;
  }
};

/// Follows the first other truck and trailer shown here, and this player's own truck, after every physics
/// step.
class LikenessWatch : public Component {
 public:
  Track truck, trailer, own;

 protected:
  int Order() const override { return 1000; }  // once the likenesses are placed
  void OnStep() override {
    truck.Follow<TruckReceive>();
    trailer.Follow<ReboqueReceive>();
    own.Follow(FindTruck::TruckObject.Get());
  }
};

Ref<LikenessWatch> watch;

/// `watch` starts over: `@remoteStep` is then the longest way the first other truck shown here went in
/// one physics step, `@remoteMoved` how far it went in all, and `@trailerStep` and `@trailerMoved` the
/// same of the first other trailer, and `@ownStep` the longest of this player's own truck, to set them
/// against.
PlayCommand watchCommand(
    "watch",
    [](Player&, const std::string&) {
      if (!watch) {
        Object& holder = Object::Create("Likeness watch");
        holder.KeepAcrossScenes();
        watch = holder.Add<LikenessWatch>();
      }
      watch->truck = {};
      watch->trailer = {};
      watch->own = {};
    },
    PlayCommand::Needs::Game);

const Track& Watched(const Track LikenessWatch::*track) {
  if (!watch) throw PlayFailure("watch first");
  return (*watch).*track;
}

const PlayProbe probes[] = {
    {"online", [] { return KorvoOnline::IsOnline() ? 1.0 : 0.0; }},
    {"roomTrucks", [] { return static_cast<double>(TruckSync::AllTruck.size()); }},
    {"remoteTrucks", CountShown<TruckReceive>},
    {"remoteTrailers", CountShown<ReboqueReceive>},
    {"remoteWalkers", CountShown<PlayerReceive>},
    {"remoteLowBeam", RemoteLowBeam},
    {"trailerGap", TrailerGap},
    {"roomOwner", [] { return OwnsTheRoom() ? 1.0 : 0.0; }},
    {"toneHeard", ToneHeard},
    {"remoteStep", [] { return Watched(&LikenessWatch::truck).largest; }},
    {"remoteMoved", [] { return Watched(&LikenessWatch::truck).moved; }},
    {"trailerStep", [] { return Watched(&LikenessWatch::trailer).largest; }},
    {"trailerMoved", [] { return Watched(&LikenessWatch::trailer).moved; }},
    {"ownStep", [] { return Watched(&LikenessWatch::own).largest; }},
};

}  // namespace
}  // namespace korvo
