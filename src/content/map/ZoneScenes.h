// The scenes "Zona_0" to "Zona_8": everything in them that is seen or collided with.
#pragma once

#include "content/map/MapPlan.h"

namespace korvo {

class Light;
class MeshRenderer;
class Object;

/// The parts of a zone that the game's components act on. Triggers are not built here: the plan has their
/// volumes, for AddTrigger.
struct BuiltZone {
  /// A town square at two levels of detail; only the detailed one is enabled.
  struct DetailArea {
    MeshRenderer* detailed;
    MeshRenderer* light;
    std::vector<Vec2> outline;  ///< world x and z
  };

  const ZonePlan& plan;
  Object& root;
  std::vector<std::vector<Object*>> booms;    ///< by plaza and booth; closed at pitch 0
  std::vector<std::vector<Object*>> pistols;  ///< hanging on their stands, by station and bay
  std::vector<Object*> vegetation;            ///< from the most essential to the most optional
  Object* night = nullptr;                    ///< lit windows, lamp glow and the lamps; built inactive
  std::vector<Light*> lamps;                  ///< under `night`, one for each of the plan's; built disabled
  std::vector<Light*> washLamps;              ///< under the car wash's roof; built disabled
  std::vector<DetailArea> detailAreas;
  std::vector<Spot> squares;    ///< the middle of each town square's front edge, facing the street
  std::vector<Object*> rotors;  ///< of the wind pumps; they turn about their own Z axis
};

/// Generates the zone's meshes for the next BuildZone; touches no object, so it may run on a worker.
void PrepareZone(int zone);
/// Prepares first, if that has not been done.
BuiltZone BuildZone(int zone);
/// A child of `parent` at the volume's pose, with a trigger of its size.
Object& AddTrigger(Object& parent, std::string name, const Volume& volume);

void DefineZoneScenes();

}  // namespace korvo
