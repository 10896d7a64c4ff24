/*
 * Runs a traffic car's overtaking as a state machine. OnFrame refreshes the lane frame and timers,
 * lets Act run the current state's method, then passes the offset and brake hold to the car. A
 * pass against oncoming traffic goes through Waiting, PullingOut, Passing and Returning to
 * Cooldown, with Aborting as the way back; a move into a lane of the same direction goes through
 * LaneChanging instead. All instances share one registry of traffic cars, hooked up once.
 */
#include "world/traffic/TrafficOvertake.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace korvo {
namespace {

using enum TrafficOvertake::State;

const char* NameOf(TrafficOvertake::State state) {
  constexpr const char* kNames[] = {"Following", "Waiting",  "Backing",      "PullingOut", "Passing",
                                    "Returning", "Aborting", "LaneChanging", "Cooldown"};
  static_assert(std::size(kNames) == static_cast<size_t>(Cooldown) + 1, "a name for every state");
  return kNames[static_cast<int>(state)];
}

}  // namespace

bool TrafficOvertake::IsHeavy() const {
  return vehicleClass == VehicleClass::Heavy ||
         (vehicleClass == VehicleClass::Auto && car && car->vehicleType != TrafficVehicleType::Light);
}

void TrafficOvertake::HookRegistry() {
  if (std::exchange(registryHooked, true)) return;
  // A static owner keeps the subscriptions from being tied to the car that happened to make them.
  static const Living process;
  auto forget = [](TrafficCarController& gone) {
    std::erase_if(registry, [&](const TrafficCarController* car) { return !car || car == &gone; });
  };
  for (TrafficCarController* car : Object::FindAll<TrafficCarController>()) registry.emplace_back(car);
  TrafficCarController::onDespawned.Add(&process, forget);
  TrafficCarController::onSpawned.Add(&process, [forget](TrafficCarController& car) {
    // Forgetting the car first prevents a double entry when one that is already registered spawns.
    forget(car);
    registry.emplace_back(car);
  });
}

// Measures the car along its own z axis, starting from its declared ends and widening them by its
// solid colliders. The scans use both values as distances from the car's origin.
void TrafficOvertake::MeasureSelf() {
  Bounds local{{0, 0, car->rear}, {0, 0, car->front}};
  Mat4 toLocal = glm::inverse(Owner().WorldMatrix());
  for (const Collider* collider : Owner().GetAllInChildren<Collider>(Search::All))
    if (!collider->IsTrigger() && !collider->WorldBounds().Empty())
      local.Include(collider->WorldBounds().Transformed(toLocal));
  myFront = local.max.z;
  myRear = local.min.z;
}

void TrafficOvertake::OnCreate() {
  car = Get<TrafficCarController>();
  HookRegistry();
  if (car) MeasureSelf();
}

void TrafficOvertake::OnEnable() {
  // The character is drawn anew at each enabling; a heavy vehicle keeps right without a draw.
  likesRight = IsHeavy() || Random::Shared().Chance(keepRightChance);
  speedJitter = Random::Shared().Range(-speedVariation, speedVariation);
  ResetAll();
}

void TrafficOvertake::OnDisable() {
  ResetAll();
  // ResetAll does not touch the headway, so it is given up here.
  if (car) car->followHeadway = -1;
}

void TrafficOvertake::ResetAll() {
  // Only Backing takes over the inputs and the direction, so only then are they given back.
  // Otherwise ignoreInputs was set by something else and must stay.
  bool wasBacking = std::exchange(state, Following) == Backing;
  backups = 0;
  timer = boostTimer = offset = followTimer = 0;
  targetRoot = passRoot = nullptr;
  stoppedMode = queued = roadOk = holdBrake = false;
  sideCacheWp = nullptr;
  curSide = side;
  curSideDist = laneWidth;
  if (!car) return;
  if (wasBacking) {
    car->ignoreInputs = false;
    car->direction = 1;
  }
  car->laneOffset = car->speedBonus = 0;
  car->forcedIndicator = 0;
  car->ignoreRaycastRoot = nullptr;
  car->holdBrake = false;
  car->steerMultiplier = 1;
  car->speedOverride = -1;
}

void TrafficOvertake::OnFrame() {
  if (debug && state != lastLoggedState)
    Log::Info("[{}] {} -> {}", Owner().name, NameOf(std::exchange(lastLoggedState, state)), NameOf(state));
  // Inputs ignored outside Backing mean that something else is driving, so the manoeuvre is
  // dropped.
  if (!car || car->crashed || !car->currentWaypoint || (car->ignoreInputs && state != Backing)) {
    if (state != Following) ResetAll();
    return;
  }
  if (!LaneFrame()) return;
  if (debug) ShowSideLanes();
  timer += Time::Delta();
  for (float* countdown : {&checkTimer, &keepRightTimer, &speedTimer}) *countdown -= Time::Delta();
  car->followHeadway = ByClass(followHeadway, heavyHeadway);
  car->followMinGap = followMinGap;
  car->followDecel = ByClass(followDecel, heavyFollowDecel);
  if (speedTimer <= 0) {
    speedTimer = 0.25f;
    car->speedOverride = ComputeSpeedOverride();
  }

  Act();

  // This follows Act because Act may have changed the state; a brake hold must not outlive
  // Waiting.
  if (state != Waiting) holdBrake = false;
  if (state == PullingOut || state == Passing || state == Returning) HoldOvertaken();
  car->holdBrake = holdBrake;
  car->laneOffset = offset;
  bool swerving = state == PullingOut || state == Returning || state == Aborting || state == LaneChanging;
  car->steerMultiplier = swerving ? steerBoost : 1;
}

void TrafficOvertake::Act() {
  switch (state) {
    case Following:
      return Follow();
    case Waiting:
      return Wait();
    case Backing:
      return Back();
    case PullingOut:
      return PullOut();
    case Passing:
      return Pass();
    case Returning:
      return Return();
    case Aborting:
      return DropBack();
    case LaneChanging:
      return SettleInLane();
    case Cooldown:
      return CoolDown();
  }
}

// All states share this one timer, and a due call restarts it. Call it once per decision, as a
// second call in the same frame finds it no longer due.
bool TrafficOvertake::CheckDue(float period) {
  if (checkTimer > 0) return false;
  checkTimer = period;
  return true;
}

bool TrafficOvertake::MoveOffset(float goal, float rate) {
  offset = MoveTowards(offset, goal, rate * Time::Delta());
  return Approximately(offset, goal);
}

float TrafficOvertake::LateralRate() const { return laneWidth / std::max(laneChangeTime, 0.2f); }
// Sideways speed is tied to forward speed so that a crawling car does not slide across: at 2 m/s
// it is 1.2 m/s, if LateralRate allows that much.
float TrafficOvertake::CrawlingRate() const { return Clamp(0.6f * OwnSpeed(), 0.6f, LateralRate()); }

void TrafficOvertake::Follow() {
  if (CheckDue(0.25f)) {
    std::optional<Target> target = FindTarget();
    targetRoot = target ? target->root : nullptr;
    if (target) {
      stoppedMode = target->stopped;
      queued = target->queued;
      backups = 0;
      roadOk = false;
      // The timer counts up, so a negative start is a delay and Wait decides from zero on. A drawn
      // wait of 4 s becomes 6.4 s at aggressiveness 0 and 2 s at 1.
      timer = stoppedMode
                  ? -stoppedTargetTime
                  : -Random::Shared().Range(waitTime.x, waitTime.y) * (1.6f - 1.1f * Aggressiveness());
      state = Waiting;
    } else if (keepRightTimer <= 0) {
      keepRightTimer = Random::Shared().Range(0.8f, 1.5f);
      if (!TryMoveLeftForSpeed()) TryKeepRight();
    }
  }
  // Impatience drains twice as fast as Wait builds it up.
  if (!targetRoot) followTimer = std::max(followTimer - 2 * Time::Delta(), 0.f);
}

void TrafficOvertake::Wait() {
  if (stoppedMode && roadOk) car->stoppedTime = 0;
  followTimer += Time::Delta();
  if (!CheckDue(0.2f)) return;
  std::optional<Target> target = FindTarget();
  // A different target, or one that has stopped or moved off, makes the earlier choice void, so it
  // is made again from Following.
  if (!target || target->root != targetRoot || target->stopped != stoppedMode) {
    targetRoot = nullptr;
    stoppedMode = false;
    state = Following;
    return;
  }
  queued = target->queued;
  if (stoppedMode) {
    roadOk = RoadClearAhead(OvertakeSpeed() * PassTime(*target));
    holdBrake = target->near - myFront <= minGapStopped + 0.5f;
  }
  if (timer >= 0) Decide(*target);
}

void TrafficOvertake::Back() {
  auto farEnough = [this] {
    std::optional<Target> target = FindTarget();
    return target && target->root == targetRoot && target->near - myFront >= minGapStopped + 1.5f;
  };
  // Backing ends on time, when something is close behind, or when the gap to the target is wide
  // enough.
  bool done =
      timer >= backupTime || (CheckDue(0.1f) && (!OwnLaneClear(myRear - 3, myRear - 0.2f) || farEnough()));
  car->ignoreInputs = !done;
  car->direction = done ? 1 : -1;
  car->throttle = done ? 0 : backupThrottle;
  car->brake = done ? 1 : 0;
  car->steering = car->stoppedTime = 0;
  if (!done) return;
  holdBrake = true;
  // Gives the car 0.3 s on the brake before Wait decides again.
  timer = -0.3f;
  state = Waiting;
}

void TrafficOvertake::PullOut() {
  // Past clearOffset the car no longer points at a moving target, so it may speed up and stop
  // braking for it. Until then the target still holds it back.
  bool clear = std::abs(offset) >= clearOffset;
  car->speedBonus = !stoppedMode && clear ? Bonus() : 0;
  if (!stoppedMode) car->ignoreRaycastRoot = clear ? targetRoot : nullptr;
  car->stoppedTime = 0;
  if (MoveOffset(curSide * curSideDist, stoppedMode ? CrawlingRate() : LateralRate())) {
    car->forcedIndicator = 0;
    car->ignoreRaycastRoot = targetRoot;
    state = Passing;
  }
  if (CheckDue(0.2f) && !OncomingSafe(RemainingPassTime())) Abort();
}

void TrafficOvertake::Pass() {
  car->speedBonus = stoppedMode ? 0 : Bonus() * (committing ? 1.4f : 1);
  car->stoppedTime = 0;
  if (!CheckDue(0.15f)) return;
  // The order matters: a finished pass returns even if its time is up or traffic is coming.
  if (PassFront() < myRear - (returnRearGap + OwnSpeed() * returnTimeGap) && ReturnClear(true)) {
    car->forcedIndicator = -curSide;
    state = Returning;
    return;
  }
  if (timer > maxOvertakeTime) return Abort();
  if (OncomingSafe(RemainingPassTime())) return;
  // With oncoming traffic, the car gives up if the passed front is still ahead of its middle or
  // there is room beside it. Otherwise going on is shorter, and committing raises the bonus by
  // 1.4.
  if (PassFront() > (myRear + myFront) / 2 || RoomBeside()) return Abort();
  committing = true;
}

void TrafficOvertake::Return() {
  car->speedBonus = stoppedMode ? 0 : Bonus();
  // If the gap closes during the return, the car pulls out again from its present offset.
  if (CheckDue(0.1f) && (PassFront() > myRear - returnRearGap || !ReturnClear(false))) {
    car->forcedIndicator = curSide;
    state = PullingOut;
  } else if (MoveOffset(0, 0.8f * LateralRate())) {
    Finish();
  }
}

void TrafficOvertake::Abort() {
  car->forcedIndicator = -curSide;
  // It is about to tuck in behind the target, and has to brake for it again.
  car->ignoreRaycastRoot = nullptr;
  // Forces DropBack to find room beside the car before it moves in.
  abortClear = false;
  state = Aborting;
}

void TrafficOvertake::DropBack() {
  // The negative bonus slows the car so that the others draw ahead and a gap opens.
  car->speedBonus = -Bonus();
  if (CheckDue(0.15f)) abortClear = RoomBeside();
  if (abortClear && MoveOffset(0, LateralRate())) Finish();
}

void TrafficOvertake::SettleInLane() {
  car->stoppedTime = 0;
  if (!MoveOffset(0, stoppedMode ? CrawlingRate() : 0.8f * LateralRate())) return;
  car->forcedIndicator = 0;
  car->ignoreRaycastRoot = targetRoot = nullptr;
  stoppedMode = false;
  followTimer = 0;
  // The car waits half the cooldown after a lane change. Its speed bonus is kept and fades in
  // CoolDown.
  timer = -0.5f * cooldown;
  state = Cooldown;
}

void TrafficOvertake::CoolDown() {
  if (boostTimer > 0)
    boostTimer -= Time::Delta();
  else
    car->speedBonus =
        MoveTowards(car->speedBonus, 0, Bonus() / std::max(bonusDecayTime, 0.1f) * Time::Delta());
  if (timer >= 0 && car->speedBonus <= 0) state = Following;
}

void TrafficOvertake::Finish() {
  offset = followTimer = boostTimer = 0;
  car->forcedIndicator = 0;
  // DropBack leaves a negative bonus, which is lifted at once, while a positive one fades in
  // CoolDown.
  car->speedBonus = std::max(car->speedBonus, 0.f);
  car->ignoreRaycastRoot = targetRoot = passRoot = nullptr;
  groupRoots.clear();
  stoppedMode = false;
  backups = 0;
  // A cooldown of 10 s lasts 15 s at aggressiveness 0 and 5 s at 1. followTimer was cleared above,
  // so impatience no longer shortens it.
  timer = -cooldown * (1.5f - Aggressiveness());
  state = Cooldown;
}

// OnFrame repeats this while the car pulls out, passes and returns, so the hold is renewed for the
// target and its group. Roots that are gone or carry no traffic controller are skipped.
void TrafficOvertake::HoldOvertaken() {
  auto hold = [this](const Object* root) {
    auto* other = root ? root->Get<TrafficCarController>() : nullptr;
    if (other && other != car) other->HoldSpeed(1);
  };
  hold(targetRoot);
  for (const Object* root : groupRoots) hold(root);
}

}  // namespace korvo
