// Stand-ins for other players in the room, whose trucks only a second game could bring.
#include <fmt/format.h>

#include "online/chat/ChatPanel.h"
#include "online/chat/PlayerList.h"
#include "online/sync/TruckSync.h"
#include "play/runner/InScene.h"
#include "play/runner/Player.h"

namespace korvo {
namespace {

/// `standins N [AREA]` lists N other players, the first of them the room's owner, with their trucks last in
/// that local area; `standins 0` takes them away.
PlayCommand standins("standins", [](Player&, const std::string& arguments) {
  auto [count, area] = SplitWord(arguments);
  static std::vector<Ref<Object>> made;  // the stand-ins of the last call
  for (Object* peer : made)
    if (peer) {
      TruckSync::AllTruck.erase(peer->Get<TruckSync>());
      peer->Destroy();
    }
  made.clear();
  static const char* names[] = {"Ana Paula", "Bia",  "Caio", "Duda", "Edu Caminhoneiro", "Fê", "Gil", "Hugo",
                                "Iara",      "Juca", "Kiko", "Lia"};
  for (int i = 0; i < static_cast<int>(NumberIn(count)); ++i) {
    Object& peer = Object::Create(fmt::format("Peer{}", i));
    auto& truck = peer.Add<TruckSync>();
    truck.userID = fmt::format("peer-{}", i);
    truck.profile.nome = names[i % std::size(names)];
    if (!area.empty()) truck.local = static_cast<uint8_t>(NumberIn(area));
    TruckSync::AllTruck.insert(&truck);
    made.emplace_back(peer);
  }
  ChatPanel::Owner = made.empty() ? "" : "peer-0";
});

/// `says N TEXT`: the chat line that the Nth stand-in sent.
PlayCommand says("says", [](Player&, const std::string& arguments) {
  auto [index, text] = SplitWord(arguments);
  auto* peer = Object::FindByName(fmt::format("Peer{}", static_cast<int>(NumberIn(index))));
  if (!peer) throw PlayFailure("there is no such peer");
  TruckSync::OnReceivedChat.Raise(peer->Get<TruckSync>(), text);
});

ChatPanel& Chat() {
  if (!ChatPanel::Instance) throw PlayFailure("there is no chat");
  return *ChatPanel::Instance;
}

const PlayProbe probes[] = {
    {"unread", [] { return Chat().novaMesagem->Active(); }},
    {"skinsShown", [] { return InScene<UserPanel>().toggleSkin->IsOn(); }},
    {"hiddenSkins", [] { return static_cast<double>(UserPanel::hiddenSkins.size()); }},
    {"chatLines", [] { return static_cast<double>(Chat().chats.size()); }},
};

}  // namespace
}  // namespace korvo
