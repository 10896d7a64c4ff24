/*
 * LoadZone, ZLoad and Switch all end in Request, which queues the zone. BeginLoad waits for the
 * curtain, then swaps the scenes, and FinishLoad tells the listeners, drops the entry and begins
 * the next one.
 */
#include "shell/zones/ZoneManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "shell/zones/GameFade.h"

namespace korvo {
namespace {

constexpr float kCurtainTime = 2;  ///< s

}  // namespace

void ZoneManager::OnCreate() {
  Current = this;
  // The event is static and outlives its loader, so an earlier loader's listener must go first.
  ZLoad.ClearListeners();
  ZLoad.Add(this, [this](int index) { LoadZone(index); });
}

void ZoneManager::OnEnable() {
  Switch.Add(this, [this](int index) { LoadZone(index); });
}

void ZoneManager::OnStart() {
  Every(0.5, 0.5, [] { SceneLoop.Raise(); });
}

void ZoneManager::LoadZone(int index, std::function<void()> afterLoad) {
  if (Current) Current->Request(index, std::move(afterLoad));
}

void ZoneManager::Request(int index, std::function<void()> afterLoad) {
  if (index < 0 || index >= std::ssize(zones)) return Log::Warning("There is no zone {}", index);
  onLoadingZone.Raise(index);
  loads.push_back({index, std::move(afterLoad)});
  if (loads.size() == 1) Start(BeginLoad(index));
}

Routine ZoneManager::BeginLoad(int index) {
  onFade.Raise();
  if (GameFade::Instance) GameFade::Instance->CarregandoCenario();
  co_await Seconds(kCurtainTime);
  // CurrentZone still names the old zone here, so this must come before the assignment.
  if (Scenes::IsLoaded(zones[CurrentZone])) Scenes::Unload(zones[CurrentZone]);
  CurrentZone = index;
  Scenes::LoadAdditive(zones[index], this, [this] { FinishLoad(); });
}

void ZoneManager::FinishLoad() {
  // The entry stays queued while listeners run, so a zone requested by one of them waits instead
  // of starting a second load.
  Load load = loads.front();
  onLoadZone.Raise(load.index);
  OnLoadZone.Raise(load.index);
  if (load.afterLoad) Guarded(load.afterLoad);
  if (GameFade::Instance) GameFade::Instance->CenarioCarregado();
  loads.pop_front();
  if (!loads.empty()) Start(BeginLoad(loads.front().index));
}

}  // namespace korvo
