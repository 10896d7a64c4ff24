/*
 * Makes each shared material on the first call and returns the same pointer from then on.
 * MeshBuilder finds its slots by comparing these pointers, so shapes that use the same material
 * end up in one slot.
 */
#include "content/modelling/Materials.h"

namespace korvo::Materials {
namespace {

MaterialPtr Plain(const char* name, Shading shading, float metallic, float smoothness,
                  Blend blend = Blend::Opaque) {
  MaterialPtr material = Material::Make(shading);
  material->name = name;
  material->blend = blend;
  material->Set("_Metalic", metallic);
  material->Set("_Smoothness", smoothness);
  return material;
}

}  // namespace

const MaterialPtr& Matte() {
  // A local static is initialised once even if several threads get here together, which matters as
  // builders may run on workers.
  static const MaterialPtr material = Plain("Matte", Shading::Lit, 0, 0.1f);
  return material;
}

const MaterialPtr& Glossy() {
  static const MaterialPtr material = Plain("Glossy", Shading::Lit, 0, 0.7f);
  return material;
}

const MaterialPtr& Metal() {
  static const MaterialPtr material = Plain("Metal", Shading::Lit, 0.6f, 0.5f);
  return material;
}

const MaterialPtr& Chrome() {
  static const MaterialPtr material = Plain("Chrome", Shading::Lit, 1, 0.9f);
  return material;
}

const MaterialPtr& Glass() {
  // Glass alone asks for blending; the others take the opaque default.
  static const MaterialPtr material = Plain("Glass", Shading::Lit, 0, 0.95f, Blend::Alpha);
  return material;
}

const MaterialPtr& Unlit() {
  static const MaterialPtr material = Plain("Unlit", Shading::Unlit, 0, 0);
  return material;
}

}  // namespace korvo::Materials
