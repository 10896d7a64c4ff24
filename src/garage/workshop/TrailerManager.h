// The menu's trailer browser and workshop. It also hands the trailers' templates to the catalogue, so it must
// be active when the menu starts.
#pragma once

#include "garage/parts/CustomTrailer.h"
#include "garage/workshop/Workshop.h"

namespace korvo {

class TruckManager;

class TrailerManager : public Workshop {
 public:
  TrailerManager() : Workshop("trailer") {}

  std::vector<Template> trailers, Ghost;  ///< the player's and other players', by trailer type
  Ref<Object> pivot, pivotCam;
  Ref<Object> instantiatedTrailer;
  int currentTrailerIndex = 0;
  Ref<ui::Button> btnNext, btnPrevious;
  Ref<TruckManager> truckManager;
  Ref<CustomTrailer> customTrailer;
  /// Another trailer stands in the showroom.
  Event<> onShown;

  /// Opens the browser.
  void InitializeTrailers();
  void InstantiateTrailer();
  void NextTrailer() { Step(1); }
  void PreviousTrailer() { Step(-1); }
  void DestroyTrailer();

  /// Opens the workshop.
  void SetTrailer();
  void RemoveTruck() override;
  CustomVehicle* Subject() const override { return customTrailer; }

 protected:
  void OnStart() override;
  void BuyPreviews() override;
  void DropPreviews() override;
  void ListAccessories() override;
  bool RelistsWhenFree() const override { return false; }

 private:
  void Step(int by);
};

}  // namespace korvo
