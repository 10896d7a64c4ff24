// Whether the player is in an online room, for the senders on the player's vehicles and walker.
#pragma once

namespace korvo::OnlineState {

/// Connected to a room server and admitted by it.
bool IsOnline();

}  // namespace korvo::OnlineState
