// Buildings. Each has the middle of its front wall at the origin and reaches back along -Z; `size` is its
// width, the height of its walls and its depth.
#pragma once

#include "content/map/models/Site.h"
#include "content/map/plan/ZoneLayout.h"

namespace korvo::mapping {

Color HousePaint(Random& random);

/// Its ridge runs along X. `hip` is how far the ridge stops short of the ends; at 0 these are gables.
void TiledRoof(Site& site, Vec3 center, Vec2 size, float rise, float hip, Color gable,
               const Building& building = {});
void House(Site& site, Vec3 size, Color paint, const Building& building = {});
/// A low wall with a gate, `ahead` metres in front of a house.
void GardenWall(Site& site, float width, float ahead, Color paint);
void Shop(Site& site, Vec3 size, const Lettering& sign, const Building& building = {}, Color paint = {});
void Tower(Site& site, Vec3 size, Color paint);
/// 14 m by 24 m at scale 1.
void Church(Site& site, float scale);
/// A warehouse with a vaulted or pitched roof.
void Shed(Site& site, Vec3 size, Color cladding, bool vaulted);
/// A flat roof round the origin with a coloured edge, lit from below; without its columns.
void Canopy(Site& site, Vec2 size, float height, Color edge);

}  // namespace korvo::mapping
