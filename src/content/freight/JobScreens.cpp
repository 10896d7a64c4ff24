// The job list, the status line, the parking and the pay.
#include "content/freight/FreightScreens.h"
#include "content/freight/Markers.h"
#include "content/screens/Hud.h"
#include "content/screens/Widgets.h"
#include "freight/jobs/FreteLoop.h"
#include "freight/jobs/ItemFreteUI.h"
#include "freight/jobs/RAFrete.h"
#include "freight/saving/BotaoSalvarFrete.h"
#include "platform/core/Text.h"
#include "shell/language/TraducaoNomes.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

namespace {

// Used both for the rows and for the height of the list, so a change here keeps the two in step.
constexpr float kRowHeight = 116, kRowGap = 10;

/// A centred panel in the frame, switched off.
Object& Card(Object& frame, std::string name, float width) {
  Object& card = Panel(frame, std::move(name), 40, Style::kPanel.WithAlpha(1));
  card.Get<ui::Stack>()->spacing = 22;
  Pin(card, {0.5f, 0.5f}, {}, width);
  // A card appears only when both it and the frame around it are switched on.
  card.SetActive(false);
  return card;
}

Object& Heading(Object& card, std::string_view icon, Color color, const Words& title) {
  Object& row = Row(card, 20);
  Icon(row, icon, 60, color);
  Stretchy(Title(row, title));
  return row;
}

ui::Label& Amount(Object& card, std::string name, float size) {
  ui::Label& label = Readout(card, std::move(name), size, Style::kGood);
  label.bold = true;
  label.align = ui::Align::Center;
  return label;
}

// The notices and receipts all close through this one handler, so FecharPainelRecebido must suit
// each of them.
void AddClosingButton(Object& card, FreteUI& screen, std::string name) {
  TextButton(card, std::move(name), Say("freight.ok"), Tone::Primary)
      .onClick.Bind(screen, &FreteUI::FecharPainelRecebido);
}

// Lays out one row with no job in it: icon, cargo and route, town and distance, pay, and the
// button to accept. ItemFreteUI gets a reference to each part and fills them in, so a row can be
// used again for another page.
ItemFreteUI& AddJobRow(Object& list, int number) {
  Object& row = Row(list, 22, "job" + std::to_string(number));
  row.Get<ui::Stack>()->padding = {14, 20, 0, 0};
  Round(row, Style::kCard);
  Size(row, -1, kRowHeight);
  auto& item = row.Add<ItemFreteUI>();
  item.Icone = Illustration(row, "Icone", nullptr, Vec2(100));
  Object& what = Column(row, 2);
  Stretchy(what);
  item.carga = Readout(what, "carga", 32);
  item.rota = Readout(what, "rota", 25);
  Object& where = Column(row, 2);
  Size(where, 230);
  item.cidade = Readout(where, "cidade", 27);
  item.distancia = Readout(where, "distancia", 25);
  item.premio = Size(Readout(row, "premio", 36), 180);
  item.premio->align = ui::Align::Right;
  ui::Button& accept = Size(TextButton(row, "accept" + std::to_string(number), {}, Tone::Primary), 190);
  accept.onClick.Bind(item, &ItemFreteUI::AceitarFrete);
  // TextButton returns the button alone, so its label is fetched from the children. It starts
  // without words because the item sets them.
  item.textoAceitar = accept.Owner().GetInChildren<ui::Label>(Search::All);
  return item;
}

Object& BuildJobList(Object& frame, FreteUI& screen) {
  Object& card = Card(frame, "JobList", 1480);
  Object& heading = Heading(card, Markers::kBoard.icon, Style::kAccent, Say("freight.jobs"));
  ui::Label& company = Readout(heading, "company", 30, Style::kMuted);
  // The company's name is read afresh each time the card is switched on, and is blank when no
  // company is listed. The lambda captures by reference, which works because `screen` and
  // `company` are references to components; a plain local captured here would dangle once this
  // function returns.
  card.Add<ActEnable>()._OnEnable.Bind(screen, [&] {
    const JJFrete* listed = screen.Empresa();
    company.text = listed ? TraducaoNomes::Tr(listed->nome) + " - " + listed->cidade : "";
  });
  IconButton(heading, "closeJobs", "close").onClick.Bind(screen, FreteUI::CloseAll);

  Object& list = Column(card, kRowGap, "Jobs");
  // There is one gap fewer than there are rows: 4 rows would need 4 * 126 - 10 = 494. The fixed
  // height keeps the footer in place when a page isn't full.
  Size(list, -1, screen.fretesPorPagina * (kRowHeight + kRowGap) - kRowGap);
  for (int row = 0; row < screen.fretesPorPagina; ++row) screen.itemfrete.emplace_back(AddJobRow(list, row));
  // This text lives in the same column as the rows and stretches both ways, so it fills the list
  // when no row is shown.
  ui::Label& none = Stretchy(Paragraph(list, Say("freight.none"), 34, Style::kMuted), 1, 1);
  none.align = ui::Align::Center;
  screen.SemFrete = none.Owner();

  Object& footer = Row(card);
  Size(footer, -1, Style::kControlHeight);
  Stretchy(Note(footer, Say("freight.hint")));
  screen.previous = IconButton(footer, "previous", "chevron-left");
  screen.pageCount = Size(Readout(footer, "pageCount", 34), 56);
  screen.pageCount->align = ui::Align::Center;
  screen.next = IconButton(footer, "next", "chevron-right");
  screen.previous->onClick.Bind(screen, &FreteUI::PreviousPage);
  screen.next->onClick.Bind(screen, &FreteUI::NextPage);
  return card;
}

// The topic is the object's name and also the stem of the text keys: "broken" gives
// "freight.broken", "freight.broken.text" and a button called "brokenOk". A new notice therefore
// needs both texts under its topic.
Object& BuildNotice(Object& frame, FreteUI& screen, const std::string& topic, std::string_view icon) {
  Object& card = Card(frame, topic, 820);
  Heading(card, icon, Style::kDanger, Say("freight." + topic));
  Paragraph(card, Say("freight." + topic + ".text"));
  AddClosingButton(card, screen, topic + "Ok");
  return card;
}

Object& BuildPayPanel(Object& frame, FreteUI& screen) {
  Object& card = Card(frame, "Pay", 820);
  Heading(card, Markers::kDelivery.icon, Style::kGood, Say("freight.delivered"));
  screen.outFreteValue = Amount(card, "outFreteValue", 76);
  screen.valueMessage = "R$ [0]";
  TextButton(card, "receive", Say("freight.receive"), Tone::Primary, "cash")
      .onClick.Bind(screen, FreteUI::Receber);
  // The ad component goes on the screen's own object, so it isn't switched off when the pay card
  // closes.
  auto& ad = screen.Owner().Add<RAFrete>();
  ad.button = TextButton(card, "receiveDouble", {}, Tone::Plain, "play-circle");
  ad.button->onClick.Bind(ad, &RAFrete::ShowRewardedAd);
  // The screen writes this caption itself, which is why the button was made without words.
  screen.outFreteOnPaid = ad.button->Owner().GetInChildren<ui::Label>(Search::All);
  // The two messages are plain strings in one language. They are fetched again whenever the screen
  // asks for them, so a change of language during a job is picked up.
  screen.onPayTexts.Bind(screen, [&screen] {
    screen.paidMessage = Say("freight.double").Now();
    screen.receivedMessage = Say("freight.received").Now();
  });
  return card;
}

// Two cards for the time after payment, one for the plain pay and one for the pay doubled by an
// ad. They are kept in fields of their own and not in the screen's Menu, so they have to be
// switched separately from the panels there.
void BuildReceipts(Object& frame, FreteUI& screen) {
  screen.onPaid = Card(frame, "onPaid", 820);
  Heading(*screen.onPaid, "check-circle", Style::kGood, Say("freight.paid"));
  screen.outFretePaid = Amount(*screen.onPaid, "outFretePaid", 40);
  AddClosingButton(*screen.onPaid, screen, "paidOk");

  screen.onAdPaid = Card(frame, "onAdPaid", 820);
  Heading(*screen.onAdPaid, "check-circle", Style::kGood, Say("freight.paid"));
  // The text here is fixed and no reference is kept, as this card names no sum.
  Caption(Amount(*screen.onAdPaid, "doubled", 40), Say("freight.doubled"));
  AddClosingButton(*screen.onAdPaid, screen, "adPaidOk");
}

Object& BuildParkingChoice(Object& frame, FreteUI& screen) {
  Object& card = Card(frame, "ParkingChoice", 860);
  Heading(card, Markers::kParking.icon, Markers::kParking.color, Say("freight.arrived"));
  Words offer = Say("freight.arrived.text");
  // The bonus is put into all three translations, so the offer stays right when the language
  // changes. It is read once, while the card is built, and a later change of the bonus wouldn't
  // show. FindFirst is used without a check, so a FreteLoop must already exist.
  for (std::string* text : {&offer.pt, &offer.en, &offer.es})
    *text =
        Text::Replace(*text, "[0]", Text::Grouped(Object::FindFirst<FreteLoop>()->bonusFixoEstacionamento));
  Paragraph(card, offer);
  Object& buttons = Row(card);
  Stretchy(TextButton(buttons, "skipParking", Say("freight.skip")))
      .onClick.Bind(screen, &FreteUI::PularEstacionamento);
  Stretchy(TextButton(buttons, "park", Say("freight.park"), Tone::Primary))
      .onClick.Bind(screen, &FreteUI::EscolherEstacionar);
  return card;
}

/// A slim button for the driving screen.
ui::Button& SmallButton(Object& parent, std::string name, const Words& words, Tone tone, Vec2 size) {
  ui::Button& button = Size(TextButton(parent, std::move(name), words, tone), size.x, size.y);
  button.Get<ui::Stack>()->padding = {8, 8, 0, 0};
  ui::Label& caption = *button.Owner().GetInChildren<ui::Label>(Search::All);
  // The usual caption is too large for a button this low, so it gets a smaller size and a lower
  // limit to shrink to.
  caption.fontSize = 21;
  caption.minFontSize = 16;
  return button;
}

void BuildParkingProgress(Hud& hud, FreteUI& screen) {
  Object& row = Row(HudLayout::kNotices.In(*hud.always, "Parking"), 18, "painelProgressoEstacionamento");
  RectOf(row).Stretch(80, 0, 80, 0);
  row.Get<ui::Stack>()->padding = {22, 16, 0, 0};
  HudGlass(row);
  // The screen gets the whole row, so that it can show and hide the progress, the hint and the
  // skip button together.
  screen.painelProgressoEstacionamento = row;
  Icon(row, Markers::kParking.icon, 48, Markers::kParking.color);
  Object& middle = Column(row, 6);
  Stretchy(middle);
  Caption(Readout(middle, "Hint", 22), Say("freight.hold"));
  screen.sliderEstacionamento = ProgressBar(middle, "sliderEstacionamento", Markers::kParking.color);
  screen.textoProgressoEstacionamento = Size(Readout(row, "textoProgressoEstacionamento", 32), 96);
  screen.textoProgressoEstacionamento->bold = true;
  ui::Button& skip =
      SmallButton(row, "botaoPularEstacionamento", Say("freight.skip"), Tone::Plain, {170, 56});
  // The same handler as the skip button on the choice card, so the player can also give up after
  // having chosen to park.
  skip.onClick.Bind(screen, &FreteUI::PularEstacionamento);
  screen.botaoPularEstacionamento = skip.Owner();
}

void BuildStatusLine(Hud& hud, FreteUI& screen) {
  const Vec2 buttonSize{168, 37};
  Object& slot = HudLayout::kFreightStatus.In(*hud.always, "Job");
  Object& row = Row(slot, 10, "Status");
  RectOf(row).Stretch();
  row.Get<ui::Stack>()->padding = {18, 7, 0, 0};
  HudGlass(row).pointerTarget = false;
  row.SetActive(false);
  // The signal's value goes straight to the row's SetActive, so the screen can switch the line
  // without knowing the row.
  screen.enableStatus.Bind(row, &Object::SetActive);
  screen.outFreteStatus =
      Stretchy(Size(Readout(row, "outFreteStatus", 22), -1, HudLayout::kFreightStatus.size.y - 6));

  Object& buttons = Column(row, 5);
  Size(buttons, buttonSize.x);
  // The saving component sits on the slot, which stays active while the row inside it is hidden.
  // The two buttons take 37 + 5 + 37 = 79 in height, which the slot must have room for.
  slot.Add<BotaoSalvarFrete>().botao = SmallButton(buttons, "saveJob", {}, Tone::Plain, buttonSize);
  ui::Button& cancel =
      SmallButton(buttons, "BtnCancelarFrete", Say("freight.cancel"), Tone::Danger, buttonSize);
  cancel.onClick.Bind(screen, &FreteUI::CancelarContrato);
  screen.BtnCancelarFrete = cancel.Owner();
}

}  // namespace

// Puts the FreteUI on the canvas and builds everything it controls. The cards go into a dimmed
// frame, while the status line and the parking progress go onto the driving screen.
void BuildJobScreens(Object& panels, Hud& hud) {
  auto& screen = panels.Add<FreteUI>();
  Object& frame = Backdrop(panels, "Freight", Style::kDim.WithAlpha(0.4f));
  frame.Get<ui::Image>()->pointerTarget = false;  // the truck may still be rolling, and need its pedals
  frame.SetActive(false);
  // FreteUI receives these panels by position alone, from the frame at 0 to the parking choice at
  // 5, so keep the order. Braces are evaluated from left to right, so the cards are also created
  // in this order.
  screen.Menu = {frame,
                 BuildJobList(frame, screen),
                 BuildNotice(frame, screen, "cancelled", "close-circle"),
                 BuildNotice(frame, screen, "broken", "link-variant-off"),
                 BuildPayPanel(frame, screen),
                 BuildParkingChoice(frame, screen)};
  BuildReceipts(frame, screen);
  BuildStatusLine(hud, screen);
  BuildParkingProgress(hud, screen);
}

}  // namespace korvo
