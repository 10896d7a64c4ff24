/*
 * Keeps the ownership flags of the trucks in step with the store and handles buying, renting,
 * selling and selecting. A change is made on the shared TruckMenu entries, then saved, then shown.
 * Apart from loading, these actions work on the truck at currentTruckIndex, and at most one truck
 * should be selected at a time.
 */
#include "platform/storage/Store.h"
#include "shell/language/TraducaoNomes.h"
#include "shell/profile/UserState.h"
#include "shell/trucks/TruckManager.h"

namespace korvo {
namespace {

// A key that was never stored leaves the flag at its catalogue value.
void ReadFlag(const std::string& key, bool& flag) { flag = Store::GetInt(key, flag) == 1; }

}  // namespace

void TruckManager::OnStart() {
  // The catalogue must be loaded before its list is copied, and the flags read before they are
  // written back.
  Data::Instance()->LoadTrucks();
  trucks = Data::Instance()->PlayerTrucks();
  LoadTrucks();
  SaveTrucks();
}

void TruckManager::LoadTrucks() {
  for (int i = 0; i < std::ssize(trucks); ++i) {
    TruckMenu& truck = *trucks[i];
    ReadFlag(TruckKeys::Free(i), truck.free);
    ReadFlag(TruckKeys::Buyed(i), truck.buyed);
    ReadFlag(TruckKeys::Selected(i), truck.selected);
    // The rental itself is not stored, only the selection it left behind. The flag is static, so a
    // later load in the same run keeps rentals alive.
    if (FirstLoadRented) {  // the last run's rental is over
      truck.selected = truck.selected && truck.buyed;
      truck.rented = false;
    }
    // A restored backup can take away the very truck that is selected.
    truck.selected = truck.selected && truck.Drivable();
  }
  FirstLoadRented = false;
  // With nothing selected, as on a first run, the player gets the first truck.
  if (!FirstSelected()) trucks.at(0)->buyed = trucks[0]->selected = trucks[0]->rented = true;
  InstantiateSelectedTruck();
}

void TruckManager::SaveTrucks() {
  for (int i = 0; i < std::ssize(trucks); ++i) {
    Store::SetInt(TruckKeys::Free(i), trucks[i]->free);
    Store::SetInt(TruckKeys::Buyed(i), trucks[i]->buyed);
    Store::SetInt(TruckKeys::Selected(i), trucks[i]->selected);
  }
  Store::Save();
}

std::optional<int> TruckManager::FirstSelected() const {
  auto found = std::ranges::find_if(trucks, &TruckMenu::selected);
  return found == trucks.end() ? std::nullopt : std::optional<int>(found - trucks.begin());
}

void TruckManager::SelectOnlyShown() {
  for (TruckMenu* truck : trucks) truck->selected = truck == &Shown();
}

bool TruckManager::RefuseHeldTruck() {
  if (!Held(currentTruckIndex)) return false;
  OnRefused.Raise(TraducaoNomes::T("Esse caminhao esta com um motorista",
                                   "This truck is assigned to a driver",
                                   "Este camion esta con un conductor"));
  return true;
}

void TruckManager::BuyTruck() {
  TruckMenu& truck = Shown();
  UserState& wallet = *UserState::Instance();
  // A price equal to the money at hand is accepted. An owned or free truck skips both branches and
  // costs nothing.
  if (!truck.Owned() && truck.price > wallet.money()) {
    noMoney->SetActive(true);
  } else if (!truck.Owned()) {
    truck.buyed = true;
    SelectOnlyShown();
    wallet.SetMoney(-truck.price);
    SaveTrucks();
  }
  UpdateUI();
}

void TruckManager::RentTruck() {
  if (Shown().buyed || Shown().rented) return;
  Shown().rented = true;
  SelectOnlyShown();
  SaveTrucks();
  UpdateUI();
}

void TruckManager::SendTruck() {
  if (RefuseHeldTruck()) return;
  if (TruckMenu& truck = Shown(); truck.buyed) {
    truck.buyed = truck.selected = false;
    // The starter truck takes the wheel only from the truck sold: selling a spare one leaves the choice
    // alone.
    if (!FirstSelected()) trucks[0]->selected = true;
    // Pays 60% of the price: 60,000 for a truck of 100,000.
    UserState::Instance()->SetMoney(SaleValue(truck));
    // Listeners may save the store, which must never hold the pay together with the truck.
    Store::SetInt(TruckKeys::Buyed(currentTruckIndex), 0);
    OnSold.Raise(currentTruckIndex);
    SaveTrucks();
    // Reads the flags back from the store, so the save must come first. It also moves
    // currentTruckIndex to the selected truck, so the sold truck's index has to be used before
    // this.
    LoadTrucks();
    if (Garage) InitializeGarage();
  }
  UpdateUI();
}

void TruckManager::SelectTruck() {
  if (RefuseHeldTruck() || !Shown().Drivable()) return;
  SelectOnlyShown();
  SaveTrucks();
  UpdateButtons();
}

}  // namespace korvo
