/*
 * Answers straight from the network client and keeps no state.
 */
#include "online/senders/OnlineState.h"

#include "platform/net/Net.h"

namespace korvo::OnlineState {

bool IsOnline() { return NetClient::IsConnected(); }

}  // namespace korvo::OnlineState
