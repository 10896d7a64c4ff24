// A zone with heavy traffic, and a camera to keep it round.
#pragma once

#include "content/map/ZoneScenes.h"
#include "content/traffic/ZoneTraffic.h"
#include "platform/render/Camera.h"
#include "platform/traffic/TrafficSpawner.h"
#include "shell/settings/Options.h"

namespace korvo {

struct BusyZone {
  explicit BusyZone(int zone) {
    Options::Get().trafico->Set(3);
    Assemble([&] { WireTraffic(BuildZone(zone)); });
    spawner = Object::FindFirst<TrafficSpawner>();
    camera.Add<Camera>();
    Watch(0);
  }

  /// Puts the camera over one of the lanes; any number will do.
  void Watch(size_t lane) {
    const auto& waypoints = TrafficLane::All()[lane % TrafficLane::All().size()]->waypoints;
    camera.SetPosition(waypoints[waypoints.size() / 2].position + kUp * 3.f);
    camera.LookAt(waypoints.back().position + kUp * 3.f);
  }

  Object& camera = Object::Create("Camera");
  TrafficSpawner* spawner = nullptr;
};

}  // namespace korvo
