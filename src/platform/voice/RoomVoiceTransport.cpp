// The voice session on the room connection: the relay's messages come to the session's handlers, and the
// connection's end tells it that every channel is gone.
#include "platform/net/Net.h"
#include "platform/net/wire/VoiceProtocol.h"
#include "platform/voice/VoiceClient.h"

namespace korvo {
namespace {

constexpr uint16_t kReceived[] = {VoiceProtocol::kJoined, VoiceProtocol::kJoinRefused, VoiceProtocol::kLeft,
                                  VoiceProtocol::kAdded,  VoiceProtocol::kRemoved,     VoiceProtocol::kFrame};

class RoomTransport : public VoiceTransport, public Living {
 public:
  ~RoomTransport() override { StopListening(); }

  bool Connected() const override { return NetClient::IsConnected(); }

  void Send(uint16_t id, const NetWriter& body, int channel) override { NetClient::Send(id, body, channel); }

  void Listen(std::function<void(uint16_t, NetReader&)> receive, std::function<void()> lost) override {
    for (uint16_t id : kReceived)
      NetClient::RegisterHandler(id, [id, receive](NetReader& body) { receive(id, body); });
    NetClient::OnDisconnected().Add(this, std::move(lost));
    listening = true;
  }

  void StopListening() override {
    if (!listening) return;
    listening = false;
    for (uint16_t id : kReceived) NetClient::UnregisterHandler(id);
    NetClient::OnDisconnected().Remove(this);
  }

 private:
  bool listening = false;
};

}  // namespace

std::unique_ptr<VoiceTransport> RoomVoiceTransport() { return std::make_unique<RoomTransport>(); }

}  // namespace korvo
