// Carries a networked object's pose, and the local poses of a few of its children, from its owner to the
// others. The owner sends what the object's pose is at a steady rate; every other client places the object
// each physics step between the poses it received, a little in the past so that it glides through lost and
// late ones, and places it at once where the pose jumps.
#pragma once

#include <memory>
#include <vector>

#include "platform/net/wire/Protocol.h"
#include "platform/scene/Component.h"

namespace korvo {

class NetTransform : public Component {
 public:
  NetTransform();
  ~NetTransform() override;

  /// Children whose local pose travels too, in the same order on every client (at most
  /// NetProtocol::kLargestPoseChildren). An absent entry sends and receives nothing.
  std::vector<Ref<Object>> children;
  float sendInterval = 0.05f;  ///< s
  /// A step longer than this between two received poses is a jump.
  float snapDistance = 25;  ///< m

  /// On the owner: the next pose sent is a jump, which the others take without gliding.
  void Snap() { snapNext = true; }
  /// On the others: how far behind the newest pose the object is shown.
  float Delay() const { return delay; }

  /// For the layer: a pose received for this object.
  void Receive(NetReader& body);

 protected:
  void OnStep() override;
  int Order() const override { return 100; }  // after the senders have posed the object

 private:
  struct State;
  std::unique_ptr<State> state;
  bool snapNext = false;
  uint8_t legs = 0;    ///< jumps sent so far
  float delay = 0.1f;  ///< s
};

}  // namespace korvo
