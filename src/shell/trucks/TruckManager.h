// The menu's shop and garage: who owns which truck, the sheet and lists that show it, and the showroom.
#pragma once

#include <array>

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "shell/trucks/Data.h"

namespace korvo {

class Body;

class TruckManager : public Component {
 public:
  /// The truck on show, and the one that the world spawns: a place in Data::PlayerTrucks.
  static inline int currentTruckIndex = 0;
  /// Answers whether a hired driver holds a truck; unset, none does.
  static inline std::function<bool(int index)> HeldByDriver;
  /// A sale or selection was refused, with the notice for the player.
  static inline Event<const std::string&> OnRefused;
  /// Raised with the index of a truck that is being sold, before the store is saved.
  static inline Event<int> OnSold;

  static std::string GetVehicleTypeName(VehicleType type);

  std::vector<TruckMenu*> trucks;
  Ref<Object> pivot;
  Ref<ui::Image> icon;
  std::array<Ref<ui::Label>, 6> truckInfo;  ///< power, speed, gears, torque, price, sale prompt
  Ref<ui::Button> btnBuy, btnSlct, btnRent, btnCustomize, btnSend;
  Ref<Object> noMoney;
  Template vehicleButtonTemplate, categoryButtonTemplate;
  Ref<Object> vehicleButtonContainerShop, vehicleButtonContainerGarage, categoryButtonContainerShop;
  Color selectedColor = kWhite, normalColor = Color::Grey(0.7f);
  float spawnDelay = 0.1f, tempoEstabilizacao = 0.8f;       ///< s of real time
  float dragDuranteSpawn = 5, angularDragDuranteSpawn = 8;  ///< 1/s
  float forcaDesaceleracao = 4;                             ///< 1/s

  bool Garage = false;
  Ref<Object> instantiatedTruck;
  std::vector<int> filteredIndexes;  ///< the trucks that the view lists
  /// The sheet shows another truck, or that truck's state changed.
  Event<const TruckMenu&> onSheetChanged;

  // Ownership.
  void LoadTrucks();
  void SaveTrucks();
  void BuyTruck();
  void RentTruck();
  /// The sale.
  void SendTruck();
  void SelectTruck();
  /// Whether the truck on show can be rented.
  bool Alugar() const { return !Garage && !Shown().rented; }

  // The two views.
  void ShopStart();
  void InitializeGarage();
  VehicleType GetSelectedVehicleCategory();
  void FilterByCategory(VehicleType category);
  void SelectTruckFromButton(int index);
  void UpdateUI();

  // The showroom.
  void InstantiateSelectedTruck();
  void InstantiateTruck();
  void DestroyTruck();

 protected:
  void OnStart() override;
  void OnDisable() override { StopSpawning(); }

 private:
  struct RigidbodySpawnState {
    Ref<Body> rigidbody;
    float drag, angularDrag;
    bool interpolation;
  };

  static inline bool FirstLoadRented = true;

  static bool Held(int index) { return HeldByDriver && HeldByDriver(index); }
  TruckMenu& Shown() const { return *trucks.at(currentTruckIndex); }
  std::optional<int> FirstSelected() const;
  void SelectOnlyShown();
  static bool RefuseHeldTruck();
  static float SaleValue(const TruckMenu& truck) { return truck.price * 0.6f; }

  void GenerateCategoryButtons(Object& container);
  void OnCategoryButtonClicked(VehicleType type, const ui::Image* clickedImage);
  void ListTrucks(Object& container, const std::function<bool(int index)>& listed);
  void CreateVehicleButton(int index, Object& parent);
  void UpdateButtons();

  Routine SpawnInShowroom(int index);
  void StopSpawning();
  void RestoreSpawnDamping();
  void RemoveShowroomTruck();

  VehicleType currentCategory = VehicleType::Carroceria;
  std::vector<Ref<ui::Image>> categoryButtonImages;
  TaskHandle spawnRoutine;
  std::vector<RigidbodySpawnState> activeSpawnStates;
};

}  // namespace korvo
