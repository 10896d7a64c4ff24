// The freight loop's way of bringing a saved job back.
#include "freight/jobs/FreteLoop.h"
#include "freight/saving/FreteSalvoData.h"
#include "platform/core/Log.h"
#include "platform/dynamics/Hitch.h"
#include "platform/dynamics/Trailer.h"
#include "platform/physics/Physics.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

// When it runs out, the truck is put at its saved place anyway.
constexpr double kZonePatience = 60;  ///< s
constexpr float kSummonBehind = 8;    ///< m
constexpr float kSummonLift = 0.15f;  ///< m
constexpr int kStepsBeforeHitching = 3;

void ZerarVelocidades(const std::vector<Body*>& bodies) {
  for (Body* body : bodies) {
    // A kinematic body is driven by its pose, not by its velocity, so there is nothing to stop.
    if (body->Kinematic()) continue;
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

// Needs a truck; the callers check for one first.
void StopTruck() { ZerarVelocidades(FindTruck::TruckObject->GetAllInChildren<Body>()); }

void PlaceTruck(const FreteSalvoData& record, float lift) {
  if (!FindTruck::Truck) return;
  // The truck is looked up at each call because it may have gone while a zone was loading. The
  // rotation is normalized, as numbers read from text need not form a unit quaternion.
  FindTruck::SetPosRot(record.truckPos + kUp * lift, glm::normalize(record.truckRot));
  Physics::SyncPoses();
}

Routine LoadZoneOf(int zone) {
  // Returns at once for -1, for an index past the list, for the zone already loaded, or without a
  // zone manager.
  if (zone < 0 || zone >= std::ssize(ZoneManager::zones) || zone == ZoneManager::CurrentZone ||
      !ZoneManager::Current)
    co_return;
  // Shared with the callback, which may still arrive after the wait has timed out and this
  // routine's own variables are gone.
  auto loaded = std::make_shared<bool>(false);
  ZoneManager::LoadZone(zone, [loaded] { *loaded = true; });
  for (double limit = Time::RealNow() + kZonePatience; !*loaded && Time::RealNow() < limit;)
    co_await NextFrame();
}

}  // namespace

void FreteLoop::RetomarFrete(const Frete& job, const FreteSalvoData& record) {
  // A request that fails one of these conditions is dropped without a message.
  if (Instance && !Retomando() && job.carga && !JJFrete::Running())
    Instance->Start(Instance->IERetomar(job, record));
}

// Takes copies because it outlives the call: Carregar's `saved`, for one, is a local that is gone
// while this still waits.
Routine FreteLoop::IERetomar(Frete job, FreteSalvoData record) {
  resuming = true;
  // Otherwise the record is blanked, trailer poses included. With temPosicao false,
  // RestaurarReboque summons a trailer to the truck instead of using a saved place far from it.
  if (record.temPosicao && FindTruck::Truck)
    co_await PutTruckBack(record);
  else
    record = {};
  resuming = false;
  // Points at this routine's own copy, which lasts no longer than the routine.
  StartFrete(job, &record);
}

Routine FreteLoop::PutTruckBack(FreteSalvoData record) {
  StopTruck();
  // Holds the truck still during the load, when the ground at the saved place may not be there
  // yet.
  FindTruck::SetAllKinematic(true);
  PlaceTruck(record, alturaExtraAoCarregar);
  co_await LoadZoneOf(record.zona);
  // Placed again, since many frames may have passed and the first pose need not have survived the
  // load.
  PlaceTruck(record, alturaExtraAoCarregar);
  co_await NextStep();
  FindTruck::SetAllKinematic(false);
  // Has to come after the release, because ZerarVelocidades skips kinematic bodies.
  if (FindTruck::Truck) StopTruck();
}

void FreteLoop::RestaurarReboque(const FreteSalvoData& record) {
  if (!JJFrete::UsaReboque()) return;
  if (!record.temPosicao || !record.temReboque) return SummonTrailerEngatado();
  // The truck got the same lift, so the rig keeps its relative heights.
  Vec3 lift = kUp * alturaExtraAoCarregar;
  Object& trailer = JJFrete::CreateTrailer(record.reboquePos + lift, glm::normalize(record.reboqueRot));
  if (const auto* parts = trailer.GetInChildren<FindCarga>(Search::All)) {
    auto restore = [&](bool saved, Body* unit, Vec3 position, Quat rotation) {
      // A unit that is also Main got its pose from CreateTrailer and must not be moved again.
      if (saved && unit && unit != parts->Main)
        unit->Owner().SetPose(position + lift, glm::normalize(rotation));
    };
    restore(record.temDolly, parts->Dolly1, record.dollyPos, record.dollyRot);
    restore(record.temRear, parts->Rear1, record.rearPos, record.rearRot);
  }
  Physics::SyncPoses();
  // A trailer saved unhitched stays where it was left.
  if (record.engatado && !BringToHitch(trailer, 0))
    Log::Warning("[FreteLoop] Nao foi possivel reengatar o reboque salvo (sem engate/attachmentPoint).");
}

void FreteLoop::SummonTrailerEngatado() {
  // Without a hitch point there is nothing to align with, so JJFrete does the placing.
  if (!FindTruck::Modulo() || !FindTruck::Modulo()->attachmentPoint) return JJFrete::SummonTrailer();
  const Object& truck = FindTruck::Modulo()->Owner();
  // Given the truck's rotation, because BringToHitch only shifts the trailer and never turns it.
  Object& trailer =
      JJFrete::CreateTrailer(truck.Position() - truck.Forward() * kSummonBehind, truck.Rotation());
  if (!BringToHitch(trailer, kSummonLift))
    Log::Warning(
        "[FreteLoop] Reboque sem TrailerModule/attachmentPoint, nao foi possivel engatar automaticamente.");
}

bool FreteLoop::BringToHitch(Object& trailer, float lift) {
  Hitch* hitch = FindTruck::Modulo();
  auto* coupling = trailer.GetInChildren<Trailer>(Search::All);
  if (!hitch || !hitch->attachmentPoint || !coupling || !coupling->attachmentPoint) return false;
  // With the hitch point at height 1.0 and the coupling at 1.2, the trailer drops by 0.2; a lift
  // of 0.15 then leaves the coupling 0.15 m above the hitch.
  Vec3 gap = hitch->attachmentPoint->Position() - coupling->attachmentPoint->Position();
  trailer.SetPosition(trailer.Position() + gap + kUp * lift);
  Physics::SyncPoses();
  Start(EngatarQuandoPronto(hitch, coupling));
  // True means that hitching has been scheduled, not that it has happened.
  return true;
}

Routine FreteLoop::EngatarQuandoPronto(Ref<Hitch> hitch, Ref<Trailer> trailer) {
  for (int step = 0; step < kStepsBeforeHitching; ++step) co_await NextStep();
  // Truck, trailer or job may have gone during the steps waited, and then nothing is attached.
  if (hitch && trailer && JJFrete::Running()) hitch->Attach(*trailer);
}

}  // namespace korvo
