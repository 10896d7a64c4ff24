#include <gtest/gtest.h>

#include <iostream>

#include "support/Attacks.h"

namespace korvo {
namespace {

using Attacks::Attack;

/// Runs the attack for a few seconds and checks that the probe room, the directory and the well-behaved
/// player saw nothing of it.
Attacks::Figures Withstands(Attack attack) {
  Attacks::Figures figures = Attacks::Run({.attack = attack, .seconds = 4});
  std::cout << Attacks::Name(attack) << ": " << Attacks::Describe(figures) << "\n";
  EXPECT_TRUE(figures.started) << "no server, or no probe room";
  EXPECT_GE(figures.poseP99Ms, 0) << "no pose reached the probe room";
  EXPECT_LE(figures.poseP99Ms, Attacks::kLatestPoseMs);
  EXPECT_LE(figures.slowestDirectoryMs, Attacks::kSlowestDirectoryMs);
  EXPECT_LT(figures.peakMb, Attacks::kLargestMb);
  EXPECT_GT(figures.tries, 0);
  EXPECT_EQ(figures.refused, 0) << "of " << figures.tries << " creates and joins";
  EXPECT_EQ(figures.badArrivals, 0);
  return figures;
}

TEST(Attack, IdleSocketsAndSlowHeadsLeaveTheDirectoryAnswering) { Withstands(Attack::IdleSockets); }

TEST(Attack, HeaderFloodsAndRequestBodiesLeaveMemoryBounded) { Withstands(Attack::HeaderFloodAndBodies); }

TEST(Attack, RoomsMadeAndClosedFastLeaveRoomForOthers) {
  EXPECT_GT(Withstands(Attack::RoomChurn).rooms, 1000u) << "the attack made too few rooms to tell";
}

TEST(Attack, IdleAndSquattingConnectionsLeaveRoomForOthers) {
  Withstands(Attack::IdleConnectionsAndSquatters);
}

TEST(Attack, PosesOutOfReasonNeverReachTheRoom) { Withstands(Attack::BadPoses); }

}  // namespace
}  // namespace korvo
