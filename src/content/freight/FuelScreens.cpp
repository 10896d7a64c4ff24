// The fuel gauge, the pump's panels and the emergency panel.
#include "content/freight/FreightScreens.h"
#include "content/freight/Markers.h"
#include "content/screens/Hud.h"
#include "content/screens/Widgets.h"
#include "content/sounds/Sounds.h"
#include "freight/fuel/FuelStation.h"
#include "freight/fuel/RAGasolina.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {

using namespace Widgets;

namespace {

constexpr float kReserve = 0.15f;  // of the tank; below it the gauge turns red

/// The station switches its panels, but not the card that they and its two lines of text sit on.
class PumpCard : public Component {
 public:
  Ref<FuelStation> station;
  Ref<Object> card;

 protected:
  // Shows the card while either of its two panels is switched on, and hides the line for the total
  // while it has no text. ActiveSelf matters here: the panels are children of the card, so asking
  // whether they are visible would give no while the card is off, and it would never come back.
  void OnLateFrame() override {
    card->SetActive(station->painelPosto->ActiveSelf() || station->painelAvisoDesligar->ActiveSelf());
    station->totalValorOut->Owner().SetActive(!station->totalValorOut->text.empty());
  }
};

ui::Slider& BuildGauge(Hud& hud) {
  Object& row = Row(HudLayout::kFuelGauge.In(*hud.driving, "Fuel"), 12);
  RectOf(row).Stretch();
  row.Get<ui::Stack>()->padding = {14, 18, 0, 0};
  HudGlass(row, 24).pointerTarget = false;
  Icon(row, Markers::kFuel.icon, 30);
  ui::Slider& gauge = ProgressBar(row, "fuelSlider");
  gauge.onChanged.Bind(gauge, [&gauge](float share) {
    // The colour follows each change of the slider: 0.14 is red, while exactly 0.15 still has the
    // accent colour.
    gauge.fill->Get<ui::Image>()->color = share < kReserve ? Style::kDanger : Style::kAccent;
  });
  return gauge;
}

// The common frame of the pump's and the emergency card: opaque, 780 wide, hung 220 below the
// middle of the top edge, and switched off. Both cards take the same place, so the one built later
// covers the other.
Object& Card(Object& parent, std::string name, std::string_view icon, const Words& title) {
  Object& card = Panel(parent, std::move(name), 32, Style::kPanel.WithAlpha(1));
  Pin(card, {0.5f, 1}, {0, -220}, 780);
  card.SetActive(false);
  Object& heading = Row(card, 18);
  Icon(heading, icon, 56, Markers::kFuel.color);
  Stretchy(Title(heading, title));
  return card;
}

// Fills the holder with three panels: the choice of diesel, then one for each kind. They share one
// column, and the station receives a reference to each so that it can switch between them. The
// button names repeat the station's field names, which makes an object easy to match to its field.
void BuildPumpPanels(Object& holder, FuelStation& station) {
  // The assignment stores the panel in the station first; the star then turns that stored
  // reference back into the object to build on.
  Object& choice = *(station.painelEscolhaCombustivel = Column(holder, 12, "painelEscolhaCombustivel"));
  station.btnEscolherDieselNormal =
      TextButton(choice, "btnEscolherDieselNormal", Say("fuel.normal"), Tone::Primary, "water");
  station.btnEscolherDieselPremium =
      TextButton(choice, "btnEscolherDieselPremium", Say("fuel.premium"), Tone::Plain, "star");
  station.btnCloseEscolha = TextButton(choice, "btnCloseEscolha", Say("fuel.close"));

  Object& normal = *(station.painelDieselNormal = Column(holder, 12, "painelDieselNormal"));
  station.fuelProgressNormalSlider = ProgressBar(normal, "fuelProgressNormalSlider");
  station.btnNormalPagarDinheiro =
      TextButton(normal, "btnNormalPagarDinheiro", Say("fuel.pay"), Tone::Primary, "cash");
  station.btnNormalPagarAds =
      TextButton(normal, "btnNormalPagarAds", Say("fuel.free"), Tone::Plain, "play-circle");
  station.btnCloseNormal = TextButton(normal, "btnCloseNormal", Say("fuel.back"));

  // Unlike the normal diesel, this panel has no button for paying in cash, only the one for an ad.
  Object& premium = *(station.painelDieselPremium = Column(holder, 12, "painelDieselPremium"));
  station.fuelProgressPremiumSlider = ProgressBar(premium, "fuelProgressPremiumSlider", Style::kGood);
  station.btnPremiumPagarAds =
      TextButton(premium, "btnPremiumPagarAds", Say("fuel.double"), Tone::Primary, "play-circle");
  station.btnClosePremium = TextButton(premium, "btnClosePremium", Say("fuel.back"));
}

void BuildPumpCard(Object& panels, FuelStation& station) {
  Object& card = Card(panels, "Pump", Markers::kFuel.icon, Say("fuel.station"));
  station.lValorOut = Readout(card, "lValorOut", 32);
  station.totalValorOut = Readout(card, "totalValorOut", 36, Style::kGood);
  // This label is the one that PumpCard hides while it is blank.
  station.totalValorOut->bold = true;
  station.painelAvisoDesligar = Row(card, 14, "painelAvisoDesligar");
  Icon(*station.painelAvisoDesligar, "power", 36, Style::kMuted);
  Stretchy(Note(*station.painelAvisoDesligar, Say("fuel.engine")));
  station.painelPosto = Column(card, 0, "painelPosto");
  BuildPumpPanels(*station.painelPosto, station);
  // PumpCard goes on the canvas and not on the card it switches, so it isn't switched off along
  // with it. Its references are set after both station panels exist, since it reads them each
  // frame without a check for null.
  auto& shown = panels.Add<PumpCard>();
  shown.station = station;
  shown.card = card;
}

// Needs station.ads to be set already, because it writes the ad button into it. The cash button is
// only stored in the station, while the ad button is bound here to the adapter.
void BuildEmergencyCard(Object& panels, FuelStation& station) {
  // Under the pump's card, which a truck that rolls in dry needs.
  Object& card = Card(panels, "painelEmergencia", "alert", Say("fuel.empty"));
  station.painelEmergencia = card;
  Paragraph(card, Say("fuel.empty.text"));
  station.btnAbastecerEmergencia =
      TextButton(card, "btnAbastecerEmergencia", Say("fuel.emergency"), Tone::Primary, "cash");
  // The adapter grants the refill itself, so that this button also shows its ad.
  station.ads->button =
      TextButton(card, "btnAbastecerEmergenciaADS", Say("fuel.double"), Tone::Plain, "play-circle");
  station.ads->button->onClick.Bind(*station.ads, &RAGasolina::ShowRewardedAd);
}

}  // namespace

void BuildFuelScreens(Object& panels, Hud& hud, ZoneManager& zones) {
  // The station, its ad adapter and its sound share one object, apart from the canvas, so closing
  // a panel doesn't stop them.
  Object& object = Object::Create("FuelStation");
  auto& station = object.Add<FuelStation>();
  station.ads = object.Add<RAGasolina>();
  station.audioSource = object.Add<AudioSource>();
  // The clip repeats for as long as the source is playing, however long the filling takes.
  station.audioSource->loop = true;
  station.abastecimentoClip = Sounds::FuelPump();
  station.controlesCaminhao = hud.controls->Owner();
  station.fuelSlider = BuildGauge(hud);
  // The emergency card must come before the pump's card to lie beneath it, and after the adapter
  // above has been added.
  BuildEmergencyCard(panels, station);
  BuildPumpCard(panels, station);
  // SetZone runs at each zone load and is given no number, so the station has to find out for
  // itself which zone it is in.
  zones.onLoadZone.Bind(station, [&station](int) { station.SetZone(); });
}

}  // namespace korvo
