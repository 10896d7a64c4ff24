/*
 * Couples a trailer by a joint whose anchor on the towing side slides from where the trailer was
 * picked up to the attachment point, so that it is drawn in smoothly. Attach builds the joint and
 * seats the trailer before announcing anything. After that, the hitch of the frontmost vehicle
 * runs KeepTogether on every link in each step, comparing stamps to notice teleports and
 * velocities set from elsewhere. Detach lets the two bodies pass through each other until they are
 * apart.
 */
#include "platform/dynamics/Hitch.h"

#include "platform/dynamics/Trailer.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"

namespace korvo {
namespace {

constexpr float kReachHeight = 0.8f;                             ///< m
constexpr float kReachAngle = 75;                                ///< degrees
constexpr float kDrawInTime = 0.5f, kDrawInTimePerMetre = 1.5f;  ///< s
constexpr float kYawLimit = 100, kPitchLimit = 25;               ///< degrees
constexpr float kPlateRoll = 3, kEyeRoll = 35;                   ///< degrees
constexpr float kTornGap = 0.5f;                                 ///< m that the joint never opens by itself
constexpr float kLeftBehindGap = 8;  ///< m; from further off, a trailer's heading means nothing

uint64_t LastTeleport(const Object& a, const Object& b) {
  return std::max(a.TeleportStamp(), b.TeleportStamp());
}

}  // namespace

bool Hitch::Attached() const { return coupled; }
Trailer* Hitch::AttachedTrailer() const { return coupled; }

Trailer* Hitch::TrailerInReach() const {
  Trailer* nearest = nullptr;
  float least = reach;
  for (Vehicle* vehicle : Vehicle::All()) {
    Trailer* trailer = vehicle->trailer;
    if (!trailer || trailer->Attached() || vehicle == &Host().Head()) continue;
    Vec3 gap = Owner().ToLocalDirection(trailer->attachmentPoint->Position() - attachmentPoint->Position());
    bool linedUp = Angle(Owner().Forward(), vehicle->Owner().Forward()) < kReachAngle;
    if (!linedUp || std::abs(gap.y) > kReachHeight || Length(Flat(gap)) > least) continue;
    nearest = trailer;
    // Each find narrows the limit, so the last one kept is the nearest.
    least = Length(Flat(gap));
  }
  return nearest;
}

void Hitch::Attach(Trailer& trailer) {
  // A trailer that heads this very chain is refused, since coupling it would close the rig into a
  // ring.
  if (coupled || trailer.Attached() || &trailer.Host() == &Host().Head()) return;
  ForgetReleased();
  coupled = trailer;
  Assemble([&] {
    joint = trailer.Owner().Add<Joint>();
    joint->connected = Host().body;
    joint->anchor = trailer.Owner().ToLocalPoint(trailer.attachmentPoint->Position());
    joint->restAligned = true;
    joint->angular[0] = JointAxis::Within(kPitchLimit);
    joint->angular[1] = JointAxis::Within(kYawLimit);
  });
  startOffset = Owner().ToLocalDirection(trailer.attachmentPoint->Position() - attachmentPoint->Position());
  // From beyond reach there is nothing to draw in: with no offset, Reseat puts the trailer
  // straight onto the attachment point.
  if (Length(Flat(startOffset)) > reach || std::abs(startOffset.y) > kReachHeight) startOffset = {};
  drawnIn = 0;
  // Comes before Reseat, which seats the trailer on the anchor that this sets.
  DrawIn();
  Reseat();
  MatchVelocity();
  trailer.SetTowedBy(this);
  onAttach.Raise();
}

void Hitch::Detach() {
  // Emptied first, so that a second call made by one of the handlers below returns at once.
  Trailer* trailer = std::exchange(coupled, nullptr);
  if (!trailer) return;
  if (joint) {
    joint->SetEnabled(false);
    joint->Destroy();
  }
  if (Live() && trailer->Live()) {
    released = trailer;
    Physics::IgnoreCollision(*Host().body, *trailer->Host().body);
  }
  trailer->SetTowedBy(nullptr);
  onDetach.Raise();
}

void Hitch::Toggle() {
  if (coupled) return Detach();
  if (Trailer* trailer = TrailerInReach()) Attach(*trailer);
}

void Hitch::OnStart() {
  if (permanent) Attach(*permanent);
}

void Hitch::OnDestroy() { Detach(); }

void Hitch::OnStep() {
  if (released && Distance(released->attachmentPoint->Position(), attachmentPoint->Position()) > 2 * reach)
    ForgetReleased();
  // From the front backwards, since each link may move the next.
  if (Host().Towing()) return;
  for (Hitch* link = this; link && link->coupled; link = link->coupled->Host().hitch) link->KeepTogether();
}

void Hitch::ForgetReleased() {
  if (Trailer* trailer = std::exchange(released, nullptr))
    Physics::IgnoreCollision(*Host().body, *trailer->Host().body, false);
}

void Hitch::KeepTogether() {
  // Measured from the joint's moving anchor, so the distance still to be drawn in does not count
  // as a tear.
  float gap = Distance(Owner().ToWorldPoint(joint->ConnectedAnchor()), coupled->attachmentPoint->Position());
  if (gap > kTornGap || LastTeleport(Owner(), coupled->Owner()) != seenTeleport) Reseat();
  if (Host().body->VelocityStamp() + coupled->Host().body->VelocityStamp() != seenVelocity) MatchVelocity();
  if (drawnIn < 1) DrawIn();
}

void Hitch::Reseat() {
  Object& trailer = coupled->Owner();
  Vec3 seat = Owner().ToWorldPoint(joint->ConnectedAnchor());
  // A trailer within the limits keeps its heading, even folded 60 degrees to the side; otherwise
  // it takes the towing vehicle's rotation.
  if (Distance(seat, coupled->attachmentPoint->Position()) > kLeftBehindGap ||
      Angle(trailer.Up(), Owner().Up()) > kPitchLimit ||
      Angle(trailer.Forward(), Owner().Forward()) > kYawLimit)
    trailer.SetRotation(Owner().Rotation());
  // The shift is measured after the turn, which may have swung the attachment point away.
  trailer.SetPosition(trailer.Position() + (seat - coupled->attachmentPoint->Position()));
  seenTeleport = LastTeleport(Owner(), trailer);
}

void Hitch::MatchVelocity() {
  // Left to the joint, the difference would be a blow far below both centres of mass.
  Body& towed = *coupled->Host().body;
  Vec3 point = coupled->attachmentPoint->Position();
  // If the towing side moves at 10 m/s at the coupling and the trailer at 4, the whole trailer
  // gains 6 and its spin is left alone.
  towed.SetVelocity(towed.Velocity() + Host().body->VelocityAt(point) - towed.VelocityAt(point));
  // Read after the change above, so that KeepTogether does not take it for a new one.
  seenVelocity = Host().body->VelocityStamp() + towed.VelocityStamp();
}

void Hitch::DrawIn() {
  constexpr float kSnug = 0.2f;  ///< m; nearer than this over the ground, the brakes can stay on
  // An offset of 1 m takes 2 s, none at all 0.5 s.
  drawnIn = MoveTowards(drawnIn, 1, Time::kStep / (kDrawInTime + kDrawInTimePerMetre * Length(startOffset)));
  float left = 1 - Smooth(drawnIn);
  joint->SetConnectedAnchor(Owner().ToLocalPoint(attachmentPoint->Position()) + startOffset * left);
  // Roll starts as loose as an eye's, so a trailer picked up leaning is not wrenched; a fifth
  // wheel tightens to its own limit as it closes.
  joint->angular[2] = JointAxis::Within(
      Lerp(coupled->coupling == Coupling::FifthWheel ? kPlateRoll : kEyeRoll, kEyeRoll, left));
  coupled->beingDrawnIn = drawnIn < 1 && Length(Flat(startOffset)) > kSnug;
}

}  // namespace korvo
