/*
 * Makes a sprite from a throwaway truck: when the lazy texture calls `paint`, the model is built,
 * portrayed and destroyed again.
 */
#include "content/vehicles/TruckPicture.h"

#include "content/modelling/Portrait.h"
#include "content/vehicles/Rigs.h"
#include "platform/scene/Object.h"

namespace korvo {

SpritePtr TruckPicture(const TruckDesign& design, Vec2 size) {
  int width = RoundToInt(size.x), height = RoundToInt(size.y);
  // The sizes are captured by value because they are locals, gone by the time this runs; the
  // design is held by reference.
  auto paint = [&design, width, height] {
    Object& sitter = Object::Create("Portrait");
    sitter.SetActive(false);  // so that nothing in it wakes or is drawn
    BuildTruckModel(sitter, design);
    Picture picture = Portrait(sitter, Euler(7, 228, 0), width, height);
    sitter.Destroy();
    return picture;
  };
  return MakeSprite(Texture::Lazy(width, height, paint, {.repeat = false}), design.id);
}

}  // namespace korvo
