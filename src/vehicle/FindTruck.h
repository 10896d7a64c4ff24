// Locates the player's truck, announces it to the scene when it first runs, and moves it about.
#pragma once

#include <array>
#include <functional>
#include <map>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace korvo {

class Body;
class Hitch;

/// The turns in which the scene hears of a new truck, after its dashboard, in this order.
enum class SpawnTurn { Camera, Walker, Mud, SeatEditor, Fuel, Driving, Circling, Overhead, Count };

class FindTruck : public Component {
 public:
  enum class Multiplier { vF250, vFiorino, v113, v1113, v1620, vAxor, vBob, vFH, vIveco, vR440, v124G, vD60 };

  FindTruck();

  /// The newest truck, which in the menu is the showroom's, and its object.
  static inline Ref<FindTruck> Truck;
  static inline Ref<Object> TruckObject;
  static inline Event<> OnDelete;

  /// Makes `Receiver` the one that hears the truck at `turn`: the first of them on an active object is
  /// given it, and the turn passes silently when there is none.
  template <class Receiver>
  static void Join(SpawnTurn turn, void (Receiver::*operation)(Object&)) {
    turns.at(static_cast<size_t>(turn)).receiver = [operation](Object& truck) {
      if (auto* receiver = Object::FindFirst<Receiver>()) (receiver->*operation)(truck);
    };
  }
  /// Bindings on a turn run just before its receiver, whether their objects are active or not.
  static Event<Object&>& OnSpawn(SpawnTurn turn) { return turns.at(static_cast<size_t>(turn)).bindings; }

  std::vector<Ref<Body>> allrb;  ///< the main body first
  float SavedSpeed = 0;          ///< m/s
  float ground = 0;              ///< m, of the origin above the road when the truck is set down
  Multiplier Tiggo = Multiplier::vF250;
  /// The share of its speed that each model keeps through a teleport.
  const std::map<Multiplier, float> Multipliers;

  /// m/s
  float Speed() const;
  static void SaveSpeed();
  /// The truck must exist.
  static void SetPosRot(Vec3 position, Quat rotation);
  static void SetAllKinematic(bool on);
  /// Gives the saved speed back along `direction`; returns that velocity, for the trailer.
  static Vec3 UpdateVelocity(Vec3 direction);
  /// The current vehicle's hitch; null when it has none.
  static Hitch* Modulo();
  static bool Engatado();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { OnDelete.Raise(); }

 private:
  struct Turn {
    Event<Object&> bindings;
    std::function<void(Object&)> receiver;
  };
  static inline std::array<Turn, static_cast<size_t>(SpawnTurn::Count)> turns;
};

}  // namespace korvo
