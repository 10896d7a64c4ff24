#include "play/runner/Autopilot.h"

#include "content/map/MapPlan.h"
#include "platform/core/Spline.h"
#include "platform/physics/Physics.h"
#include "platform/traffic/TrafficCarController.h"
#include "shell/Layers.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/gearbox/CambioAuto.h"

namespace korvo {
namespace {

constexpr float kSpacing = 1;         ///< m between the points of a course
constexpr float kCornering = 1.3f;    ///< m/s^2
constexpr float kBraking = 1;         ///< m/s^2
constexpr float kGateSpeed = 3;       ///< m/s
constexpr double kLongestQueue = 90;  ///< s
constexpr float kFirmBraking = 2;     ///< m/s^2
constexpr float kHardBraking = 4;     ///< m/s^2, when it would otherwise stop with its cab in the road

struct Mark {
  Vec3 position, direction;
  float speed;  ///< m/s
};

bool NearGate(Vec3 point) {
  return std::ranges::any_of(
      TheMap().zones[ZoneManager::CurrentZone].plazas,
      [&](const TollPlazaPlan& plaza) { return Distance(plaza.center.position, point) < 30; });
}

std::vector<Mark> PlanCourse(std::vector<Vec3> points, float topSpeed) {
  points.erase(
      std::unique(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return Distance(a, b) < 0.2f; }),
      points.end());
  Spline line(std::move(points));
  int count = std::max(static_cast<int>(line.Length() / kSpacing), 1);
  std::vector<Mark> course;
  for (int i = 0; i <= count; ++i)
    course.push_back(
        {line.PositionAt(1.f * i / count), Normalized(Flat(line.DirectionAt(1.f * i / count))), 0});

  constexpr int kReach = 4;
  for (int i = count - 1; i >= 0; --i) {
    float turn =
        Angle(course[std::max(i - kReach, 0)].direction, course[std::min(i + kReach, count)].direction);
    float curvature = std::max(turn * kDegToRad / (2 * kReach * kSpacing), 1e-4f), next = course[i + 1].speed;
    course[i].speed =
        std::min({NearGate(course[i].position) ? kGateSpeed : topSpeed, std::sqrt(kCornering / curvature),
                  std::sqrt(next * next + 2 * kBraking * kSpacing)});
  }
  return course;
}

/// The speed (m/s) from which the truck can still stop behind the traffic on its course, and what it stops
/// for.
float SpeedForTraffic(const std::vector<Mark>& course, size_t at, Collider** blocking = nullptr) {
  constexpr size_t kReach = 90, kStride = 2;  // marks
  constexpr float kGap = 9;                   // m
  for (size_t ahead = kStride; ahead < kReach && at + ahead < course.size(); ahead += kStride) {
    auto found =
        Physics::OverlapSphere(course[at + ahead].position + kUp, 1.4f, {.layers = MaskOf(Layers::kTraffic)});
    if (found.empty()) continue;
    if (blocking) *blocking = found.front();
    return std::sqrt(2 * kFirmBraking * std::max(ahead * kSpacing - kGap, 0.f));
  }
  return INFINITY;
}

/// What a car of the traffic is doing, for a failure to tell.
std::string Describe(const TrafficCarController& car) {
  Vec3 at = car.Owner().Position();
  std::string hit = car.hitCar ? car.hitCar->Owner().name : "nothing";
  return fmt::format(
      "{} at {:.0f} {:.0f}, {:.1f} km/h, standing {:.0f} s, on a junction {}, gridlocked {}, crashed {}, "
      "stopped for a reason {}, waited {:.0f} s at its waypoint, sees {} at {:.1f} m",
      car.Owner().name, at.x, at.z, car.Speed(), car.standingTime, car.OnJunction(), car.gridlocked,
      car.crashed, car.stoppedForReason, car.waitedTime, hit, car.hitDistance);
}

std::string Describe(Collider* blocking) {
  if (!blocking) return "nothing";
  if (const auto* car = blocking->Owner().GetInParents<TrafficCarController>()) return Describe(*car);
  Vec3 at = blocking->Owner().Position();
  return fmt::format("{} at {:.0f} {:.0f}", blocking->Owner().name, at.x, at.z);
}

/// What the truck waits for before it enters a junction whose ways `crossing` meet its own, or nothing when
/// it may go: a car that has claimed one of them, or one that comes towards one and could be there before the
/// truck is out of its path.
std::optional<std::string> FirstToGo(const std::vector<Ref<TrafficLane>>& crossing,
                                     const std::vector<Ref<TrafficCarController>>& traffic) {
  constexpr float kMoving = 1, kLead = 5, kMargin = 20;  // m/s, s, m
  constexpr int kLongestWalk = 64;                       // waypoints
  auto meets = [&](const TrafficLane* lane) {
    return std::ranges::count(crossing, lane, &Ref<TrafficLane>::Get) > 0;
  };
  for (const TrafficLane* other : crossing)
    if (other && other->claims > 0) {
      Vec3 at = other->bounds.Center();
      return fmt::format("a car that has claimed the way at {:.0f} {:.0f}", at.x, at.z);
    }
  for (const TrafficCarController* car : traffic) {
    if (!car || !car->Owner().Active()) continue;
    float speed = car->Speed() / kKmhPerMps;
    if (car->crashed || !car->currentWaypoint || speed < kMoving) continue;
    const Waypoint* at = car->currentWaypoint;
    float distance = Distance(car->Owner().Position(), at->position);
    // Its choice at the junction is its own, so every way that it could take counts.
    for (int i = 0; at && i < kLongestWalk && distance < kMargin + speed * kLead; ++i, at = at->next) {
      if (meets(at->lane) ||
          (!at->next &&
           std::ranges::any_of(at->lane->Connections(), [&](const auto& next) { return meets(next.Get()); })))
        return Describe(*car);
      if (at->next) distance += Distance(at->position, at->next->position);
    }
  }
  return std::nullopt;
}

}  // namespace

class Autopilot::Controls : public VehicleInputProvider {
 public:
  float throttle = 0, brakes = 0, steering = 0;

  float Throttle() override { return throttle; }
  float Brakes() override { return brakes; }
  float Steering() override { return steering; }
};

Autopilot::Autopilot(Player& player)
    : player(player), truck(Vehicle::Current()), controls(Object::Create("Autopilot").Add<Controls>()) {
  if (!truck) throw PlayFailure("there is no truck");
  // Searching the whole scene for the traffic each frame would cost the drive more than its own driving.
  for (TrafficCarController* car : Object::FindAll<TrafficCarController>(Search::All))
    traffic.emplace_back(car);
  // A listener that this drive removes itself: the controls' object outlives it until the frame ends, and a
  // car that came then would be added to a list that is gone.
  TrafficCarController::onSpawned.Add(controls.Get(), [this](TrafficCarController& car) {
    if (std::ranges::find(traffic, &car, &Ref<TrafficCarController>::Get) == traffic.end())
      traffic.emplace_back(&car);
  });
}

Autopilot::~Autopilot() {
  TrafficCarController::onSpawned.Remove(controls.Get());
  if (controls) controls->Owner().Destroy();
}

Vec3 Autopilot::Axle(bool front) const {
  float z = 0;
  int wheels = 0;
  for (const Wheel* wheel : truck->wheels) {
    if (front ? wheel->group != 0 : truck->groups[wheel->group].steered) continue;
    z += truck->Owner().ToLocalPoint(wheel->Owner().Position()).z;
    ++wheels;
  }
  return truck->Owner().ToWorldPoint({0, 0, z / wheels});
}

void Autopilot::PullAway(int direction) {
  using enum CambioAuto::ModoCambio;
  const auto& selected = truck->Get<CambioAuto>()->modo;
  if (!truck->engine.Running()) {
    player.Run("key M");
    player.Await([this] { return truck->engine.Running(); }, "the engine does not start", 5);
  }
  for (int tries = 0; selected != (direction > 0 ? D : R); ++tries) {
    if (tries == 4) throw PlayFailure("the gear does not go in");
    if (direction < 0) Stop();
    player.Run(direction > 0 ? "key E" : "key Q");
    player.Wait(0.6);
  }
  // A job board holds the control for a moment, and a press is lost on it.
  for (int tries = 0; truck->brakes.handbrake > 0 && tries < 4; ++tries) {
    player.Run("key Space");
    player.Wait(0.3);
  }
  lastMoved = Time::Now();
}

void Autopilot::Steer(float degrees) {
  // A full input gives less lock the faster the truck goes.
  const Steering& steering = truck->steering;
  float grip = std::atan2(Distance(Axle(true), Axle(false)) * steering.corneringLimit,
                          truck->Speed() * truck->Speed());
  controls->steering = Clamp(degrees / std::min(steering.maxAngle, grip * kRadToDeg + 1), -1, 1);
}

void Autopilot::Hold(float speed) {
  float wanting = speed - truck->Speed();
  controls->throttle =
      wanting > 0 ? Clamp01(0.15f + wanting * 0.4f + static_cast<float>(Time::Now() - lastMoved) * 0.2f) : 0;
  controls->brakes = Clamp01(-wanting * 0.4f - 0.04f);
}

void Autopilot::Frame() {
  player.Frame();
  if (truck->Speed() > 0.3f) lastMoved = Time::Now();
  const char* trouble = truck->Owner().Up().y < 0.6f   ? "overturned"
                        : Time::Now() - lastMoved > 20 ? "is stuck"
                                                       : nullptr;
  Vec3 at = truck->Owner().Position();
  if (trouble)
    throw PlayFailure(fmt::format("the truck {} in zone {} at {:.0f} {:.0f}", trouble,
                                  ZoneManager::CurrentZone, at.x, at.z));
}

void Autopilot::Follow(const std::vector<Vec3>& points, float topSpeed, const std::function<bool()>& over,
                       const std::vector<GiveWay>& giveWay) {
  PullAway(1);
  trafficMoved = Time::Now();
  std::vector<Mark> course = PlanCourse(points, topSpeed);
  Vec3 nose = Axle(true), facing = truck->Owner().Forward();
  auto misfit = [&](const Mark& mark) {
    return Distance(mark.position, nose) + (Dot(mark.direction, facing) < 0 ? 100 : 0);
  };
  size_t at = std::ranges::min_element(course, {}, misfit) - course.begin(), last = course.size() - 1;

  // The marks at which the course reaches each line, in order.
  std::vector<std::pair<size_t, const GiveWay*>> lines;
  for (const GiveWay& each : giveWay) {
    auto nearest =
        std::ranges::min_element(course.begin() + static_cast<ptrdiff_t>(at), course.end(), {},
                                 [&](const Mark& mark) { return Distance(mark.position, each.line); });
    if (Distance(nearest->position, each.line) < 2 * kSpacing)
      lines.emplace_back(nearest - course.begin(), &each);
  }
  std::ranges::sort(lines);
  auto line = lines.begin();
  double gapWanted = Time::Now();

  for (; !(over && over()); Frame()) {
    nose = Axle(true);
    while (at < last && Dot(nose - course[at].position, course[at].direction) > 0) ++at;
    if (at == last) return Stop();
    if (Distance(nose, course[at].position) > 30)
      throw PlayFailure(fmt::format("the truck left its route at {:.0f} {:.0f}", nose.x, nose.z));

    float speed = truck->Speed();
    const Mark& ahead = course[std::min(at + static_cast<size_t>(3 + 0.5f * speed), last)];
    Vec3 aim = Flat(ahead.position - nose);
    float bearing = SignedAngle(Flat(truck->Owner().Forward()), Length(aim) > 2 ? aim : ahead.direction, kUp);
    // Pointing the wheels at the mark is right at a walk, and too eager on the open road.
    Steer(bearing * std::min(1.f, 1.6f * Distance(nose, Axle(false)) / std::max(Length(aim), 1.f)));
    float planned = std::max(
        std::min(course[at].speed, course[std::min(at + static_cast<size_t>(speed), last)].speed), 0.8f);
    Collider* blocking = nullptr;
    float allowed = SpeedForTraffic(course, at, &blocking);
    // Waiting behind traffic is no trouble, unless what waits ahead never moves again, like a wreck.
    if (allowed > 0)
      trafficMoved = Time::Now();
    else if (Time::Now() - trafficMoved > kLongestQueue)
      throw PlayFailure(
          fmt::format("the traffic ahead has not moved for {:.0f} s: {}", kLongestQueue, Describe(blocking)));
    if (allowed == 0) lastMoved = Time::Now();

    // The front axle stops so far short of the line that the cab stays out of the road it meets. Once it
    // could no longer stop before the line, the truck is committed and goes on; creeping up to it while it
    // waits commits it to nothing.
    constexpr float kShortOfLine = 3;  // m
    auto committed = [&](size_t mark) {
      return mark < at || (mark - at) * kSpacing < speed * speed / (2 * kHardBraking);
    };
    while (line != lines.end() && committed(line->first)) ++line;
    float toStop = line == lines.end() ? INFINITY : (line->first - at) * kSpacing - kShortOfLine;
    std::optional<std::string> waitFor;
    if (toStop < 60) waitFor = FirstToGo(line->second->crossing, traffic);
    if (!waitFor) {
      gapWanted = Time::Now();
    } else {
      allowed = std::min(allowed, std::sqrt(2 * kFirmBraking * std::max(toStop, 0.f)));
      if (toStop < 1) lastMoved = Time::Now();
      if (Time::Now() - gapWanted > kLongestQueue)
        throw PlayFailure(fmt::format("no gap in the traffic for {:.0f} s at the junction ahead: {}",
                                      kLongestQueue, *waitFor));
    }
    Hold(std::min(planned, allowed));
  }
}

void Autopilot::Reverse(Vec3 point, Vec3 facing, const std::function<bool()>& over) {
  constexpr float kLookBack = 6;  ///< m
  PullAway(-1);
  for (; !over(); Frame()) {
    float toGo = Dot(Axle(false) - point, facing);
    if (toGo < -3) throw PlayFailure("the truck backed past its mark");
    Vec3 aim = truck->Owner().ToLocalDirection(point + facing * (toGo - kLookBack) - Axle(false));
    Steer(std::atan(2 * Distance(Axle(true), Axle(false)) * aim.x / Dot(aim, aim)) * kRadToDeg);
    Hold(Clamp(toGo / 4, 0.7f, 2));
  }
  Stop();
}

void Autopilot::Stop() {
  controls->throttle = 0;
  controls->brakes = 0.7f;
  player.Await([this] { return truck->Speed() < 0.05f; }, "the truck does not stop");
  if (truck->brakes.handbrake == 0) player.Run("key Space");
}

}  // namespace korvo
