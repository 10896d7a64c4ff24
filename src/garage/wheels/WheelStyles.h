// How a wheel is dressed. The numbers travel to other players, so they never change.
#pragma once

namespace korvo {

/// The rim; F250 is the wheel that the vehicle's model comes with.
enum class Slot0 { F250, Alcoa, Ferro, Raiada, Speedline };
/// The hubcap.
enum class Slot1 { None, Normal, Americana, Argentina, Belga };
/// Tyre-inflator caps for rear wheels, or a cover for front ones.
enum class Slot2 { None, Rodoar, Tampa };

}  // namespace korvo
