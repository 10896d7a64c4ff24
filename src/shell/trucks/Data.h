// The truck catalogue, and the store keys that say which of its trucks the player has.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Object.h"
#include "shell/VehicleType.h"

namespace korvo {

inline constexpr int kVehicleTypeCount = 7;

/// One truck of the catalogue. Its asset's name is a whole number, which gives its place.
class TruckMenu : public Asset {
 public:
  VehicleType vehicleType = VehicleType::Carroceria;
  std::string nameTruck;
  std::string power, speed, gears, torque;  ///< as the shop shows them
  float price = 0;                          ///< reais
  SpritePtr icon, iconVeihcle;              ///< large, and for its button
  Template truckTemplate;
  Template ghost;  ///< what other players see of it
  bool free = false;
  bool beta = false;  ///< never shown to the player

  bool buyed = false, selected = false;
  bool rented = false;  ///< until the game is closed

  bool Owned() const { return buyed || free; }
  bool Drivable() const { return Owned() || rented; }
};

class Data : public Asset {
 public:
  static Data* Instance();

  std::vector<TruckMenu*> trucks;               ///< beta entries included
  std::vector<Template> Reboque, ReboqueGhost;  ///< by trailer type

  /// Gathers the trucks anew, as neither bought nor selected.
  void LoadTrucks();
  /// The trucks without the beta entries. Every stored truck index is a place in this list.
  std::vector<TruckMenu*> PlayerTrucks() const;
};

namespace TruckKeys {

std::string Free(int index);
std::string Buyed(int index);
std::string Selected(int index);

}  // namespace TruckKeys
}  // namespace korvo
