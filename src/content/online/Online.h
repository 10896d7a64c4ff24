// The online pieces of the scenes: the kept connection object that "Menu" makes, the lobby page and the
// world's online screen.
#pragma once

namespace korvo {

class Object;
struct GameScene;
struct MenuScene;

/// The kept object with the NetworkManager and KorvoOnline; a newer one takes over from an older.
Object& BuildOnlineConnection(MenuScene& scene);
/// Fills the menu's empty "Lobby" page.
void BuildLobbyPage(MenuScene& scene);
/// Room code, chat, player list and the way out of the room; shown only online.
void BuildOnlineScreen(GameScene& scene);

}  // namespace korvo
