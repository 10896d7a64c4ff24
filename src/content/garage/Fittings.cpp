/*
 * Models optional parts onto a vehicle's frame and records them for the workshop. Fitter's selling
 * methods hang a part switched off and pass it to List, which writes the entry with its price,
 * group and picture; some add a second record for a player's picture or for the wheels. The
 * records gather in `fittings`, which the caller takes at the end. The free functions supply
 * signs, flags and bulbs for such parts.
 */
#include "content/garage/Fittings.h"

#include "content/garage/PartPrices.h"
#include "content/garage/WheelParts.h"
#include "content/modelling/Materials.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

const Parts kPictures("accessory pictures");

}  // namespace

MeshRenderer& Fitter::Hang(const std::string& name, const Parts::Build& build, Object* parent) const {
  MeshRenderer& part = parts.Add(parent ? *parent : frame, name, build);
  part.Owner().SetActive(false);
  return part;
}

// Needs a part with a MeshRenderer, which List checks first. The view is the one set at the time
// of the call.
SpritePtr Fitter::PictureOf(const Object& part) const {
  const MeshRenderer& renderer = *part.Get<MeshRenderer>();
  return PartPicture({renderer.mesh, renderer.materials}, view);
}

// The returned reference points into the vector, so it lasts only until the next accessory is
// listed.
Accessories& Fitter::List(const std::string& name, float price, Object& part, const std::string& group) {
  Accessories& accessory = fittings.accessories.emplace_back();
  // Parts of one group share its id, which is how they exclude each other.
  accessory.id = group.empty() ? name : group;
  accessory.accName = name;
  accessory.price = price;
  accessory.active = {part};
  // Looks only at what is listed already, so a group's factory part has to come before the parts
  // sold against it. An empty group matches nothing, as ids fall back to the name.
  accessory.forceFactoryIfNoneActive = std::ranges::any_of(
      fittings.accessories,
      [&](const Accessories& other) { return other.id == group && other.isFactoryAccessory; });
  if (part.Get<MeshRenderer>()) accessory.accIcon = PictureOf(part);
  return accessory;
}

Accessories& Fitter::Sell(const std::string& name, const Parts::Build& build, const std::string& group) {
  return List(name, PartPrice(prices, name), Hang(name, build).Owner(), group);
}

void Fitter::SellWithPicture(const std::string& name, const std::string& header, const Parts::Build& build) {
  fittings.pictures.push_back({header, Sell(name, build).active[0]->Get<MeshRenderer>()});
}

void Fitter::SellForWheels(const std::string& name, Slot2 style) {
  Object& token = frame.AddChild(name);
  token.SetActive(false);
  List(name, PartPrice(prices, name), token, {}).accIcon =
      WheelPicture(RimKind::Steel, style == Slot2::Rodoar, Slot1::None, style);
  fittings.wheelExtras.push_back({&token, style});
}

void Fitter::Include(const std::string& name, Object& part, const std::string& group) {
  part.SetActive(true);
  Accessories& accessory = List(name, 0, part, group);
  // Set by hand, since List searched before this entry was marked as the factory part.
  accessory.isFactoryAccessory = accessory.forceFactoryIfNoneActive = true;
}

const MaterialPtr& SignFace(const std::string& lettering, Color ground, Color ink) {
  return kPictures.GetMaterial(lettering, [&] {
    // Captures by value, because the lazy texture may paint after the arguments are gone.
    auto paint = [=] {
      return Painter(512, 64, ink)
          .Rectangle({4, 4}, {504, 56}, ground, 6)
          .Text(lettering, {256, 32}, 42, ink, 470)
          .Finish();
    };
    return Material::Make(Shading::Lit, kWhite, Texture::Lazy(512, 64, paint, {.repeat = false}));
  });
}

const MaterialPtr& FlagCloth() {
  return kPictures.GetMaterial("Flag", [] {
    auto paint = [] {
      return Painter(160, 112, Color::Hex(0x1E8F45))
          .Polygon({{14, 56}, {80, 12}, {146, 56}, {80, 100}}, Color::Hex(0xF7D21E))
          .Ellipse({80, 56}, Vec2(27), Color::Hex(0x1F3F8F))
          .Arc({68, 4}, 60, 54, 103, 5, kWhite)
          .Finish();
    };
    return Material::Make(Shading::Lit, kWhite, Texture::Lazy(160, 112, paint, {.repeat = false}));
  });
}

// `facing` has to be of unit length: each face then stands 3 mm off the center, and the two never
// coincide.
void TwoFaced(MeshBuilder& kit, Vec3 center, Vec3 facing, Vec2 size) {
  for (float way : {-1.f, 1.f})
    Sticker(kit, center + facing * way * 0.003f, facing * way, size, {0, 0, 1, 1});
}

void BuildFlagPole(MeshBuilder& kit, Vec3 foot, float height) {
  const Vec2 size(0.56f, 0.39f);
  Vec3 top = foot + kUp * height;
  // The cloth is used before the chrome so that it takes the renderer's slot 0. On a pole of 2.2 m
  // it hangs from 2.2 down to 1.81 m above the foot.
  TwoFaced(kit.Use(FlagCloth()), top - Vec3(0, size.y, size.x) / 2.f, kRight, size);
  kit.Use(Materials::Chrome()).Cylinder(foot, top, 0.014f, 0.01f, 5).Ellipsoid(top, Vec3(0.025f), 5);
}

void BuildBulb(MeshBuilder& kit, Vec3 center, float radius, Color color) {
  kit.Use(Materials::Chrome())
      .Cylinder(center - kUp * radius * 1.3f, center - kUp * radius * 0.3f, radius * 0.6f, radius * 1.05f, 6);
  kit.Use(Materials::Unlit(), color).Ellipsoid(center, Vec3(radius), 6);
}

}  // namespace korvo
