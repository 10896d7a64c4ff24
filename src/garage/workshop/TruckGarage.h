// The workshop screen of the truck in the showroom.
#pragma once

#include "garage/parts/CustomTruck.h"
#include "garage/workshop/Workshop.h"

namespace korvo {

class TruckGarage : public Workshop {
 public:
  static constexpr size_t kTanksEntry = 2, kExhaustsEntry = 5;  ///< of `noUse`

  TruckGarage() : Workshop("truck") {}

  Ref<CustomTruck> customTruck;
  Ref<Object> contentExhausts, contentTanks, contentSteerings;
  PartObjects btnToggleAxis, btnToogleAxisCovers;  ///< one for each axle
  Ref<Object> btnSusp;
  Buttons exhItens, tnkItens, stwItens;

  /// Opens the workshop.
  void SetTruck();
  void RemoveTruck() override;
  CustomVehicle* Subject() const override { return customTruck; }

 protected:
  void BuyPreviews() override;
  void DropPreviews() override { customTruck->LoadParts(); }
  void ListAccessories() override;
  void ListAll() override;
  std::string TotalCaption() const override;

 private:
  template <class Part>
  void ListFamily(Object& container, Buttons& list, std::vector<Part>& parts,
                  void (CustomTruck::*preview)(Part&));
};

}  // namespace korvo
