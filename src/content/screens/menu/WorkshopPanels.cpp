/*
 * Builds the workshop's panels for paint, for pictures on accessories and for sounds, inside
 * columns that the caller supplies. The first two share templates for entering a picture's code
 * and for asking whether to keep it, which fit a screen class with Procurar, RemoverSkin, Cancelar
 * and Confirmar. Clicks go to that screen component, while enable and disable events make one step
 * give way to the next. A search reports its end through an event that carries whether the picture
 * arrived. Closing the paint or the picture panel calls Cancelar.
 */
#include "content/screens/menu/WorkshopPanels.h"

#include "garage/skins/AccessorySkinUI.h"
#include "garage/skins/SkinUI.h"
#include "garage/sounds/CustomSoundsUI.h"
#include "shell/language/LanguageApplier.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

namespace {

constexpr float kRowHeight = 64;

Object& Hidden(Object& object) {
  object.SetActive(false);
  return object;
}

ui::Button& ShortButton(Object& parent, std::string name, const Words& words, Tone tone = Tone::Plain,
                        std::string_view icon = {}) {
  return Size(TextButton(parent, std::move(name), words, tone, icon), -1, kRowHeight);
}

struct CodeEntry {
  ui::TextField& code;
  Object& waiting;
};

/// A heading, the field and its buttons. `answered` tells how a search ended.
template <class Screen>
CodeEntry AddCodeEntry(Object& column, Screen& screen, Event<bool>& answered) {
  Note(column, Say("workshop.picture"));
  ui::TextField& code = Size(Field(column, "code", Say("workshop.picture.code")), -1, kRowHeight);
  Object& buttons = Row(column, 10);
  ui::Button& search =
      Stretchy(ShortButton(buttons, "searchSkin", Say("workshop.picture.search"), Tone::Primary));
  ui::Button& remove = Stretchy(ShortButton(buttons, "removeSkin", Say("workshop.picture.remove")));
  Object& waiting = Hidden(Note(column, Say("loading")).Owner());
  Object& failed =
      Hidden(Paragraph(column, Say("workshop.picture.failed"), Style::kNoteSize, Style::kAccent).Owner());

  // Sets both notices together, so none is left over from an earlier search. The handlers copy
  // this lambda; it refers to the objects themselves, which outlast this call.
  auto status = [&waiting, &failed](bool isWaiting, bool hasFailed) {
    waiting.SetActive(isWaiting);
    failed.SetActive(hasFailed);
  };
  search.onClick.Bind(screen, &Screen::Procurar);
  search.onClick.Bind(column, [status] { status(true, false); });
  // Goes through the button's event, so that submitting the field also shows the waiting notice.
  code.onSubmit.Bind(search, [&search](const std::string&) { search.onClick.Raise(); });
  remove.onClick.Bind(screen, &Screen::RemoverSkin);
  remove.onClick.Bind(column, [status] { status(false, false); });
  // A failed search closes and reopens the entry, so the notice is shown only after that.
  answered.Bind(column,
                [status, &screen](bool arrived) { screen.After(0, [=] { status(false, !arrived); }); });
  column.Add<ActEnable>()._OnEnable.Bind(code, [&code, status] {
    code.SetSilently("");
    status(false, false);
  });
  return {code, waiting};
}

/// Asks whether to keep a picture; the answer is the buttons for yes and no.
template <class Screen>
std::pair<ui::Button&, ui::Button&> AddConfirmation(Object& column, Screen& screen) {
  Note(column, Say("workshop.picture.keep"));
  Object& answers = Row(column, 10);
  ui::Button& no = Stretchy(ShortButton(answers, "cancelSkin", Say("cancel")));
  ui::Button& yes = Stretchy(ShortButton(answers, "confirmSkin", Say("confirm"), Tone::Primary));
  no.onClick.Bind(screen, &Screen::Cancelar);
  yes.onClick.Bind(screen, &Screen::Confirmar);
  Hides(no.onClick, column);
  Hides(yes.onClick, column);
  // Yes comes first in the pair although no is created first. Both have one type, so the compiler
  // will not notice if a caller swaps them.
  return {yes, no};
}

void AddAxleArrows(Object& row, SkinUI& paint) {
  IconButton(row, "previousAxle", "chevron-left", kRowHeight).onClick.Bind(paint, [&paint] {
    paint.ProximoEixo(false);
  });
  paint.references.eixo = Stretchy(Readout(row, "eixo"));
  paint.references.eixo->align = ui::Align::Center;
  IconButton(row, "nextAxle", "chevron-right", kRowHeight).onClick.Bind(paint, [&paint] {
    paint.ProximoEixo(true);
  });
}

void AddPicker(Object& column, SkinUI& paint) {
  paint.references.colorPicker = column;
  Object& picker = ui::AddRect(Column(column), "picker").Owner();
  Size(picker, -1, 170);
  paint.picker = picker.Add<ui::ColorPicker>();
  paint.references.subColorPicker = picker;
  Object& finish = Row(column);
  // Has to be made before the slider, because the caption is taken below as the row's first child.
  Note(finish, Say("workshop.metallic"));
  paint.cromado = SliderBar(finish, "cromado");
  // SkinUI is given only the slider, so the caption follows the slider's switching; otherwise the
  // word would remain beside an empty place.
  auto& slider = paint.cromado->Owner().Add<ActEnable>();
  Object& caption = Hidden(finish.Child(0));
  Shows(slider._OnEnable, caption);
  Hides(slider._OnDisable, caption);
}

void BuildOption(Object& root) {
  Size(root, -1, 56);
  Round(root, Style::kCard);
  RectOf(Readout(root, "Name", 26)).Stretch(20, 4, 20, 4);
  Clickable(root);
}

void BuildSoundRow(Object& root) {
  auto& row = root.Add<ui::Stack>(ui::Stack::Direction::Row, 8.f);
  row.align = ui::Align::Left;
  row.padding = {20, 8, 8, 8};
  Size(root, -1, 76);
  Round(root, Style::kCard);
  Stretchy(Readout(root, "Name", 27));
  IconButton(root, "Carregar", "folder", 60);
  IconButton(root, "Remove", "delete", 60);
  IconButton(root, "Teste", "play", 60);
}

}  // namespace

void BuildPaintPanel(Object& panel, Object& totalBar) {
  auto& paint = panel.Add<SkinUI>();
  SkinUI::References& parts = paint.references;
  parts.totalBarra = totalBar;
  parts.content = Column(panel, 10, "content");
  // The name picks the text too, as with "rodas" and workshop.rodas. The click handler copies the
  // number, for the parameter is gone by the time of the click.
  auto mode = [&](const std::string& name, int number) -> Object& {
    ui::Button& button = TextButton(*parts.content, name, Say("workshop." + name));
    button.onClick.Bind(paint, [&paint, number] { paint.SetModoOperante(number); });
    return button.Owner();
  };
  parts.cabine = mode("cabine", SkinUI::kCab);
  parts.carroceria = mode("carroceria", SkinUI::kBody);
  parts.rodas = mode("rodas", SkinUI::kWheels);

  parts.panel2 = Row(panel, 10, "panel2");
  AddAxleArrows(*parts.panel2, paint);
  AddPicker(Hidden(Column(panel, 4, "colorPicker")), paint);
  parts.panel0 = Column(panel, 8, "panel0");
  CodeEntry entry = AddCodeEntry(*parts.panel0, paint, SkinCustom::SucessPreview);
  parts.code = entry.code;
  parts.aguarde = entry.waiting;
  parts.panel1 = Column(panel, 8, "panel1");
  auto [yes, no] = AddConfirmation(*parts.panel1, paint);
  // Entry and question take turns: panel1 hides panel0 when it opens, AddConfirmation closes
  // panel1 on either answer, and this brings panel0 back.
  for (ui::Button* answer : {&yes, &no}) Shows(answer->onClick, *parts.panel0);
  Hides(parts.panel1->Add<ActEnable>()._OnEnable, *parts.panel0);

  ui::Button& done =
      ShortButton(*parts.colorPicker->Parent(), "paintDone", Say("workshop.done"), Tone::Plain, "check");
  Hidden(done.Owner());
  // Bound ahead of Cancelar, so that the colour is saved before the editing is called off.
  done.onClick.Bind(paint, &SkinUI::SalvarCor);
  done.onClick.Bind(paint, &SkinUI::Cancelar);
  Shows(done.onClick, *parts.content);
  // Switching content drives the rest: its return hides the axle row, the picker and the done
  // button, and its going brings the done button up. Which editor then opens is not decided here.
  auto& choosing = parts.content->Add<ActEnable>();
  for (Object* editor : {parts.panel2.Get(), parts.colorPicker.Get(), &done.Owner()})
    Hides(choosing._OnEnable, *editor);
  Shows(choosing._OnDisable, done.Owner());
  panel.Add<ActEnable>()._OnDisable.Bind(paint, &SkinUI::Cancelar);
}

void BuildAccessoryPicturesPanel(MenuScene& scene, Object& panel) {
  auto& pictures = panel.Add<AccessorySkinUI>();
  pictures.languageApplier = scene.language;
  pictures.ftoption = {"option", BuildOption};
  Object& entry = Hidden(Column(panel, 8, "cpreview"));
  AddCodeEntry(entry, pictures, AccessorySkin::SucessPreview);
  Object& confirmation = Hidden(Column(panel, 8, "cconfirm"));
  AddConfirmation(confirmation, pictures);
  // Has to remain the third child, after the entry and the confirmation, since the whole list is
  // fetched below as Child(2). What options gets is the inside that holds the rows.
  pictures.options = List(panel, "options", false, 8);
  Paragraph(panel, Say("workshop.pictures.none"));

  // One accessory at a time: the list gives way to its entry, and that to the question.
  Object& list = panel.Child(2);
  ui::Button& done = ShortButton(entry, "pictureDone", Say("workshop.done"), Tone::Plain, "check");
  done.onClick.Bind(pictures, &AccessorySkinUI::Cancelar);
  Hides(done.onClick, entry);
  Shows(done.onClick, list);
  // This ActEnable is the one AddCodeEntry put on the entry, so that call must come first.
  entry.Get<ActEnable>()->_OnEnable.Bind(list, [&list] { list.SetActive(false); });
  auto& asking = confirmation.Add<ActEnable>();
  Hides(asking._OnEnable, entry);
  // The paths rely on the names AddConfirmation gives its buttons and on Row's default name.
  for (const char* answer : {"Row/cancelSkin", "Row/confirmSkin"})
    Shows(confirmation.Find(answer)->Get<ui::Button>()->onClick, list);
  // Each opening starts at the list. Closing calls Cancelar and hides both the entry and the
  // question, so neither is still up next time.
  auto& shown = panel.Add<ActEnable>();
  Shows(shown._OnEnable, list);
  shown._OnDisable.Bind(pictures, &AccessorySkinUI::Cancelar);
  Hides(shown._OnDisable, entry);
  Hides(shown._OnDisable, confirmation);
}

void BuildSoundsPanel(MenuScene& scene, Object& panel) {
  auto& sounds = panel.Add<CustomSoundsUI>();
  sounds.buttonPrefab = {"sound", BuildSoundRow};
  sounds.container = List(panel, "container", false, 6);
  // The notice hangs on the screen rather than on the panel; its text starts empty and is left to
  // CustomSoundsUI.
  DialogParts notice = Dialog(scene.screen, "painelAviso", Say("workshop.sounds"));
  sounds.painelAviso = notice.root;
  sounds.textoAviso = Paragraph(notice.body, {});
  ui::Button& close = TextButton(notice.body, "closeAviso", "OK", Tone::Primary);
  close.onClick.Bind(sounds, &CustomSoundsUI::HideAviso);
  Shortcut(close, "Escape");
}

}  // namespace korvo
