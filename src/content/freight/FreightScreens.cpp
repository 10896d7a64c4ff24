/*
 * Builds the freight part of the driving scene and connects it to the zones. BuildFreight first
 * creates the FreteLoop with its minimap, delivery marker and parking template, then the panels of
 * the fuel station, the jobs and the saved job, and last the toll notice. The loop must exist
 * before the job screens, as the parking offer looks it up to quote its bonus.
 */
#include "content/freight/FreightScreens.h"

#include "content/freight/Markers.h"
#include "content/freight/Minimap.h"
#include "content/freight/ZoneServices.h"
#include "content/screens/Hud.h"
#include "content/screens/Widgets.h"
#include "freight/jobs/FreteLoop.h"
#include "freight/jobs/VagaFrete.h"
#include "freight/road/Pedagio.h"
#include "freight/road/ZoneCrossing.h"
#include "freight/route/DesenharRota.h"
#include "freight/saving/FreteSalvoUI.h"
#include "platform/core/Text.h"
#include "shell/Layers.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/FindTruck.h"

namespace korvo {

using namespace Widgets;

namespace {

Object& BuildDeliveryMarker() {
  Object& marker = Object::Create("BoxView");
  // Hidden from the start; the loop gets the marker through BoxView.
  marker.SetActive(false);
  Markers::AddBeacon(marker, Markers::kDelivery, 5.6f);
  Markers::AddPin(marker, Markers::kDelivery, kUp * 4.4f, 3.4f);
  Markers::AddMapRing(marker, Markers::kDelivery);
  Markers::AddMapPin(marker, Markers::kDelivery);
  return marker;
}

void BuildParkingSpot(Object& spot) {
  spot.Add<VagaFrete>().camadaDoChao = MaskOf(Layers::kDefault, Layers::kRoad);
  // The length is chosen when the spot is built: 17 with a trailer hitched, 13 for the truck
  // alone.
  Markers::AddBay(spot, Markers::kParking, {5, FindTruck::Engatado() ? 17 : 13});
  Markers::AddPin(spot, Markers::kParking, kUp * 4.6f, 3);
  Markers::AddMapPin(spot, Markers::kParking);
}

void BuildTollNotice(Hud& hud) {
  Object& slot = HudLayout::kNotices.In(*hud.always, "Toll");
  auto& toll = slot.Add<PedagioUI>();
  toll.pedagioSE = TollFee();
  Object& notice = Row(slot, 18, "aviso");
  notice.Get<ui::Stack>()->padding = {30, 34, 16, 16};
  Pin(notice, {0.5f, 0.5f}, {});
  HudGlass(notice).pointerTarget = false;
  Icon(notice, Markers::kToll.icon, 48, Style::kAccent);
  Paragraph(notice, Say("road.toll"), 32);
  // The sign is turned for display: a stored decrease of -15 would read as 15.
  Paragraph(notice, Text::Currency(-toll.pedagioSE->decrease), 32, Color::Hex(0xFF8A7A)).bold = true;
  notice.SetActive(false);
  // Only the inner row is hidden. The slot with the PedagioUI stays active, so the component can
  // show the notice again.
  toll.aviso = notice;
}

}  // namespace

void BuildSavedJobScreen(Object& panels) {
  // The component sits on the canvas, not on the dialog it is given, so hiding the dialog doesn't
  // switch it off.
  auto& screen = panels.Add<FreteSalvoUI>();
  auto [root, body] = Dialog(panels, "SavedJob", {}, 1000);
  screen.painel = root;
  screen.textoTitulo = Title(body, {});
  screen.textoInfo = Paragraph(body, {}, 28);
  Object& buttons = Row(body);
  screen.btnDescartar = Stretchy(TextButton(buttons, "btnDescartar", {}, Tone::Danger, "delete"));
  screen.btnFechar = Stretchy(TextButton(buttons, "btnFechar", {}, Tone::Plain, "clock"));
  screen.btnCarregar = Stretchy(TextButton(buttons, "btnCarregar", {}, Tone::Primary, "play"));
}

void BuildFreight(Hud& hud, ZoneManager& zones) {
  auto& loop = Object::Create("Freight").Add<FreteLoop>();
  loop.desenhar = BuildMinimap(hud);
  loop.BoxView = BuildDeliveryMarker();
  loop.vagaTemplate = {"VagaFrete", BuildParkingSpot};
  // The zone's number isn't needed here; the loop is just told that a zone has loaded.
  zones.onLoadZone.Bind(loop, [&loop](int) { loop.OnZoneLoad(); });
  ZoneCrossing::CallSceneLoad = [](int zone, std::function<void()> afterLoad) {
    ZoneManager::LoadZone(zone, std::move(afterLoad));
  };

  // All the panels share this one canvas, so the order of the next three calls is also their order
  // among its children.
  Object& panels = Screen("FreightPanels", Style::kPanelOrder);
  BuildFuelScreens(panels, hud, zones);
  BuildJobScreens(panels, hud);
  BuildSavedJobScreen(panels);
  BuildTollNotice(hud);
}

}  // namespace korvo
