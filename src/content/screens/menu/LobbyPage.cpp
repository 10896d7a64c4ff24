// The lobby: the settings of a new room on the left, and the open rooms with the join by code on the right.
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "content/art/Illustrations.h"
#include "content/online/Online.h"
#include "content/scenes/MenuScene.h"
#include "online/lobby/MultiplayerMenu.h"
#include "online/lobby/OnlineWidgets.h"
#include "platform/storage/Config.h"

namespace korvo {

using namespace Widgets;

namespace {

constexpr int kRows = 6;  ///< rooms shown at once
constexpr float kRowHeight = 84;
// Shared by the headings and the rows, so that a changed width moves both and the columns stay in
// line.
constexpr float kCodeWidth = 200, kModeWidth = 250, kUsersWidth = 170, kHourWidth = 200;

/// A caption over a value between two arrows.
SetaOption& Selector(Object& panel, std::string name, const Words& caption, std::vector<std::string> options,
                     int current) {
  Note(panel, caption);
  Object& row = Row(panel, 12, std::move(name));
  row.Get<ui::Stack>()->align = ui::Align::Center;
  Round(row, Style::kWell, 16);
  auto& selector = row.Add<SetaOption>();
  selector.options = std::move(options);
  // An index into options, counted from 0, so it must be below their number.
  selector.current = current;
  IconButton(row, "Back", "chevron-left", 64, Style::kButton).onClick.Bind(selector, &SetaOption::Back);
  selector.gui = Stretchy(Readout(row, "gui", 30));
  selector.gui->align = ui::Align::Center;
  selector.gui->bold = true;
  IconButton(row, "Next", "chevron-right", 64, Style::kButton).onClick.Bind(selector, &SetaOption::Next);
  return selector;
}

/// Puts a word in the list while it has no room to show: that the list has not been asked for yet, that it
/// is still coming, or that none is open. The list comes only with the refresh button, so an empty list
/// before then says nothing about the rooms.
class EmptyRooms : public Component {
 public:
  Ref<MultiplayerMenu> lobby;
  Ref<Object> unasked, waiting, none, failed;

 protected:
  void OnFrame() override {
    // A missing row and a hidden one both count as not shown. Rows are made hidden, so the list
    // counts as empty from the first frame.
    bool empty = std::ranges::none_of(lobby->salas,
                                      [](const Ref<Sala>& row) { return row && row->Owner().ActiveSelf(); });
    // Stays true once a refresh has been seen, which separates a list that came back empty from
    // one that was not asked for.
    asked = asked || lobby->refreshingrooms;
    // While the list is empty exactly one of the four words shows, and with a room in it none
    // does. A refresh in progress wins over the last result: with refreshingrooms and listFailed
    // both true, only waiting is on. The refresh also sets asked in this same frame, so unasked
    // goes off as waiting comes on.
    unasked->SetActive(empty && !asked);
    waiting->SetActive(empty && lobby->refreshingrooms);
    none->SetActive(empty && asked && !lobby->refreshingrooms && !lobby->listFailed);
    failed->SetActive(empty && asked && !lobby->refreshingrooms && lobby->listFailed);
  }

 private:
  bool asked = false;
};

std::vector<std::string> Hours() {
  std::vector<std::string> hours;
  hours.reserve(24);
  // Pads to two digits, so hour 8 reads "08:00". The index in the list is the hour itself, which
  // is why the selector for the hour can start at 8 to show 08:00.
  for (int hour = 0; hour < 24; ++hour) hours.push_back(fmt::format("{:02}:00", hour));
  return hours;
}

void AddCreate(MultiplayerMenu& lobby, Object& page) {
  Object& panel = Panel(page, "Criar", 32);
  panel.Get<ui::Stack>()->spacing = 10;
  Pin(panel, {0, 1}, {Style::kMargin, -kMenuHeaderHeight}, 620);
  Title(panel, Say("lobby.create"));
  // The options are plain strings and not Words, so they read the same in every language; only the
  // captions are translated.
  lobby.criar_Categoria = Selector(panel, "criar_Categoria", Say("lobby.mode"),
                                   {"Comboio", "Simulação", "Diversão", "Gravação", "Live", "Carreira"}, 0);
  // Starts at index 1, so a new room is public unless the player changes it.
  lobby.criar_Publica = Selector(panel, "criar_Publica", Say("lobby.access"), {"Privada", "Pública"}, 1);
  lobby.criar_Horario = Selector(panel, "criar_Horario", Say("lobby.hour"), Hours(), 8);
  lobby.criar_Maximo = Selector(panel, "criar_Maximo", Say("lobby.size"),
                                {"4 Jogadores", "6 Jogadores", "8 Jogadores", "12 Jogadores"}, 0);
  lobby.criar_SempreFixo = Switch(panel, "criar_SempreFixo", Say("lobby.fixed"));
  // An empty column used as a spacer: with the stack's spacing of 10 on both sides, its height of
  // 8 sets the button 28 below the switch.
  Size(Column(panel, 0, "Gap"), -1, 8);
  lobby.criar_Criar = TextButton(panel, "criar_Criar", Say("lobby.createButton"), Tone::Primary, "plus");
}

// Builds one row that is filled again for different rooms. Sala sends out each value as an event,
// and the widgets bound here show it, so Sala itself knows no label. The columns must be made in
// the order of the headings in AddRooms.
Sala& AddRow(Object& list, int index, const std::vector<SpritePtr>& dayParts) {
  Object& row = Row(list, 14, fmt::format("Sala{}", index));
  row.Get<ui::Stack>()->padding = {18, 10, 10, 10};
  Size(row, -1, kRowHeight);
  Round(row, Style::kCard, 16);
  auto& sala = row.Add<Sala>();

  // Adds one text column and binds it to an event of the Sala. It returns the label so that the
  // caller can style it further, as the code column does to become bold.
  auto column = [&](std::string name, float width, Color colour, Event<const std::string&>& out) {
    ui::Label& label = Size(Readout(row, std::move(name), 28, colour), width);
    label.richText = false;  // the directory's texts are shown as they are
    out.Bind(label, [&label](const std::string& text) { label.text = text; });
    return &label;
  };
  column("outCode", kCodeWidth, Style::kAccent, sala.outCode)->bold = true;
  column("outModo", kModeWidth, Style::kText, sala.outModo);
  column("outUsers", kUsersWidth, Style::kMuted, sala.outUsers);
  ui::Image& icon = Illustration(row, "outClima", dayParts[0], Vec2(56));
  // The picture takes two steps: outClima goes to ClimaSpr, which picks from the sprites, and its
  // onChange puts the chosen one in the icon. Until then the icon shows dayParts[0].
  auto& clima = row.Add<ClimaSpr>();
  clima.sprites = dayParts;
  sala.outClima.Bind(clima, &ClimaSpr::SetClima);
  clima.onChange.Bind(icon, [&icon](SpritePtr sprite) { icon.sprite = std::move(sprite); });
  // The icon before it takes 56 and the row's gap 14, so the text gives up 70 and the two together
  // fill the width of the hour heading.
  column("outHorario", kHourWidth - 70, Style::kText, sala.outHorario);
  Spacer(row);
  TextButton(row, "Entrar", Say("lobby.join"), Tone::Primary, "login").onClick.Bind(sala, &Sala::Entrar);
  row.SetActive(false);  // rows show once a list has come
  return sala;
}

void AddRooms(MultiplayerMenu& lobby, Object& page) {
  Object& panel = Panel(page, "Salas", 32);
  panel.Get<ui::Stack>()->spacing = 14;
  Pin(panel, {1, 1}, {-Style::kMargin, -kMenuHeaderHeight}, 1180);

  Object& top = Row(panel, 14, "Top");
  Stretchy(Title(top, Say("lobby.rooms")));
  lobby.join_field = Size(Field(top, "join_field", Say("lobby.code")), 300);
  lobby.join_btn = TextButton(top, "join_btn", Say("lobby.join"), Tone::Plain, "login");
  lobby.refreshsalas = IconButton(top, "refreshsalas", "refresh", Style::kControlHeight, Style::kButton);

  Object& heads = Row(panel, 14, "Columns");
  // The same 18 on the left, and the same gap of 14 between columns, as in the rows, so that each
  // heading stands over its column.
  heads.Get<ui::Stack>()->padding = {18, 0, 10, 0};
  for (auto [key, width] : {std::pair("lobby.column.code", kCodeWidth),
                            {"lobby.column.mode", kModeWidth},
                            {"lobby.column.users", kUsersWidth},
                            {"lobby.column.hour", kHourWidth}})
    Size(Note(heads, Say(key)), width);

  Object& list = Column(panel, 10, "salas");
  // Keeps the height of a full list, 6 * 84 + 5 * 10 = 554, so that the panel does not change size
  // as rows show and hide.
  Size(list, -1, kRows * kRowHeight + (kRows - 1) * 10);
  std::vector<SpritePtr> dayParts = {Illustrations::DayPart(0), Illustrations::DayPart(1),
                                     Illustrations::DayPart(2)};
  auto& empty = list.Add<EmptyRooms>();
  empty.lobby = lobby;
  // Each pair joins a field of EmptyRooms, by its address, with the key of its word, so the loop
  // can store the label's object straight into the field.
  for (auto [field, key] : {std::pair(&empty.unasked, "lobby.unasked"),
                            {&empty.waiting, "loading"},
                            {&empty.none, "lobby.empty"},
                            {&empty.failed, "lobby.failed"}}) {
    ui::Label& word = Paragraph(list, Say(key), Style::kTextSize, Style::kMuted);
    word.align = ui::Align::Center;
    *field = word.Owner();
  }
  // EmptyRooms looks at these same rows through lobby.salas, so a row left out of that list would
  // not count as a room shown.
  for (int i = 0; i < kRows; ++i) lobby.salas.emplace_back(AddRow(list, i, dayParts));
  Note(panel, Say("lobby.note"));
}

}  // namespace

void BuildLobbyPage(MenuScene& scene) {
  // Made by AddStart on the home page, which therefore has to run first.
  Object& page = *scene.lobby;
  // On the canvas, which stays active, so that a join under way outlives a visit to another page.
  auto& lobby = scene.screen.Add<MultiplayerMenu>();
  lobby.apiaddress = Config::Text("apiaddress");
  AddCreate(lobby, page);
  AddRooms(lobby, page);
}

}  // namespace korvo
