// The optional parts of each vehicle, modelled onto its rig. The same design always yields the same lists in
// the same order, so a driven vehicle and its remote twin agree on them.
#pragma once

#include "content/garage/PartPictures.h"
#include "content/vehicles/Rigs.h"
#include "content/vehicles/parts/Parts.h"
#include "garage/parts/CustomParts.h"

namespace korvo {

/// Slot 0 of the renderer takes a picture of the player's.
struct PictureSpot {
  std::string header;
  MeshRenderer* renderer;
};

/// An accessory's empty object, which stands for something on the wheels.
struct WheelExtra {
  Object* object;
  Slot2 style;
};

/// Only what the vehicle comes with is switched on.
struct Fittings {
  std::vector<Accessories> accessories;
  std::vector<Exhaust> exhausts;
  std::vector<Tanks> tanks;
  std::vector<SteeringWheels> steers;
  std::vector<PictureSpot> pictures;  ///< a spot's place here is its number
  std::vector<WheelExtra> wheelExtras;
};

Fittings FitTruck(const TruckDesign& design, const TruckRig& rig);
Fittings FitTrailer(const TrailerDesign& design, const TrailerRig& rig);

/// Adds accessories to one frame of a vehicle.
class Fitter {
 public:
  /// `prices` is the list of the workshop's prices that the accessories are sold at.
  Fitter(const std::string& owner, Object& frame, std::string prices)
      : parts("fittings " + owner), frame(frame), prices(std::move(prices)) {}

  Fittings fittings;
  Parts parts;
  Vec2 view = kFromAhead;  ///< of the next buttons' pictures

  /// A part that is switched off.
  MeshRenderer& Hang(const std::string& name, const Parts::Build& build, Object* parent = nullptr) const;
  SpritePtr PictureOf(const Object& part) const;
  /// Without a group it excludes nothing.
  Accessories& Sell(const std::string& name, const Parts::Build& build, const std::string& group = {});
  /// The first material that `build` uses is the picture's.
  void SellWithPicture(const std::string& name, const std::string& header, const Parts::Build& build);
  void SellForWheels(const std::string& name, Slot2 style);
  /// The part that a vehicle comes with, and that returns when the rest of its group is taken off.
  void Include(const std::string& name, Object& part, const std::string& group);

 private:
  Accessories& List(const std::string& name, float price, Object& part, const std::string& group);

  Object& frame;
  std::string prices;
};

struct CabShape;
/// Figures and gadgets in the cab.
void FitCabOrnaments(Fitter& fitter, const TruckRig& rig, const CabShape& cab);

/// Pictures that accessories come with.
const MaterialPtr& SignFace(const std::string& lettering, Color ground, Color ink);
const MaterialPtr& FlagCloth();
/// A picture seen from ahead and from behind.
void TwoFaced(MeshBuilder& kit, Vec3 center, Vec3 facing, Vec2 size);
/// A flag that trails from a pole standing at `foot`.
void BuildFlagPole(MeshBuilder& kit, Vec3 foot, float height);
/// A lit bulb in a chrome cup.
void BuildBulb(MeshBuilder& kit, Vec3 center, float radius, Color color);

}  // namespace korvo
