/*
 * Builds the shop and the garage from the same parts. Both views fill filteredIndexes and a
 * container of buttons through ListTrucks, then pick a truck through SelectTruckFromButton, which
 * sets currentTruckIndex, refreshes the sheet and spawns the truck. The Garage flag decides which
 * buttons the sheet offers and how they are captioned.
 */
#include "platform/core/Text.h"
#include "shell/language/TraducaoNomes.h"
#include "shell/trucks/TruckManager.h"

namespace korvo {
namespace {

constexpr auto T = &TraducaoNomes::T;

void DestroyChildren(Object& parent) {
  for (Object* child : parent.Children()) child->Destroy();
}

void SetCaption(const Component& button, std::string text) {
  button.Owner().GetInChildren<ui::Label>(Search::All)->text = std::move(text);
}

void Show(const Ref<ui::Button>& button, bool shown) { button->Owner().SetActive(shown); }

}  // namespace

std::string TruckManager::GetVehicleTypeName(VehicleType type) {
  // Rows follow the numeric values of VehicleType, and each holds Portuguese, English and Spanish.
  // A new type needs a row here and a higher kVehicleTypeCount.
  static const char* const kNames[kVehicleTypeCount][3] = {{"Carroceria", "Bodywork", "Carroceria"},
                                                           {"Bau", "Box Truck", "Camion con caja"},
                                                           {"Boiadeiro", "Cattle Truck", "Camion ganadero"},
                                                           {"Cacamba", "Dump Truck", "Camion volquete"},
                                                           {"C 4x2", "4x2 Truck", "Camion 4x2"},
                                                           {"C 6x2", "6x2 Truck", "Camion 6x2"},
                                                           {"Carros", "Cars", "Autos"}};
  const auto& names = kNames[static_cast<int>(type)];
  return T(names[0], names[1], names[2]);
}

void TruckManager::ShopStart() {
  Garage = false;
  Show(btnSlct, false);
  // The view can be opened repeatedly; without clearing, one click would call BuyTruck once per
  // opening.
  btnBuy->onClick.ClearListeners();
  btnBuy->onClick.Add(this, &TruckManager::BuyTruck);
  btnRent->onClick.ClearListeners();
  btnRent->onClick.Add(this, &TruckManager::RentTruck);
  DestroyChildren(*categoryButtonContainerShop);
  // Must come before the category buttons are made, since they take their colour from
  // currentCategory.
  currentCategory = GetSelectedVehicleCategory();
  GenerateCategoryButtons(*categoryButtonContainerShop);
  // Ends on the first truck of the category, even when the selected one stands further down the
  // list.
  FilterByCategory(currentCategory);
}

void TruckManager::InitializeGarage() {
  Garage = true;
  Show(btnSlct, true);
  btnSlct->onClick.ClearListeners();
  btnSlct->onClick.Add(this, &TruckManager::SelectTruck);
  ListTrucks(*vehicleButtonContainerGarage,
             [this](int index) { return trucks[index]->Drivable() && !Held(index); });
  // With nothing to list, the sheet keeps its truck and only the buttons change over to the
  // garage.
  if (filteredIndexes.empty()) return UpdateButtons();
  auto selected =
      std::ranges::find_if(filteredIndexes, [this](int index) { return trucks[index]->selected; });
  // The selected truck may be missing from the list, for example when a driver holds it; the first
  // one listed is shown then.
  SelectTruckFromButton(selected == filteredIndexes.end() ? filteredIndexes.front() : *selected);
}

VehicleType TruckManager::GetSelectedVehicleCategory() {
  // Besides giving the category, this moves the sheet's index to the selected truck, or to the
  // first.
  currentTruckIndex = FirstSelected().value_or(0);
  return Shown().vehicleType;
}

void TruckManager::GenerateCategoryButtons(Object& container) {
  // The images belong to the buttons of the previous opening, which ShopStart has just destroyed.
  categoryButtonImages.clear();
  for (int i = 0; i < kVehicleTypeCount; ++i) {
    auto type = static_cast<VehicleType>(i);
    auto& button = *Instantiate(categoryButtonTemplate, container).Get<ui::Button>();
    SetCaption(button, GetVehicleTypeName(type));
    ui::Image* image = categoryButtonImages.emplace_back(button.Background());
    image->color = type == currentCategory ? selectedColor : normalColor;
    button.onClick.Add(this, [this, type, image] { OnCategoryButtonClicked(type, image); });
  }
}

void TruckManager::OnCategoryButtonClicked(VehicleType type, const ui::Image* clickedImage) {
  FilterByCategory(type);
  for (ui::Image* image : categoryButtonImages)
    image->color = image == clickedImage ? selectedColor : normalColor;
}

void TruckManager::FilterByCategory(VehicleType category) {
  currentCategory = category;
  ListTrucks(*vehicleButtonContainerShop, [&](int index) { return trucks[index]->vehicleType == category; });
  // A category without trucks leaves an empty list, and the sheet stays on the truck it had.
  if (!filteredIndexes.empty()) SelectTruckFromButton(filteredIndexes.front());
}

void TruckManager::ListTrucks(Object& container, const std::function<bool(int)>& listed) {
  DestroyChildren(container);
  filteredIndexes.clear();
  for (int index = 0; index < std::ssize(trucks); ++index) {
    if (!listed(index)) continue;
    // Holds places in trucks, not rows of the view: if trucks 0, 3 and 7 match, the second button
    // stands for 3.
    filteredIndexes.push_back(index);
    CreateVehicleButton(index, container);
  }
}

void TruckManager::CreateVehicleButton(int index, Object& parent) {
  Object& button = Instantiate(vehicleButtonTemplate, parent);
  button.name += std::to_string(index);
  if (Object* child = button.Find("Icon"); child && child->Get<ui::Image>())
    child->Get<ui::Image>()->sprite = trucks[index]->iconVeihcle;
  if (auto* caption = button.GetInChildren<ui::Label>()) caption->text = trucks[index]->nameTruck;
  button.Get<ui::Button>()->onClick.Add(this, [this, index] { SelectTruckFromButton(index); });
}

void TruckManager::SelectTruckFromButton(int index) {
  // Set first, because both calls below work from currentTruckIndex.
  currentTruckIndex = index;
  UpdateUI();
  InstantiateTruck();
}

void TruckManager::UpdateUI() {
  const TruckMenu& truck = Shown();
  truckInfo[0]->text = truck.power;
  truckInfo[1]->text = truck.speed;
  truckInfo[2]->text = truck.gears + " " + T("Marchas", "Gears", "Marchas");
  truckInfo[3]->text = truck.torque;
  truckInfo[4]->text = "R$ " + Text::Grouped(truck.price, 2);
  truckInfo[5]->text = T("Deseja Vender Seu Veiculo por: R$ ", "Do you want to sell your vehicle for: R$ ",
                         "Desea vender su vehiculo por: R$ ") +
                       Text::Grouped(SaleValue(truck), 2) + "?";
  icon->sprite = truck.icon;
  UpdateButtons();
}

void TruckManager::UpdateButtons() {
  const TruckMenu& truck = Shown();
  // In the garage a rented truck counts as ours too, so the rent button is hidden there.
  bool ours = truck.Owned() || Garage;
  SetCaption(*btnBuy, ours ? T("Comprado", "Purchased", "Comprado") : T("Comprar", "Buy", "Comprar"));
  if (ours)
    SetCaption(*btnSlct, truck.selected ? T("Selecionado", "Selected", "Seleccionado")
                                        : T("Selecionar", "Select", "Seleccionar"));
  SetCaption(*btnRent, Alugar() ? T("Alugar (ADS)", "Rent (ADS)", "Alquilar (ADS)")
                                : T("Alugado", "Rented", "Alquilado"));
  Show(btnRent, !ours);
  // In the shop, an owned truck that is not rented keeps this button, captioned as purchased. A
  // rented one hides it, while the rent button stays if the truck is not owned.
  Show(btnBuy, Alugar());
  Show(btnCustomize, truck.Owned());
  // Only a bought truck can be sold; one that is free or merely rented gets no sale button.
  Show(btnSend, truck.buyed && !truck.free);
  btnSlct->interactable = btnSend->interactable = !Held(currentTruckIndex);
  // Also raised after a selection, when the truck is the same but its state has changed.
  onSheetChanged.Raise(truck);
}

}  // namespace korvo
