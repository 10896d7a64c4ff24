#include "platform/net/NetTransform.h"

#include <algorithm>
#include <deque>
#include <glm/ext/quaternion_trigonometric.hpp>

#include "platform/core/Time.h"
#include "platform/net/Net.h"
#include "platform/net/NetObjects.h"

namespace korvo {
namespace {

constexpr double kOffsetWindow = 3;     ///< s of arrivals that the clock offset is taken over
constexpr double kClockSlew = 0.1;      ///< share of the shown moment's error taken up each step
constexpr double kClockReset = 0.5;     ///< s: a shown moment further off than this jumps
constexpr float kJitterWeight = 0.05f;  ///< of each new arrival in the jitter's average
constexpr float kDelayWeight = 0.02f;   ///< of the target in the delay, per pose received
constexpr size_t kLongestBuffer = 64;
constexpr double kLongestGuess = 0.25;  ///< s that a twin goes on along its last motion without news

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
  double sendTimer = 0;

  void Place(Object& root, const std::vector<Ref<Object>>& children, const PoseBody& pose) {
    root.SetPose(pose.position, pose.rotation);
    for (size_t i = 0; i < children.size() && i < pose.children.size(); ++i)
      if (Object* child = children[i].Get()) {
        child->SetLocalPosition(pose.children[i].position);
        child->SetLocalRotation(pose.children[i].rotation);
      }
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

  bool jump = pose->flags & NetProtocol::kPoseJump;
  if (!s.poses.empty() && pose->senderTime > s.poses.back().senderTime &&
      Distance(pose->position, s.poses.back().position) > snapDistance)
    jump = true;
  if (jump) {
    if (!s.poses.empty() && pose->senderTime < s.poses.back().senderTime) return;  // a late, stale jump
    s.poses.clear();
    s.poses.push_back(*pose);
    s.Place(Owner(), children, *pose);
    return;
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
  double now = NetClient::Now();

  if (identity->IsOwned()) {
    s.sendTimer += Time::kStep;
    if (s.sendTimer < sendInterval) return;
    s.sendTimer = s.sendTimer >= 2 * sendInterval ? 0 : s.sendTimer - sendInterval;
    PoseBody pose;
    pose.senderTime = static_cast<float>(now);
    pose.flags = snapNext ? NetProtocol::kPoseJump : 0;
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
  // clock less the offset and the delay, so that neither an uneven frame nor a new offset makes it leap.
  double target = now - s.offset - delay;
  if (!s.showing || std::abs(target - s.shown) > kClockReset) {
    s.shown = target;
    s.showing = true;
  } else {
    s.shown += Time::kStep;
    s.shown += (target - s.shown) * kClockSlew;
  }
  double shown = s.shown;

  const PoseBody* before = &s.poses.front();
  const PoseBody* after = nullptr;
  for (const PoseBody& pose : s.poses) {
    if (pose.senderTime <= shown) {
      before = &pose;
    } else {
      after = &pose;
      break;
    }
  }
  if (after && shown > before->senderTime) {
    float t = static_cast<float>((shown - before->senderTime) / (after->senderTime - before->senderTime));
    PoseBody blend = *after;
    blend.position = glm::mix(before->position, after->position, t);
    blend.rotation = Slerp(before->rotation, after->rotation, t);
    for (size_t i = 0; i < blend.children.size() && i < before->children.size(); ++i) {
      blend.children[i].position = glm::mix(before->children[i].position, after->children[i].position, t);
      blend.children[i].rotation = Slerp(before->children[i].rotation, after->children[i].rotation, t);
    }
    s.Place(Owner(), children, blend);
  } else if (!after && s.poses.size() >= 2 && shown > before->senderTime) {
    // The next pose is lost or late: carry on as the last two went for a little while, rather than stop
    // and then leap to catch up when it comes.
    const PoseBody& prior = s.poses[s.poses.size() - 2];
    double span = before->senderTime - prior.senderTime;
    double ahead = std::min(shown - before->senderTime, kLongestGuess);
    if (span <= 0) return s.Place(Owner(), children, *before);
    auto share = static_cast<float>(ahead / span);
    PoseBody guess = *before;
    guess.position = before->position + (before->position - prior.position) * share;
    Quat turn = before->rotation * glm::inverse(prior.rotation);
    if (turn.w < 0) turn = -turn;  // the short way round
    float angle = glm::angle(turn);
    if (angle > 1e-4f)
      guess.rotation = glm::normalize(glm::angleAxis(angle * share, glm::axis(turn)) * before->rotation);
    s.Place(Owner(), children, guess);
  } else {
    s.Place(Owner(), children, *before);
  }
  // What lies wholly behind the shown moment is no longer needed.
  while (s.poses.size() > 2 && s.poses[1].senderTime <= shown) s.poses.pop_front();
}

}  // namespace korvo
