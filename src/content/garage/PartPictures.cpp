/*
 * Hands out one lazily drawn picture per mesh and keeps it for later calls.
 */
#include "content/garage/PartPictures.h"

#include "content/modelling/Portrait.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {

SpritePtr PartPicture(const Model& model, Vec2 view) {
  constexpr int kWidth = 132, kHeight = 84;
  static std::map<const Mesh*, SpritePtr> pictures;
  // The mesh alone is the key, so the view of its first call holds for later ones too.
  SpritePtr& picture = pictures[model.mesh.get()];
  if (picture) return picture;
  auto paint = [model, view] {
    Object& sitter = Object::Create("Portrait");
    sitter.SetActive(false);
    model.AddTo(sitter);
    sitter.Destroy();
    return Portrait(sitter, Euler(view.x, view.y, 0), kWidth, kHeight);
  };
  return picture = MakeSprite(Texture::Lazy(kWidth, kHeight, paint, {.repeat = false}));
}

}  // namespace korvo
