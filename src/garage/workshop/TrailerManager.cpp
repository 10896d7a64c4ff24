/*
 * Browses trailers in the showroom and supplies the trailer's side of the workshop. OnStart hands
 * both template lists to Data; InitializeTrailers clears the truck away and shows the first
 * trailer, and Step moves on from there. SetTrailer looks up the CustomTrailer in the scene, and
 * listing, buying and dropping previews work on it until RemoveTruck clears it.
 */
#include "garage/workshop/TrailerManager.h"

#include "platform/scene/Showing.h"
#include "shell/trucks/TruckManager.h"
#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {

void TrailerManager::OnStart() {
  Data::Instance()->Reboque = trailers;
  Data::Instance()->ReboqueGhost = Ghost;
}

void TrailerManager::InitializeTrailers() {
  truckManager->DestroyTruck();
  // Cleared first, or opening the browser twice would make one click step twice.
  btnPrevious->onClick.ClearListeners();
  btnPrevious->onClick.Add(this, &TrailerManager::PreviousTrailer);
  btnNext->onClick.ClearListeners();
  btnNext->onClick.Add(this, &TrailerManager::NextTrailer);
  if (auto* camera = Object::FindFirst<VehicleCameraController>()) camera->TrailerMenu(*pivotCam);
  if (trailers.empty()) return;
  currentTrailerIndex = 0;
  InstantiateTrailer();
}

void TrailerManager::InstantiateTrailer() {
  DestroyTrailer();
  instantiatedTrailer = Instantiate(trailers.at(currentTrailerIndex), pivot->Position(), pivot->Rotation());
  onShown.Raise();
}

void TrailerManager::Step(int by) {
  int count = static_cast<int>(trailers.size());
  if (count == 0) return;
  // Adding count keeps the sum from going below zero: with 5 trailers, a step back from 0 gives (0
  // + 5 - 1) % 5 = 4.
  currentTrailerIndex = (currentTrailerIndex + count + by) % count;
  InstantiateTrailer();
}

void TrailerManager::DestroyTrailer() {
  if (!instantiatedTrailer) return;
  instantiatedTrailer->SetActive(false);  // before the next one appears inside it
  std::exchange(instantiatedTrailer, nullptr)->Destroy();
}

void TrailerManager::SetTrailer() {
  customTrailer = Object::FindFirst<CustomTrailer>();
  if (customTrailer) {
    ListAll();
    mudancaSalva->SetActive(false);
  }
  ShowAll(categorias, false);
  ShowFirst(contentWheels);
  ShowAll(noUse, !customTrailer || !customTrailer->axisWheels.empty());
}

void TrailerManager::RemoveTruck() {
  // Subject() is null from here on, which makes the workshop's confirm, pay and cancel calls
  // return early.
  customTrailer = nullptr;
  Workshop::RemoveTruck();
  ShowAll(categorias, false);
}

void TrailerManager::ListAccessories() {
  Empty({contentAcc}, items);
  for (Accessories& accessory : customTrailer->accessories) {
    AddButton(*contentAcc, items, accessory, [this, &accessory](ButtonGarage& button) {
      customTrailer->SetAccessory(accessory);
      button.Mark(accessory.preview);
    });
  }
}

void TrailerManager::BuyPreviews() {
  customTrailer->BuyWheels();
  customTrailer->BuyAccessory();
  customTrailer->BuyCovers();
  customTrailer->BuySuspension();
  // DropPreviews undoes previews with these same calls, so here they must follow the purchases.
  customTrailer->LoadWheelData();
  customTrailer->LoadCoverData();
}

void TrailerManager::DropPreviews() {
  customTrailer->LoadWheelData();
  customTrailer->LoadCoverData();
  customTrailer->LoadAccessoryData();
  customTrailer->LoadSuspensionData();
}

}  // namespace korvo
