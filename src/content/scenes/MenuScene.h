// The scene "Menu" while it is being built: what its parts need of one another.
#pragma once

#include "content/screens/Widgets.h"

namespace korvo {

class Camera;
class Light;
class MenuManager;
class TruckManager;
class VehicleCameraController;

struct Showroom {
  Object& pivot;      ///< where the truck stands
  Object& walkSpawn;  ///< where a walk begins
  Camera& camera;
  VehicleCameraController& rig;  ///< orbits whichever truck spawned last
  Light& sun;
};

struct MenuScene {
  LanguageApplier& language;
  Showroom showroom;
  Object& screen;  ///< the canvas
  Object& menu;    ///< everything that follows the onboarding
  MenuManager& pages;
  TruckManager& trucks;
  Ref<Object> home;     ///< the first page
  Ref<Object> actions;  ///< its column of buttons
  Ref<Object> lobby;    ///< the online page, which the start button opens in online mode

  /// A page of the menu, with its title and a back button (and Escape) that opens the page `back`.
  Object& AddPage(const std::string& name, const Words& title, const std::string& back = "Home");
  /// Makes the event open a page.
  void Opens(Event<>& event, const std::string& page);
  /// A button in the first page's column.
  ui::Button& AddAction(std::string name, const Words& caption, std::string_view icon);
};

/// Pages keep below the title and the profile card.
inline constexpr float kMenuHeaderHeight = 160;

Showroom BuildShowroom();
VehicleCameraController& BuildMenuRig();
void BuildMenuWalk(MenuScene& scene);
/// Gives each page its lens shift; after every page has been added.
void FrameMenuPages(MenuScene& scene);
void BuildHomePage(MenuScene& scene);
void BuildShopPages(MenuScene& scene);
void BuildWorkshopPages(MenuScene& scene);
void BuildDriversPanel(MenuScene& scene);
void BuildOptionsPage(MenuScene& scene);
void BuildProfile(MenuScene& scene);
void BuildOnboarding(MenuScene& scene);
/// The three flags that choose the language; `firstRunPanel` may be null.
void AddLanguageSwitch(Object& parent, float flagWidth, Object* firstRunPanel);

}  // namespace korvo
