// The freight jobs' and road services' part of the scene "Game".
#pragma once

namespace korvo {

class Hud;
class Object;
class ZoneManager;

/// All of the below, with the freight loop, its markers and the minimap.
void BuildFreight(Hud& hud, ZoneManager& zones);

// `panels` is a canvas over the driving screen.
void BuildJobScreens(Object& panels, Hud& hud);
void BuildSavedJobScreen(Object& panels);
void BuildFuelScreens(Object& panels, Hud& hud, ZoneManager& zones);

}  // namespace korvo
