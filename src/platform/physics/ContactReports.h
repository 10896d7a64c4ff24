// Private to physics: tells components about the triggers and bodies that they have begun or ceased to touch.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "platform/physics/Collider.h"

namespace korvo {

class ContactReports {
 public:
  void Deliver();

 private:
  struct Overlap {
    Ref<Collider> trigger, visitor;
  };
  using Overlaps = std::map<std::pair<uint64_t, uint64_t>, Overlap>;
  static Overlaps FindOverlaps();
  void ReportTriggers();
  void ReportCollisions();

  Overlaps overlaps;
  std::set<std::pair<const void*, const void*>> touching;
};

}  // namespace korvo
