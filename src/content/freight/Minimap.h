// The minimap: a slanted view of the flat map that turns with the truck.
#pragma once

namespace korvo {

class DesenharRota;
class Hud;
class Object;

/// Returns the route's line on it, switched off.
DesenharRota& BuildMinimap(Hud& hud);
/// The object of its camera; null outside the world.
Object* MinimapEye();

}  // namespace korvo
