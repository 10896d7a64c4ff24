/*
 * Places markers on the flat map with their subject's heading but not its height, turns icons to
 * the camera, and spins others by a curve.
 */
#include "freight/route/MapMarkers.h"

#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

constexpr float kMarkerHeight = 0.1f;  ///< m

void Follow(Object& marker, const Object& subject) {
  marker.SetPose(Flat(subject.Position()) + kUp * kMarkerHeight, LookRotation(subject.Forward()));
}

}  // namespace

void GPSFollow::OnStep() {
  if (FindTruck::Truck) Follow(Owner(), *FindTruck::TruckObject);
}

void GPSGhostIcon::OnStep() {
  if (Truck) Follow(Owner(), *Truck);
}

void BillBoardIcones::GirarIcones() {
  if (!cameraMinimapa) return;
  for (const Ref<Object>& icon : icones) icon->LookAt(cameraMinimapa->Position());
}

void MapIconAnimation::OnStep() {
  // With a cycle of 2 s, time 5 leaves 1, half the cycle; a curve value of 0.5 there gives 180
  // degrees.
  auto time = static_cast<float>(std::fmod(Time::Now(), animationDuration));
  Owner().SetRotation(Euler(-90, curve.Evaluate(time * durationReciprocal) * 360, 0));
}

}  // namespace korvo
