// Small behaviours for scenery: things that spin, come back, fall over or change their picture.
#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Assets.h"

namespace korvo {

class Body;

/// Groups other assets; it holds nothing of its own.
class AssetGroup : public Asset {};

class CDRotation : public Component {
 public:
  float speed = 100;  ///< degrees a second, in the negative sense about its own Z

 protected:
  void OnFrame() override;
};

class RotateY : public Component {
 public:
  float seed = 100;  ///< degrees a second about its own Y

 protected:
  void OnStep() override;
};

/// Goes back to where it started when it falls out of the world.
class TrafficCone : public Component {
 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Vec3 startPos;
  Quat startRot;
  Ref<Body> rb;
};

/// A trigger that stands still until the player's truck touches it, and is then a loose solid for good.
class TrafficSign : public Component {
 public:
  bool hasFallen = false;

  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Body> rb;
  Ref<Collider> triggerCollider;
};

struct TextureGroup {
  std::vector<TexturePtr> textures;
};

/// Draws a texture for each material slot whenever it is enabled.
class ChangeTexture : public Component {
 public:
  Ref<MeshRenderer> mesh;
  std::vector<TextureGroup> texturesPerMaterial;

 protected:
  void OnEnable() override;
};

/// A flipbook for a material's glow. The material is changed in place, for everything that shares it.
class TexFramesEmissionOnly : public Component {
 public:
  std::vector<TexturePtr> frames;  ///< the material starts with the first
  int frame_rate = 0;
  MaterialPtr mat;

 protected:
  void OnStep() override;
  virtual void Show(const TexturePtr& frame) { mat->Set("_EmissionMap", frame); }

 private:
  size_t frameIndex = 0;
};

/// The same for its main texture as well.
class TexFrames : public TexFramesEmissionOnly {
 protected:
  void Show(const TexturePtr& frame) override;
};

}  // namespace korvo
