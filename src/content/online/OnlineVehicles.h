// The player's own vehicles and walker as the room sees them: their senders, and the networked objects'
// templates that the room server spawns.
#pragma once

#include "content/garage/Fittings.h"
#include "content/vehicles/Wiring.h"

namespace korvo {

class NetworkManager;
class Object;

void WireOnline(const BuiltTruck& truck, const Fittings& fittings);
void WireOnline(const BuiltTrailer& trailer, const Fittings& fittings);
/// The walker's sender, on the walker of the world.
void WireOnline(Object& walker);

/// The three networked templates, by Prefab number. Also lets the spawn tiles count the players online.
void FillSpawnPrefabs(NetworkManager& manager);

}  // namespace korvo
