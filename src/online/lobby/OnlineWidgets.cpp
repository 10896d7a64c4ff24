/*
 * Steps through option lists, shows the room's code and day picture, and moves the player between
 * the "Menu" and "Game" scenes. The selector's steps change an index and then redraw the label
 * through UpdateGUI, which translates the option on display. The room code is static, so it can be
 * set before its label exists. Entering the world is one routine whose scene changes run strictly
 * one after the other.
 */
#include "online/lobby/OnlineWidgets.h"

#include "online/KorvoOnline.h"
#include "platform/core/Log.h"
#include "platform/net/Net.h"
#include "platform/scene/Scenes.h"
#include "shell/language/LanguageApplier.h"

namespace korvo {

SetaOption::SetaOption()
    : translations{
          {"Privada", {"Private", "Privada"}},
          {"Pública", {"Public", "Pública"}},
          {"Comboio", {"Convoy", "Convoy"}},
          {"Simulação", {"Simulation", "Simulación"}},
          {"Diversão", {"Fun", "Diversión"}},
          {"Gravação", {"Recording", "Grabación"}},
          {"Live", {"Live", "En Vivo"}},
          {"Carreira", {"Career", "Carrera"}},
          {"4 Jogadores", {"4 Players", "4 Jugadores"}},
          {"6 Jogadores", {"6 Players", "6 Jugadores"}},
          {"8 Jogadores", {"8 Players", "8 Jugadores"}},
          {"12 Jogadores", {"12 Players", "12 Jugadores"}},
      } {}

void SetaOption::Back() {
  // Wraps to the last option: with four options, 0 becomes -1 and then 3. An empty list leaves -1,
  // which UpdateGUI ignores.
  if (--current < 0) current = static_cast<int>(options.size()) - 1;
  UpdateGUI();
}

void SetaOption::Next() {
  if (++current >= static_cast<int>(options.size())) current = 0;
  UpdateGUI();
}

std::string SetaOption::Translate(const std::string& option, const std::string& language) const {
  auto found = translations.find(option);
  if (found == translations.end()) return option;
  if (language == "en") return found->second.first;
  if (language == "es") return found->second.second;
  return option;
}

void SetaOption::UpdateGUI() {
  if (!gui || current < 0 || current >= static_cast<int>(options.size())) return;
  const std::string& item = options[current];
  gui->text = LanguageApplier::Instance ? Translate(item, LanguageApplier::Current()) : item;
}

void ClimaSpr::SetClima(int dayPart) {
  if (dayPart >= 0 && dayPart < static_cast<int>(sprites.size())) onChange.Raise(sprites[dayPart]);
}

void ViewRoomCode::SetupCode(const std::string& roomCode) {
  // Stored before the search, so that a label that starts later can still read it in OnStart.
  code = roomCode;
  if (auto* label = Object::FindFirst<ViewRoomCode>(Search::All); label && label->outcode)
    label->outcode->text = code;
}

void ViewRoomCode::OnStart() {
  if (!KorvoOnline::IsOnline()) Owner().SetActive(false);
  if (outcode) outcode->text += code;
}

// The qualified IsOnline is the test; the bare IsOnline and IsOffline are this component's events.
void GameModeEvent::OnCreate() { (KorvoOnline::IsOnline() ? IsOnline : IsOffline).Raise(); }

void BackMenu::OnCreate() { btn_back->onClick.Add(this, &BackMenu::ReturnMenu); }

void BackMenu::ReturnMenu() {
  // Disabled at once, so that a second click cannot start leaving again.
  if (btn_back) btn_back->interactable = false;
  if (KorvoOnline::IsOnline()) {
    KorvoOnline::Disconnect();  // the disconnect takes the player to "Menu"
    return;
  }
  // Offline there is no connection whose end would load the menu, so it is loaded here.
  KorvoOnline::TakeDown();
  Scenes::Load("Menu");
}

void OnlineLoadGame::OnStart() { Start(Enter()); }

Routine OnlineLoadGame::Enter() {
  bool unloaded = false, loaded = false;
  // The callbacks hold references to local flags, which live in the routine's frame and so outlast
  // each wait.
  Scenes::Unload("Menu", this, [&unloaded] { unloaded = true; });
  co_await Until([&unloaded] { return unloaded; });
  Scenes::LoadAdditive("Game", this, [&loaded] { loaded = true; });
  co_await Until([&loaded] { return loaded; });
  Scenes::SetActive("Game");
  // Sent only once "Game" is loaded and active, since the server may then send the room's objects,
  // which need the world to be there.
  NetClient::SetReady();
  Destroy();
}

}  // namespace korvo
