/*
 * Shows the chat and the list of players in the room. A typed line goes out through the player's
 * own TruckSync and incoming ones arrive by TruckSync::OnReceivedChat; both are made into objects
 * by AddLine, which keeps their number within kHistory. The player list is not driven by events: a
 * timer started in OnStart calls RefreshList, which reads the trucks anew.
 */
#include "online/chat/ChatPanel.h"

#include "online/chat/ChatFormat.h"
#include "online/chat/PlayerList.h"
#include "online/sync/TruckSync.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "shell/profile/GData.h"

namespace korvo {

// Line breaks go first, so that a message cannot spread over several lines by itself.
std::string ChatText::Render(const std::string& text) {
  std::string flat;
  for (char c : text)
    if (c != '\n' && c != '\r') flat += c;
  return ColorFormatter::Format(flat);
}

void ChatText::Set(const std::string& text) {
  if (TM) TM->text = Render(text);
}

void ChatText::SetNome(const std::string& text) {
  if (TMNOME) TMNOME->text = Render(text);
}

// Null while no truck is owned; if several are, the last in the list counts.
TruckSync* ChatPanel::MySelf() {
  TruckSync* mine = nullptr;
  for (TruckSync* truck : TruckSync::AllTruck)
    if (truck->IsOwned()) mine = truck;
  return mine;
}

void ChatPanel::OnCreate() {
  Instance = this;
  TruckSync::OnReceivedChat.Add(this, &ChatPanel::OnReceiveChat);
}

void ChatPanel::OnStart() {
  Every(kFirstRefresh, kRefreshPeriod, [this] { RefreshList(); });
}

void ChatPanel::OnDestroy() {
  TruckSync::OnReceivedChat.Remove(this);
  // A newer panel may already have taken Instance, which must then stay.
  if (Instance.Get() == this) Instance = nullptr;
}

void ChatPanel::OnFrame() {
  if (Input::KeyDown("F8")) ToggleChat();
}

void ChatPanel::ToggleChat() {
  if (!UIChat) return;
  UIChat->SetActive(!UIChat->ActiveSelf());
  // The keyboard goes to the field at once: otherwise the first words typed would drive the truck.
  if (UIChat->ActiveSelf() && input) input->BeginEditing();
}

void ChatPanel::SendChat() {
  if (!input) return;
  std::string text = input->Text();
  if (text.empty()) return;
  // Tested before the length, so a command may be longer than kLongest.
  if (Comandos::IsCommand(text)) {
    Comandos::Run(text);  // for this device only; the field keeps the line
    return;
  }
  // Counted in UTF-16 units, so an emoji outside the basic plane counts as 2. A line that is too
  // long stays in the field.
  if (Text::Utf16Length(text) > kLongest) return;
  // Without a truck nothing is sent, but the line still appears on this screen.
  if (TruckSync* mine = MySelf()) mine->SendChat(text);
  AddMeuChat(text);
  input->Set("");
}

void ChatPanel::OnReceiveChat(TruckSync* sender, const std::string& msg) {
  if (!Instance || !sender) return;
  Instance->AddUserChat(sender->profile.nome, msg);
}

ChatText* ChatPanel::AddLine(const Template& recipe) {
  // Makes room before the new line is added, so the count does not go past kHistory.
  CheckLimit();
  if (!recipe || !parent) return nullptr;
  ChatText* line = Instantiate(recipe, *parent).GetInChildren<ChatText>(Search::All);
  if (line) chats.emplace_back(line);
  return line;
}

void ChatPanel::AddMeuChat(const std::string& text) {
  if (ChatText* line = AddLine(meuChat)) line->Set(text);
}

void ChatPanel::AddUserChat(const std::string& user, const std::string& text) {
  // The mark for a new message shows only if the chat is hidden when the message arrives.
  if (novaMesagem && UIChat) novaMesagem->SetActive(!UIChat->ActiveSelf());
  if (ChatText* line = AddLine(userChat)) {
    line->Set(text);
    line->SetNome(user);
  }
}

void ChatPanel::CheckLimit() {
  // Lines destroyed elsewhere leave empty references, which would otherwise take up places in the
  // history.
  std::erase_if(chats, [](const Ref<ChatText>& line) { return !line; });
  // Stops one below the limit: with a kHistory of 3 and three lines, the oldest goes and two
  // remain.
  while (static_cast<int>(chats.size()) >= kHistory) {
    if (ChatText* oldest = chats.front()) oldest->Owner().Destroy();
    chats.erase(chats.begin());
  }
}

void ChatPanel::RefreshList() {
  TruckSync* mine = MySelf();
  size_t row = 0;
  if (!Content.empty() && Content[0]) {
    if (mine) {
      // An unknown owner is an empty string, which would match a truck whose userID is empty too,
      // hence the first test.
      Content[0]->SetUser(!Owner.empty() && mine->userID == Owner, GData::MyName);
      Content[0]->SetPlayer(nullptr);
    }
    Content[0]->Enable(mine != nullptr);
  }
  // Row 0 belongs to this player even when hidden, so the others start at 1.
  row = 1;
  for (TruckSync* truck : TruckSync::AllTruck) {
    if (truck == mine) continue;
    // Trucks beyond the last row are not shown.
    if (row >= Content.size()) break;
    if (UserComp1* entry = Content[row++]) {
      entry->SetUser(!Owner.empty() && truck->userID == Owner, truck->profile.nome);
      entry->SetPlayer(truck);
      entry->Enable(true);
    }
  }
  // Rows left from an earlier, longer list are hidden.
  for (; row < Content.size(); ++row)
    if (Content[row]) Content[row]->Enable(false);
}

}  // namespace korvo
