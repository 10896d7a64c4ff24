// The player's card in the corner, and the page behind it: nickname, avatar and backup.
#include "content/scenes/MenuScene.h"
#include "content/screens/Branding.h"
#include "platform/ui/TextBinding.h"
#include "shell/menu/AboutLabels.h"
#include "shell/profile/Avatars.h"
#include "shell/profile/CloudSave.h"
#include "shell/profile/GData.h"
#include "shell/profile/MoneyLabels.h"
#include "shell/profile/SetNome.h"
#include "shell/settings/Options.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

namespace {

// Lets an image follow the feeder. The card and the page bind to the same one, so a single refresh
// changes both portraits.
void ShowsAvatar(ShowAvatar& feeder, ui::Image& image) {
  feeder.outAvatar.Bind(image, [&image](SpritePtr avatar) { image.sprite = std::move(avatar); });
}

void AddCard(MenuScene& scene, ShowAvatar& feeder) {
  Object& card = Row(scene.menu, 18, "profile");
  card.Get<ui::Stack>()->padding = {14, 24, 14, 14};
  Round(card, Style::kPanel, 20);
  Pin(card, {1, 1}, {-Style::kMargin, -32}, 448);
  // Refers to the page by name, before BuildProfile has made it; the two names must stay the same.
  scene.Opens(Clickable(card).onClick, "profilePage");

  ShowsAvatar(feeder, Illustration(card, "Avatar", nullptr, Vec2(80)));
  Object& lines = Column(card, 0);
  Stretchy(lines);
  ui::Label& name = Readout(lines, "Nickname", 26);
  // The player types this name, so any markup in it is shown as plain characters.
  name.richText = false;
  name.Owner().Add<ui::TextBinding>().variable = Options::Get().nickname;
  ui::Label& money = Readout(lines, "money", 32, Style::kGood);
  money.bold = true;
  card.Add<UserStatePanel>().money = {money};
}

void AddAvatarSearch(Object& panel, AvatarChange& picker, AvatarResult& result) {
  Object& row = Row(panel);
  ui::TextField& code = Field(row, "avatarCode", Say("profile.code"));
  // Filled in before the handler below is bound, so the picker does not hear of this code; the
  // search button passes it on.
  code.SetSilently(GData::AvatarCode);
  code.onChanged.Bind(picker, &AvatarChange::SetCode);
  ui::Button& search = TextButton(row, "searchAvatar", Say("profile.search"), Tone::Plain, "magnify");
  // Reopening the page resets the picker's code, but not the field.
  search.onClick.Bind(picker, [&picker, &code] { picker.SetCode(code.Text()); });
  // Bound after the handler that hands over the field's text, because the search needs that code
  // to be set first.
  search.onClick.Bind(picker, &AvatarChange::Search);

  ui::Label& state = Readout(panel, "avatarState", Style::kNoteSize, Style::kMuted);
  Caption(state, Say("profile.code.note"));
  // Captions the label again for each state, which replaces its entry in the registry, so the
  // message shown last is the one that follows the language. The handlers below copy this lambda,
  // as it is local, while the label it refers to stays with the panel.
  auto report = [&state](const char* key, Color colour) {
    Caption(state, Say(key));
    state.color = colour;
  };
  picker.onWait.Bind(state, [report] { report("profile.code.wait", Style::kMuted); });
  result.onFail.Bind(state, [report] { report("profile.code.fail", Style::kDanger.Shaded(1.25f)); });
  result.onSucess.Bind(state, [report] { report("profile.code.done", Style::kGood); });
}

void AddBackup(Object& screen, Object& panel) {
  // On the screen and not on the profile page, as is the feedback panel, so a backup and its
  // message do not depend on that page staying open.
  auto& cloud = screen.Add<CloudSave>();
  Paragraph(panel, Say("profile.backup")).bold = true;
  Object& row = Row(panel);
  Stretchy(TextButton(row, "cloudSave", Say("profile.backup.save"), Tone::Plain, "cloud-upload"))
      .onClick.Bind(cloud, &CloudSave::SaveData);
  Stretchy(TextButton(row, "cloudLoad", Say("profile.backup.load"), Tone::Plain, "cloud-download"))
      .onClick.Bind(cloud, &CloudSave::LoadData);

  cloud.painelFeedback = Panel(screen, "painelFeedback", 22, Style::kCard);
  Pin(*cloud.painelFeedback, {0.5f, 1}, {0, -Style::kMargin});
  cloud.painelFeedback->SetActive(false);
  cloud.textoFeedback = Paragraph(*cloud.painelFeedback, {});
  // Without wrapping, and with the stack no longer setting its width, the label can be as wide as
  // its message. The fitter gets the rects of both label and panel to match one to the other.
  cloud.textoFeedback->wrap = false;
  cloud.painelFeedback->Get<ui::Stack>()->controlWidth = false;
  auto& fitter = cloud.painelFeedback->Add<TextContainerFitter>();
  fitter.textLabel = cloud.textoFeedback;
  fitter.textLabelRect = RectOf(*cloud.textoFeedback);
  fitter.MainContentRect = RectOf(*cloud.painelFeedback);
}

}  // namespace

void BuildProfile(MenuScene& scene) {
  auto& feeder = scene.screen.Add<ShowAvatar>();
  auto& result = scene.screen.Add<AvatarResult>();
  // A search that succeeds refreshes the feeder, and through it the portraits on the card and on
  // the page.
  result.onSucess.Bind(feeder, &ShowAvatar::Refresh);
  AddCard(scene, feeder);

  Object& page = scene.AddPage("profilePage", Say("profile"));
  Object& panel = Panel(page, "Profile", 36);
  Pin(panel, {0, 1}, {Style::kMargin, -kMenuHeaderHeight}, 760);
  auto& picker = page.Add<AvatarChange>();
  // Looks up the back button that AddPage put in the header, so the path must match the names used
  // there. Going back this way also tells the picker that the player has left.
  page.Find("Header/back")->Get<ui::Button>()->onClick.Bind(picker, &AvatarChange::Sair);

  Object& portraits = Row(panel, 32);
  portraits.Get<ui::Stack>()->align = ui::Align::Center;
  IconButton(portraits, "previousAvatar", "chevron-left").onClick.Bind(picker, &AvatarChange::Back);
  ShowsAvatar(feeder, Illustration(portraits, "Avatar", nullptr, Vec2(220)));
  IconButton(portraits, "nextAvatar", "chevron-right").onClick.Bind(picker, &AvatarChange::Next);
  AddAvatarSearch(panel, picker, result);

  // On the screen because BuildOnboarding fetches it from there to give it the field of the first
  // run.
  auto& nickname = scene.screen.Add<SetNome>();
  // The same variable that the card's label is bound to, so the card and this page work on one
  // nickname.
  nickname.nickname = Options::Get().nickname;
  Paragraph(panel, Say("profile.nickname")).bold = true;
  nickname.inputField = Field(panel, "inputField", Say("profile.nickname"));
  AddBackup(scene.screen, panel);

  page.Add<Social>().ID = Readout(panel, "ID", 20, Style::kMuted);
  auto& version = page.Add<ShowClientVersion>();
  version.msg = "Korvo $";
  version.TM = Readout(panel, "TM", 20, Style::kMuted);
}

}  // namespace korvo
