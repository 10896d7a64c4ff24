// What a player in a room sees of the others: their trucks, trailers and walkers, their lights, who owns
// the room, and what is heard of their voices.
#include "online/KorvoOnline.h"
#include "online/chat/ChatPanel.h"
#include "online/remote/PlayerReceive.h"
#include "online/remote/RemoteLights.h"
#include "online/remote/Representation.h"
#include "online/sync/TruckSync.h"
#include "platform/audio/AudioSystem.h"
#include "play/runner/Player.h"
#include "support/Tones.h"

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

const PlayProbe probes[] = {
    {"online", [] { return KorvoOnline::IsOnline() ? 1.0 : 0.0; }},
    {"roomTrucks", [] { return static_cast<double>(TruckSync::AllTruck.size()); }},
    {"remoteTrucks", CountShown<TruckReceive>},
    {"remoteTrailers", CountShown<ReboqueReceive>},
    {"remoteWalkers", CountShown<PlayerReceive>},
    {"remoteLowBeam", RemoteLowBeam},
    {"roomOwner", [] { return OwnsTheRoom() ? 1.0 : 0.0; }},
    {"toneHeard", ToneHeard},
};

}  // namespace
}  // namespace korvo
