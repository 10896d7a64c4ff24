// Attacks on a room server process on loopback, each beside a probe room of two players who send each other
// poses, a directory client and a well-behaved player who keeps creating and joining rooms; with the figures
// that say whether the server stood. The tests run each for a few seconds, the bench for a minute.
#pragma once

#include <cstdint>
#include <string>

namespace korvo::Attacks {

enum class Attack {
  IdleSockets = 1,              ///< idle directory sockets held open, and heads sent a line every 3 s
  HeaderFloodAndBodies,         ///< endless header lines, and 600 MB request bodies
  RoomChurn,                    ///< rooms created and closed as fast as the server lets them
  IdleConnectionsAndSquatters,  ///< room connections that never join, or sit in private rooms of their own
  BadPoses,                     ///< poses and loop states with NaN and 1e30 sent into the probe room
};

struct Plan {
  Attack attack = Attack::IdleSockets;
  double seconds = 4;
  /// With RoomChurn, runs on past `seconds` until the attacker has made more rooms than this, or `longest` s.
  uint64_t rooms = 0;
  double longest = 1800;
};

struct Figures {
  double poseP99Ms = -1;          ///< the probe room's poses, from sending to arrival; -1 when none arrived
  double slowestDirectoryMs = 0;  ///< a request that went unanswered counts as its whole wait
  double peakMb = 0;              ///< the server's resident memory at its highest
  int refused = 0, tries = 0;     ///< the well-behaved player's /room/create, creates and joins
  int badArrivals = 0;            ///< poses and loop states out of reason that reached the probe room
  uint64_t rooms = 0;             ///< rooms the attacker made
  double seconds = 0;             ///< how long the attack went on
  bool started = false;           ///< whether the server came up and the probe room was made
};

inline constexpr double kLatestPoseMs = 60, kSlowestDirectoryMs = 1000, kLargestMb = 200;

/// Starts a server, runs the attack beside the probe for the planned time, then stops the server.
Figures Run(const Plan& plan);
std::string Name(Attack attack);
/// The figures on one line, as name=value pairs.
std::string Describe(const Figures& figures);

}  // namespace korvo::Attacks
