/*
 * Makes the icon of a cargo type by building a small load as a mesh and taking its portrait.
 * CargoPicture returns at once with a lazy texture, and Paint does the modelling when the pixels
 * are needed.
 */
#include "content/freight/CargoPicture.h"

#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Portrait.h"
#include "content/vehicles/cargo/Cargo.h"
#include "platform/scene/Object.h"

namespace korvo {
namespace {

constexpr int kSide = 128;  // pixels

void BuildDrums(MeshBuilder& kit) {
  for (Vec3 foot : {Vec3(-0.33f, 0, 0), Vec3(0.33f, 0, 0), Vec3(0, 0, -0.57f)}) {
    kit.Use(Materials::Glossy(), foot.x > 0 ? Palette::kAmber : Palette::kGreen)
        .Cylinder(foot, foot + kUp * 0.9f, 0.3f, 0.3f, 16)
        .Tint(Palette::kSteel);
    // The bands are slightly wider than the drum, 0.315 against 0.3, so they stand out from its
    // side. The last one ends at 0.91, just over the lid at 0.9.
    for (float height : {0.f, 0.29f, 0.58f, 0.87f})
      kit.Cylinder(foot + kUp * height, foot + kUp * (height + 0.04f), 0.315f, 0.315f, 16);
  }
}

/// Room for one animal or machine, or for a few of anything else.
Vec3 RoomFor(CargaEnum model) {
  using enum CargaEnum;
  switch (model) {
    case Escavadeira:
      return {2.6f, 1, 8.1f};
    case Empilhadeira:
    case Trator:
      return {2.4f, 1, 4.1f};
    case Bovino:
    case Equinho:
      return {1.2f, 2, 2.7f};
    case Suino:
      return {0.8f, 1, 1.5f};
    case Madeira:
      return {1.6f, 1.2f, 3};
    default:
      return {2.2f, 0.6f, 2.4f};
  }
}

Picture Paint(CargaEnum model, bool loose) {
  MeshBuilder kit;
  if (model == CargaEnum::Nenhum)
    BuildDrums(kit);
  else
    BuildCargo(kit, model, {.size = RoomFor(model), .bulk = loose});
  Object& sitter = Object::Create("Portrait");
  sitter.SetActive(false);
  kit.Build().AddTo(sitter);
  Picture picture = Portrait(sitter, Euler(20, 235, 0), kSide, kSide);
  // The model serves for this one picture, so it is removed as soon as the pixels are taken.
  sitter.Destroy();
  return picture;
}

}  // namespace

SpritePtr CargoPicture(CargaEnum model, bool loose) {
  // The lambda runs after this function has returned, so it must capture its arguments by value.
  return MakeSprite(Texture::Lazy(kSide, kSide, [=] { return Paint(model, loose); }, {.repeat = false}));
}

}  // namespace korvo
