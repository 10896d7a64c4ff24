// Serves every fuel station of the loaded zone, keeps the fuel gauge, and rescues a truck that has run dry.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "vehicle/cab/VehicleExtras.h"

namespace korvo {

class FuelTank;
class RAGasolina;
class Vehicle;

class FuelStation : public Component {
 public:
  static constexpr float kEmergencyLitres = VehicleExtras::kEmergencyLitres;
  static constexpr int kEmergencyPrice = 550;  ///< reais

  /// Added to each station's trigger when its zone has loaded.
  class PostoPoint : public Component {
   public:
    float priceLiter = 0;
    Event<float> onEnterTrigger;
    Event<> onExitTrigger;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
  };

  static inline Ref<FuelStation> Current;

  // The sliders, the buttons and the sound are optional.
  Ref<ui::Slider> fuelSlider, fuelProgressNormalSlider, fuelProgressPremiumSlider;
  Ref<Object> painelPosto;  ///< holds the choice and the two fill panels
  Ref<Object> controlesCaminhao;
  Ref<ui::Label> lValorOut, totalValorOut;  ///< outside painelPosto, as the notice uses them too
  Ref<Object> painelAvisoDesligar, painelEscolhaCombustivel, painelDieselNormal, painelDieselPremium;
  Ref<Object> painelEmergencia;
  Ref<ui::Button> btnEscolherDieselNormal, btnEscolherDieselPremium;
  Ref<ui::Button> btnNormalPagarDinheiro, btnNormalPagarAds, btnPremiumPagarAds;
  Ref<ui::Button> btnCloseEscolha, btnCloseNormal, btnClosePremium;
  Ref<ui::Button> btnAbastecerEmergencia, btnAbastecerEmergenciaADS;
  Ref<AudioSource> audioSource;
  ClipPtr abastecimentoClip;
  Ref<RAGasolina> ads;

  void SetZone();
  void OnTruckSpawn(Object& truck);
  /// The truck has entered a station.
  void SetCurrentPrice(float priceLiter);
  float CurrentLitroPrice() const { return currentPriceLiter; }
  void Close();

  void ShowPainelEscolha();
  void ShowPainelDieselNormal();
  void ShowPainelDieselPremium();
  void VoltarParaEscolha() { ShowPainelEscolha(); }
  Routine RequestAD(bool premium);
  Routine AbastecerNormal(bool isFree);
  /// Fills to twice the capacity.
  Routine AbastecerPremium();
  void RefilEmergency();
  void RefilEmergencyAds();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void BindButtons();
  /// Shows one of the four panels with its close button, or none.
  void ShowOnly(const Object* panel);
  void ShowCloseButtonOf(const Object* panel);
  void ShowPrice(const std::string& total);
  void AllowNormalPayment(bool allowed);
  void RefreshGauges();
  float Missing(float target) const;
  Routine Pump(float target);
  Routine Finish(std::string message);
  void Rescue(float amount);

  Ref<Vehicle> vehicle;
  Ref<FuelTank> tank;
  float currentPriceLiter = 0, tValor = 0;  ///< reais
  std::string txtValorPorLitro, txtTotal, txtDesligueVeiculo, txtAbastecendo, txtTanqueCheio;
  bool isInFuelZone = false, waitingForEngineOff = false;
};

}  // namespace korvo
