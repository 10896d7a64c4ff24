// The plant and the stock of farms, quarries, mills and ports. Each stands round the origin.
#pragma once

#include "content/map/models/Site.h"

namespace korvo::mapping {

void Silo(Site& site, Vec3 foot, float radius, float height);
/// A row of silos along X, with their elevator.
void SiloRow(Site& site, int count);
void Tank(Site& site, Vec3 foot, float radius, float height, Color paint);
void Chimney(Site& site, Vec3 foot, float height);
void WaterTower(Site& site, const Lettering& name);
/// A steel lattice that tapers upwards.
void Pylon(Site& site, Vec3 foot, float height, float footWidth, float topWidth, Color paint);
void Conveyor(Site& site, Vec3 from, Vec3 to);
void Crusher(Site& site);
void Kiln(Site& site, Vec3 foot);

void Heap(Site& site, Vec3 foot, float radius, Color colour);
void LogPile(Site& site);
void Containers(Site& site);
/// Goods on pallets: crates, sacks or bricks.
void Pallets(Site& site, Decal goods, Color tint = kWhite);
void Coils(Site& site);
void MarbleBlocks(Site& site);
void Drums(Site& site);
void Forklift(Site& site);
void Tractor(Site& site);
/// A pen with cattle in it.
void Corral(Site& site, Vec2 size);
void Cow(Site& site);

}  // namespace korvo::mapping
