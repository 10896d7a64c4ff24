#include "platform/net/NetTransform.h"

#include <algorithm>
#include <deque>
#include <glm/ext/quaternion_trigonometric.hpp>

#include "platform/core/Time.h"
#include "platform/net/Net.h"
#include "platform/net/NetObjects.h"

namespace korvo {
namespace {

constexpr double kOffsetWindow = 3;  ///< s of arrivals that the clock offset is taken over
constexpr double kClockPull = 0.05;  ///< share of the shown moment's error taken up each step
/// Share of a step by which the shown moment may run fast or slow while it takes up an error, so that the
/// object never seems to go more than this much faster or slower than it really went.
constexpr double kLongestPull = 0.2;
constexpr double kLongestBehind = 2;   ///< s: a shown moment further behind than this jumps
constexpr double kLongestAhead = 0.5;  ///< s: and one further ahead
/// s that the owner's stamps may fall behind its connection's clock, after a pause or a run of slow frames
constexpr double kLongestLag = 1;
constexpr float kJitterWeight = 0.05f;  ///< of each new arrival in the jitter's average
constexpr float kDelayWeight = 0.02f;   ///< of the target in the delay, per pose received
constexpr size_t kLongestBuffer = 64;
constexpr double kLongestGuess = 0.5;    ///< s that a twin goes on along its last motion without news
constexpr float kCorrectionKept = 0.9f;  ///< of a correction still to be made, after each step
constexpr float kCorrectionPace = 0.1f;  ///< share of a step's own way that may go to a correction
/// m of a correction that may be made in a step besides, and the share of it that may be made while
/// standing: a large one, as after a sudden stop, goes in a second or two.
constexpr float kSettle = 0.005f, kSettleShare = 0.01f;

}  // namespace

struct NetTransform::State {
  struct Arrival {
    double at, offset;
  };
  std::deque<PoseBody> poses;  ///< by sender time
  std::deque<Arrival> arrivals;
  double offset = 0;  ///< local connection time minus sender time, for the least delayed arrival
  float jitter = 0;   ///< s, the mean lateness of arrivals behind the least delayed one
  double shown = 0;   ///< the moment shown, on the sender's clock: glides with the steps
  bool showing = false;
  int leg = 0;  ///< the count of jumps that the newest pose tells of
  double sendTimer = 0;
  double stamp = 0;  ///< on the owner: this step's moment, on a clock that goes by whole steps
  bool stamping = false;
  int64_t frame = -1;  ///< on the others: the frame whose steps are spread from frameAt
  double frameAt = 0, frameStep = 0;
  /// What was shown last step before any correction, and the correction still to be made: when news
  /// shows that a pose already shown was wrong, it is made good over the next steps rather than at once.
  PoseBody last;
  bool placed = false;
  double lastShown = 0;
  Vec3 drift{0};
  Quat turn{1, 0, 0, 0};

  void Place(Object& root, const std::vector<Ref<Object>>& children, const PoseBody& pose) {
    root.SetPose(pose.position, pose.rotation);
    for (size_t i = 0; i < children.size() && i < pose.children.size(); ++i)
      if (Object* child = children[i].Get()) {
        child->SetLocalPosition(pose.children[i].position);
        child->SetLocalRotation(pose.children[i].rotation);
      }
  }

  /// Places the object at once where a pose puts it, dropping what the poses before it said.
  void Jump(Object& root, const std::vector<Ref<Object>>& children, const PoseBody& pose) {
    poses.clear();
    poses.push_back(pose);
    placed = false;
    drift = Vec3{0};
    turn = Quat{1, 0, 0, 0};
    Place(root, children, pose);
  }

  /// The moment this step stands for on the connection's clock. The steps of one frame are spread as far
  /// apart as the game time they stand for, so a frame that catches up several steps does not bunch them.
  double StepMoment() {
    if (Time::FrameCount() != frame) {
      frame = Time::FrameCount();
      frameAt = NetClient::Now();
      frameStep = Time::Now();
    }
    return frameAt + (Time::Now() - frameStep);
  }

  /// Where the poses put the object at `moment` on the sender's clock: between the two around it, or for
  /// a little while on along the last two's motion when the next is lost or late.
  PoseBody At(double moment) const {
    const PoseBody* before = &poses.front();
    const PoseBody* after = nullptr;
    for (const PoseBody& pose : poses) {
      if (pose.senderTime <= moment) {
        before = &pose;
      } else {
        after = &pose;
        break;
      }
    }
    if (moment <= before->senderTime) return *before;
    if (after) {
      float t = static_cast<float>((moment - before->senderTime) / (after->senderTime - before->senderTime));
      PoseBody blend = *after;
      blend.position = glm::mix(before->position, after->position, t);
      blend.rotation = Slerp(before->rotation, after->rotation, t);
      for (size_t i = 0; i < blend.children.size() && i < before->children.size(); ++i) {
        blend.children[i].position = glm::mix(before->children[i].position, after->children[i].position, t);
        blend.children[i].rotation = Slerp(before->children[i].rotation, after->children[i].rotation, t);
      }
      return blend;
    }
    if (poses.size() < 2) return *before;
    const PoseBody& prior = poses[poses.size() - 2];
    double span = before->senderTime - prior.senderTime;
    if (span <= 0) return *before;
    auto share = static_cast<float>(std::min(moment - before->senderTime, kLongestGuess) / span);
    PoseBody guess = *before;
    guess.position = before->position + (before->position - prior.position) * share;
    Quat turning = before->rotation * glm::inverse(prior.rotation);
    if (turning.w < 0) turning = -turning;  // the short way round
    float angle = glm::angle(turning);
    if (angle > 1e-4f)
      guess.rotation = glm::normalize(glm::angleAxis(angle * share, glm::axis(turning)) * before->rotation);
    return guess;
  }
};

NetTransform::NetTransform() : state(std::make_unique<State>()) {}
NetTransform::~NetTransform() = default;

void NetTransform::Receive(NetReader& body) {
  std::optional<PoseBody> pose = PoseBody::Read(body);
  if (!pose) return;
  State& s = *state;
  double now = NetClient::Now();

  // The offset is the smallest seen lately: the arrival that was delayed least.
  double sample = now - pose->senderTime;
  s.arrivals.push_back({now, sample});
  while (s.arrivals.size() > 1 && s.arrivals.front().at < now - kOffsetWindow) s.arrivals.pop_front();
  s.offset = std::min_element(s.arrivals.begin(), s.arrivals.end(), [](auto& a, auto& b) {
               return a.offset < b.offset;
             })->offset;
  s.jitter += (static_cast<float>(sample - s.offset) - s.jitter) * kJitterWeight;
  float target = std::clamp(2 * sendInterval + 2 * s.jitter, sendInterval, 1.f);
  delay += (target - delay) * kDelayWeight;

  // A jump is told by its own pose, and by the count of jumps in every pose after it, in case that one
  // was lost; a step too long to be driven is one too.
  bool jump = pose->flags & NetProtocol::kPoseJump;
  int leg = pose->flags >> NetProtocol::kPoseLegShift;
  if (s.poses.empty()) s.leg = leg;
  bool newest = s.poses.empty() || pose->senderTime > s.poses.back().senderTime;
  if (!s.poses.empty() && leg != s.leg) jump = true;
  if (newest && !s.poses.empty() && Distance(pose->position, s.poses.back().position) > snapDistance)
    jump = true;
  if (jump) {
    if (!newest) return;  // from before the newest jump, or a late copy of it
    s.leg = leg;
    return s.Jump(Owner(), children, *pose);
  }
  auto at = std::upper_bound(s.poses.begin(), s.poses.end(), pose->senderTime,
                             [](float time, const PoseBody& p) { return time < p.senderTime; });
  if (at != s.poses.begin() && std::prev(at)->senderTime == pose->senderTime) return;  // a duplicate
  s.poses.insert(at, *pose);
  while (s.poses.size() > kLongestBuffer) s.poses.pop_front();
}

void NetTransform::OnStep() {
  NetworkObject* identity = Get<NetworkObject>();
  if (!identity || !NetClient::IsConnected()) return;
  State& s = *state;

  if (identity->IsOwned()) {
    // Each pose is stamped with the moment of the step it was taken in, and those moments go on by a
    // whole step each, however late the step runs: after a slow frame the game runs several steps at
    // once, and stamping them with the connection's clock would put a stretch of driving in no time at all.
    // Only a pause, or a long run of slow frames, lets the stamps fall so far behind that they skip ahead.
    double now = NetClient::Now();
    s.stamp = s.stamping ? std::max(s.stamp + Time::kStep, now - kLongestLag) : now;
    s.stamping = true;
    s.sendTimer += Time::kStep;
    if (s.sendTimer < sendInterval) return;
    s.sendTimer = s.sendTimer >= 2 * sendInterval ? 0 : s.sendTimer - sendInterval;
    PoseBody pose;
    pose.senderTime = static_cast<float>(s.stamp);
    if (snapNext) ++legs;
    pose.flags =
        static_cast<uint8_t>(legs << NetProtocol::kPoseLegShift | (snapNext ? NetProtocol::kPoseJump : 0));
    pose.position = Owner().Position();
    pose.rotation = Owner().Rotation();
    for (size_t i = 0; i < children.size() && i < NetProtocol::kLargestPoseChildren; ++i) {
      Object* child = children[i].Get();
      pose.children.push_back(child ? PoseBody::Local{child->LocalPosition(), child->LocalRotation()}
                                    : PoseBody::Local{});
    }
    snapNext = false;
    NetWriter body;
    body.VarUint(identity->NetId());
    pose.Write(body);
    NetClient::Send(NetProtocol::kPose, body, NetProtocol::kUnreliable);
    return;
  }

  if (s.poses.empty()) return;  // it stays where it was spawned
  // The shown moment, on the sender's clock, moves by whole steps, so the object glides step by step even
  // when several steps run in one frame. It is pulled gently towards where it belongs, the connection's
  // clock less the offset and the delay, never by more than a share of a step, so that neither a late
  // frame nor a new offset makes it leap; only an error too large to take up that way makes it jump.
  double target = s.StepMoment() - s.offset - delay;
  double error = target - s.shown;
  if (!s.showing || error > kLongestBehind || error < -kLongestAhead) {
    s.shown = target;
    s.showing = true;
    s.placed = false;
    s.drift = Vec3{0};
    s.turn = Quat{1, 0, 0, 0};
  } else {
    constexpr double kPull = kLongestPull * Time::kStep;
    s.shown += Time::kStep + std::clamp(error * kClockPull, -kPull, kPull);
  }

  // Poses that came since the last step may say that what was shown then was off the mark, above all a
  // guess made while poses were lost or late, such as standing still when it had set off. The difference
  // is kept and made good over the next steps, no faster than a tenth of each step's own way and a
  // little more, so that the object never seems to spurt.
  PoseBody pose = s.At(s.shown);
  if (s.placed) {
    PoseBody again = s.At(s.lastShown);
    s.drift += s.last.position - again.position;
    s.turn = glm::normalize(s.turn * s.last.rotation * glm::inverse(again.rotation));
    float off = glm::length(s.drift);
    float way = Distance(pose.position, again.position);
    float most = std::max(kCorrectionPace * way, kSettleShare * off) + kSettle;
    if (off > 0) s.drift *= (off - std::min(off * (1 - kCorrectionKept), most)) / off;
  }
  s.turn = Slerp(Quat{1, 0, 0, 0}, s.turn, kCorrectionKept);
  s.last = pose;
  s.lastShown = s.shown;
  s.placed = true;
  pose.position += s.drift;
  pose.rotation = glm::normalize(s.turn * pose.rotation);
  s.Place(Owner(), children, pose);
  // What lies wholly behind the shown moment is no longer needed.
  while (s.poses.size() > 2 && s.poses[1].senderTime <= s.shown) s.poses.pop_front();
}

}  // namespace korvo
