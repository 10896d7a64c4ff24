/*
 * Keeps who sits in which voice channel and passes voice frames between them. OnMessage checks
 * each message against the room membership that the outlet reports, then seats a peer, unseats it
 * or forwards its frame. Joins and leaves are announced reliably to the rest of the channel, while
 * frames go out on the voice channel. OnLeave frees a seat by the same path as a leave message,
 * but sends the peer no reply.
 */
#include "server/VoiceRelay.h"

#include <map>
#include <set>

#include "platform/net/wire/Protocol.h"
#include "platform/net/wire/VoiceProtocol.h"

namespace korvo {

namespace V = VoiceProtocol;

// The two maps describe the same seats from both sides: a peer with a seat is also in the member
// set of that seat's channel. Change them together, as Joined looks up the seat of every member
// with at(), which throws if one is absent.
struct VoiceRelay::State {
  struct Seat {
    std::string channel, name;
  };
  // Held by reference, so the outlet must outlive the relay.
  Outlet& outlet;
  std::map<uint32_t, Seat> seats;
  std::map<std::string, std::set<uint32_t>> channels;

  void Tell(uint32_t peer, uint16_t id, const std::string& channel) {
    NetWriter body;
    body.Text(channel);
    outlet.Send(peer, id, body, NetProtocol::kReliable);
  }

  // The body is written once and sent to each member but `except`, the peer that the news is
  // about.
  void TellOthers(const std::string& channel, uint32_t except, uint16_t id, const std::string& name) {
    NetWriter body;
    body.Text(channel);
    body.Text(name);
    for (uint32_t other : channels[channel])
      if (other != except) outlet.Send(other, id, body, NetProtocol::kReliable);
  }

  // Answers a join with the names in the channel. The peer was seated beforehand, so its own name
  // is in the list.
  void Joined(uint32_t peer, const std::string& channel) {
    NetWriter body;
    body.Text(channel);
    const std::set<uint32_t>& members = channels[channel];
    body.ListCount(members.size());
    for (uint32_t member : members) body.Text(seats.at(member).name);
    outlet.Send(peer, V::kJoined, body, NetProtocol::kReliable);
  }

  /// Takes the peer out of its channel; the others are told.
  std::string Unseat(uint32_t peer) {
    // A peer without a seat is no error: nothing is sent to the others and the returned channel
    // name is empty.
    auto found = seats.find(peer);
    if (found == seats.end()) return {};
    // Copied, because the channel and name are still needed once the entry is erased.
    Seat seat = found->second;
    seats.erase(found);
    std::set<uint32_t>& members = channels[seat.channel];
    members.erase(peer);
    TellOthers(seat.channel, peer, V::kRemoved, seat.name);
    // The last one out removes the channel, so closed rooms leave no entry behind. This ends the
    // life of `members`, which must not be used after it.
    if (members.empty()) channels.erase(seat.channel);
    return seat.channel;
  }
};

VoiceRelay::VoiceRelay(Outlet& outlet) : state(std::make_unique<State>(State{outlet, {}, {}})) {}
VoiceRelay::~VoiceRelay() = default;

bool VoiceRelay::Handles(uint16_t id) { return id == V::kJoin || id == V::kLeave || id == V::kFrame; }

void VoiceRelay::OnMessage(uint32_t peer, uint16_t id, NetReader& in) {
  State& s = *state;
  // Asked afresh for every message, so a change of room counts from the next message on.
  std::optional<Outlet::Member> member = s.outlet.MemberOf(peer);
  if (id == V::kJoin) {
    std::string channel = in.Text(), name = in.Text();
    if (!in.Done()) return;
    // Only one's own room, under one's own id: the name is how the others mute and find a player.
    if (!member || member->roomCode != channel || member->userID != name) return s.Tell(peer, V::kJoinRefused, channel);
    // Repeating a join for the same channel neither seats nor announces the peer twice; it just
    // gets the list again.
    auto seat = s.seats.find(peer);
    if (seat == s.seats.end()) {
      s.seats[peer] = {channel, name};
      s.channels[channel].insert(peer);
      s.TellOthers(channel, peer, V::kAdded, name);
    }
    s.Joined(peer, channel);
  } else if (id == V::kLeave) {
    // Unseat runs before the reply is sent, and the reply goes out even if the peer had no seat.
    s.Tell(peer, V::kLeft, s.Unseat(peer));
  } else if (id == V::kFrame) {
    uint16_t sequence = in.U16();
    std::span<const uint8_t> frame = in.Raw(in.Remaining());
    auto seat = s.seats.find(peer);
    // Bad frames are dropped without a reply. The seat alone is not enough: the peer must still be
    // a member of the room whose channel it sits in.
    if (in.Failed() || frame.empty() || frame.size() > V::kLargestFrame || seat == s.seats.end() || !member ||
        member->roomCode != seat->second.channel)
      return;
    NetWriter body;
    // The speaker's name comes from the seat, which was checked on joining, and not from the
    // packet, so a frame cannot carry someone else's name.
    body.Text(seat->second.name);
    body.U16(sequence);
    body.Raw(frame);
    for (uint32_t other : s.channels[seat->second.channel])
      if (other != peer) s.outlet.Send(other, V::kFrame, body, NetProtocol::kVoice);
  }
}

// Does nothing for a peer that never joined a voice channel.
void VoiceRelay::OnLeave(uint32_t peer) { state->Unseat(peer); }

}  // namespace korvo
