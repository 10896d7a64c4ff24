/*
 * Adds the truck's own lists to the workshop: exhausts, tanks, steering wheels and the turbine.
 * SetTruck finds the truck, fills the lists and decides which menu entries show; the buttons then
 * work on customTruck until RemoveTruck clears it. Picking a part previews it on the truck, and
 * BuyPreviews makes the previews permanent once they are confirmed.
 */
#include "garage/workshop/TruckGarage.h"

#include "platform/core/Text.h"
#include "platform/scene/Showing.h"
#include "shell/language/LanguageApplier.h"

namespace korvo {

void TruckGarage::SetTruck() {
  customTruck = Object::FindFirst<CustomTruck>();
  // ListAll reads customTruck unchecked, so it must not run without a truck.
  if (!customTruck) return;
  ListAll();
  mudancaSalva->SetActive(false);
  ShowAll(categorias, false);
  ShowFirst(contentWheels);
  ShowFirst(contentCovers);
  btnSusp->SetActive(!customTruck->presets.empty());
  for (size_t i = 0; i < noUse.size(); ++i)
    noUse[i]->SetActive(i == kTanksEntry      ? !customTruck->tanks.empty()
                        : i == kExhaustsEntry ? !customTruck->exhausts.empty()
                                              : !customTruck->axisWheels.empty());
}

void TruckGarage::RemoveTruck() {
  customTruck = nullptr;
  Workshop::RemoveTruck();
  Empty({contentExhausts}, exhItens);
  Empty({contentTanks}, tnkItens);
  Empty({contentSteerings}, stwItens);
}

template <class Part>
void TruckGarage::ListFamily(Object& container, Buttons& list, std::vector<Part>& parts,
                             void (CustomTruck::*preview)(Part&)) {
  Empty({container}, list);
  for (Part& part : parts) {
    // The captured references point to members of this garage and of the truck, so they stay valid
    // after ListFamily returns.
    AddButton(container, list, part, [this, &container, &list, &parts, &part, preview](ButtonGarage&) {
      (*customTruck.*preview)(part);
      ListFamily(container, list, parts, preview);
    });
  }
}

void TruckGarage::ListAll() {
  // This also calls ListAccessories, which resolves to the truck's version with the turbine.
  Workshop::ListAll();
  ListFamily(*contentExhausts, exhItens, customTruck->exhausts, &CustomTruck::SetExhaust);
  ListFamily(*contentTanks, tnkItens, customTruck->tanks, &CustomTruck::SetTank);
  ListFamily(*contentSteerings, stwItens, customTruck->steers, &CustomTruck::SetSteeringWheels);
  for (const PartObjects* selectors : {&btnToggleAxis, &btnToogleAxisCovers})
    for (size_t i = 0; i < selectors->size(); ++i)
      (*selectors)[i]->SetActive(i < customTruck->axisWheels.size());
}

void TruckGarage::ListAccessories() {
  Empty({contentAcc}, items);
  AddButton(*contentAcc, items, customTruck->turbine, [this](ButtonGarage& button) {
    customTruck->SetTurbine();
    button.Mark(Chosen(customTruck->turbine));
  });
  for (Accessories& accessory : customTruck->accessories) {
    AddButton(*contentAcc, items, accessory, [this, &accessory](ButtonGarage&) {
      customTruck->SetAccessory(accessory);
      ListAccessories();
    });
  }
  // Sorted by the translated name on the button, so the turbine, though added first, takes its
  // place among the accessories.
  std::ranges::stable_sort(items, Text::SortsBefore,
                           [](ButtonGarage* button) { return button->txts[0]->text; });
  // The sort changes only the list; bringing the buttons to the front one after another puts the
  // container in the same order.
  for (ButtonGarage* button : items) button->Owner().BringToFront();
}

void TruckGarage::BuyPreviews() {
  CustomTruck& truck = *customTruck;
  truck.BuyWheels();
  truck.BuyAccessory();
  truck.BuyCovers();
  truck.BuySuspension();
  truck.BuyExhaust();
  truck.BuyTank();
  truck.BuySteeringWheel();
  truck.BuyTurbine();
  // Loading comes after every purchase, so that it reads what the purchases have saved.
  truck.LoadWheelData();
  truck.LoadCoverData();
  truck.LoadExhaustData();
  truck.LoadTankData();
  truck.LoadSteeringWheelData();
  truck.LoadTurbineData();
}

std::string TruckGarage::TotalCaption() const {
  std::string language = LanguageApplier::Current();
  return language == "en"   ? "Total Price: R$ "
         : language == "es" ? "Precio Total: R$ "
                            : Workshop::TotalCaption();
}

}  // namespace korvo
