// A solid shape or a trigger volume. Without a body above it, it is scenery that follows its object.
#pragma once

#include <variant>

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace korvo {

class Body;

struct BoxShape {
  Vec3 size{1};
};
struct SphereShape {
  float radius = 0.5f;
};
/// Upright; the height includes the caps.
struct CapsuleShape {
  float radius = 0.5f, height = 2;
};
struct HullShape {
  std::vector<Vec3> points;
};
/// For scenery only. Its search tree is slow to build, so it may be made on a worker and shared.
struct MeshShape {
  static MeshShape From(const MeshPtr& mesh);
  std::shared_ptr<const struct CookedMesh> cooked;
};
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, HullShape, MeshShape>;

/// What tyres find on a collider.
enum class Ground { Asphalt, Dirt, Grass, Sand };

class Collider : public Component {
 public:
  explicit Collider(Shape shape, Vec3 center = {});
  ~Collider() override;

  // Read when the collider is enabled.
  Shape shape;
  Vec3 center;  ///< m, local
  float friction = 0.6f;
  Ground ground = Ground::Asphalt;

  bool IsTrigger() const;
  /// A trigger reports the solid colliders of bodies and characters that overlap it; one that is itself
  /// on a body or character also reports other triggers.
  Collider& SetTrigger(bool on = true);
  Body* AttachedBody() const;
  Bounds WorldBounds() const;

  struct State;
  State& Internal() const { return *state; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<State> state;
};

struct Collision {
  Collider& other;
  Vec3 point, normal;
  Vec3 relativeVelocity;  ///< m/s, just before the contact
};

}  // namespace korvo
