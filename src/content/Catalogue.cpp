#include "content/Catalogue.h"

#include <fmt/core.h>

#include "content/art/Illustrations.h"
#include "content/freight/FreightCatalogue.h"
#include "content/garage/WheelParts.h"
#include "content/online/Twins.h"
#include "content/vehicles/Templates.h"
#include "content/vehicles/TruckPicture.h"
#include "platform/core/Text.h"
#include "shell/language/TraducaoNomes.h"
#include "shell/profile/GData.h"
#include "shell/profile/UserState.h"
#include "shell/trucks/Data.h"

namespace korvo {
namespace {

void AddTruck(const TruckDesign& design) {
  auto& truck = Assets::Create<TruckMenu>(fmt::format("TruckData/{}", design.index));
  truck.vehicleType = design.category;
  truck.nameTruck = design.Name();
  truck.power = fmt::format("{} cv", design.engine.power);
  truck.speed = fmt::format("{} km/h", design.engine.topSpeed);
  truck.gears = std::to_string(design.engine.gears);
  truck.torque = Text::Grouped(design.engine.torque) + " Nm";
  truck.price = design.price;
  truck.free = design.free;
  truck.icon = TruckPicture(design, {480, 240});
  truck.iconVeihcle = TruckPicture(design, {280, 168});
  truck.truckTemplate = TruckTemplate(design);
  truck.ghost = TruckTwinTemplate(design);
}

}  // namespace

void InstallCatalogue() {
  auto& profile = Assets::Create<GData>("GDATA");
  profile.fotos = Illustrations::Avatars();
  auto& wallet = Assets::Create<UserState>("TruckData/UserState");
  wallet.dUserName = GData::kDefaultName;
  wallet.userIcons = profile.fotos;
  wallet.dUserIcon = profile.fotos.front();

  Assets::Create<TraducaoNomes>("TraducaoNomes");
  Assets::Create<Data>("TruckData/Data");
  for (const TruckDesign& design : TruckDesigns()) AddTruck(design);
  InstallWheelParts();
  InstallWalkerTwin();
  InstallFreight();
}

}  // namespace korvo
