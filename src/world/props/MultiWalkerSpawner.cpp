/*
 * Spawns walkers at shuffled waypoints, then on each frame turns and moves every one towards its
 * current target, passing to the next point on arrival.
 */
#include "world/props/MultiWalkerSpawner.h"

#include <numeric>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace korvo {

void MultiWalkerSpawner::OnStart() {
  if (!pedestrian || quantidade <= 0 || waypoints.empty())
    return Log::Warning("[MultiWalkerSpawner] Configure the template, quantidade and waypoints.");
  std::vector<size_t> order(waypoints.size());
  std::iota(order.begin(), order.end(), 0);
  // Swapping only reorders the indices, so no starting point repeats until all have been used.
  for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
    std::swap(order[i], order[Random::Shared().Range(0, i + 1)]);
  for (int k = 0; k < quantidade; ++k) {
    // With 4 waypoints and 5 walkers, the fifth has k % 4 = 0 and shares the first one's start.
    size_t start = order[k % order.size()];
    Object& walker = Instantiate(pedestrian, Owner());
    walker.SetPose(waypoints[start]->Position(), {});
    walkers.push_back({walker, (start + 1) % waypoints.size()});
  }
}

void MultiWalkerSpawner::OnFrame() {
  const float dt = Time::Delta();
  for (Walker& walker : walkers) {
    // A walker whose object has gone keeps its entry and is skipped.
    if (!walker.tr) continue;
    // Dropping the height keeps the target level with the walker, so a waypoint above or below can
    // still be reached.
    Vec3 position = walker.tr->Position(), away = Flat(waypoints[walker.destinoAtual]->Position() - position);
    float squared = Dot(away, away);
    Quat facing = walker.tr->Rotation();
    if (squared > 0.0001f) facing = RotateTowards(facing, LookRotation(away), rotacaoGrausPorSegundo * dt);
    walker.tr->SetPose(MoveTowards(position, position + away, velocidade * dt), facing);
    // Compares squares, 0.25 for the default radius, using the distance before this frame's move.
    // With a single waypoint the index stays 0.
    if (squared <= raioChegada * raioChegada)
      walker.destinoAtual = (walker.destinoAtual + 1) % waypoints.size();
  }
}

}  // namespace korvo
