// A manager on a small catalogue in which every job pays 250 a unit and weighs 15 t.
#pragma once

#include "drivers/MotoristaManager.h"
#include "drivers/MotoristaNotificacoes.h"
#include "platform/storage/Store.h"
#include "shell/language/LanguageApplier.h"
#include "shell/profile/UserState.h"
#include "shell/trucks/Data.h"
#include "support/EngineTest.h"

namespace korvo {

class CompanyTest : public EngineTest {
 protected:
  /// Truck 0 is the starter; it and all after the tractor are box trucks.
  static constexpr int kBoxTruck = 1, kTractor = 2, kTrucks = 12;
  static constexpr int kPlenoXp = 1200;

  CompanyTest() {
    Assets::Create<UserState>("TruckData/UserState");
    Assets::Create<Data>("TruckData/Data");
    for (int i = 0; i < kTrucks; ++i) {
      auto& truck = Assets::Create<TruckMenu>("TruckData/" + std::to_string(i));
      truck.vehicleType = i == kTractor ? VehicleType::C6x2 : VehicleType::Bau;
      truck.free = i == 0;
    }
    Store::SetInt(TruckKeys::Selected(0), 1);

    auto& boxes = Assets::Create<CargaScriptable>("Cargo/caixas");
    auto& soy = Assets::Create<CargaScriptable>("Cargo/soja");
    boxes.sup_bau = soy.sup_6x2 = true;
    auto& mill = Assets::Create<JJFrete>("Fretes/moinho");
    auto& port = Assets::Create<JJFrete>("Fretes/porto");
    mill.nome = "Moinho";
    port.nome = "Porto";
    for (int distance = 2; distance <= 13; ++distance)
      for (CargaScriptable* cargo : {&boxes, &soy})
        mill.fretes.push_back({cargo, mill, port, 15, 250 * distance, distance});
    job = mill.fretes[4];
    Make<MotoristaNotificacoes>();
    MotoristaManager::OnAviso.Add(&listener, [this](const std::string& text) { notice = text; });
  }

  /// Starts a manager on what the store holds, in place of the last one.
  MotoristaManager& Open(const std::function<void(MotoristaManager&)>& tune = {}) {
    if (company) company->Owner().Destroy();
    Frames();
    company = Make<MotoristaManager>(tune);
    Frames();
    return *company;
  }

  /// Buys the truck and hires a mid-level driver with licence C for it.
  std::string Hire(int truck = kBoxTruck) {
    Store::SetInt(TruckKeys::Buyed(truck), 1);
    std::string id = "driver" + std::to_string(truck);
    company->save.candidatos.push_back({.id = id, .nome = "Ana", .cnh = CNH::C, .xp = kPlenoXp});
    EXPECT_EQ(company->Contratar(id), "");
    EXPECT_EQ(company->Vincular(id, truck), "");
    return id;
  }

  void Pass(double seconds) {
    DateTime::Skip(seconds);
    company->Tick();
  }
  static int Money() { return UserState::Instance()->money(); }
  static void SetMoney(int amount) { UserState::Instance()->CloudMoney(amount); }
  void Speak(const std::string& language) {
    auto& applier = Make<LanguageApplier>();
    applier.SetEnabled(false);  // there are no labels for it to rewrite
    applier.currentLanguage = language;
  }

  Ref<MotoristaManager> company;
  Frete job;  ///< boxes over 4 units, for 1000
  std::string notice;
  Living listener;
};

}  // namespace korvo
