// The room's clock. Every player works the same hour out from when the room was made, so none is ever sent.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Sky;

class ApplyTime : public Component {
 public:
  /// The clock of a room that began at `startHours`, so many real seconds ago.
  static DateTime GetTime(bool locked, double seconds, int startHours);
  /// Sets the clock that the world opens with from now on, offline too.
  static void SetTime(int startHours, bool locked, uint32_t seconds);
  static void SetTime(int startHours, bool locked, DateTime createdat);

  Ref<Sky> tsky;

 protected:
  void OnStart() override;
  /// Before whatever notes the hour as it starts.
  int Order() const override { return -100; }

 private:
  static inline DateTime time = DateTime::Of(2021, 6, 15, 12);
  static inline bool progressTime = true;
};

}  // namespace korvo
