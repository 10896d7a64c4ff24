// Holds the networked truck's place until its own source is in: it is listed and delisted, and reads and
// sends nothing.
#include "online/sync/TruckSync.h"

namespace korvo {

void TruckSync::ReadState(NetReader&, bool) {}
void TruckSync::ReadList(int, NetReader&) {}
void TruckSync::OnRpc(uint16_t, NetReader&) {}
void TruckSync::OnStartClient() { AllTruck.insert(this); }
void TruckSync::OnStartAuthority() {}
void TruckSync::OnStopClient() { AllTruck.erase(this); }
void TruckSync::OnDestroy() { AllTruck.erase(this); }
void TruckSync::SendChat(const std::string&) {}

}  // namespace korvo
