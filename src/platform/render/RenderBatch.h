// Draws the solid surfaces of the mesh renderers beneath its object that share a material as one, in the
// object's space. A software driver spends far longer on each draw than on the triangles in it, and a
// vehicle is a hundred small parts in a handful of materials.
//
// Parts that keep still relative to the object are placed once. Parts that move relative to it (wheels,
// wipers, needles) are placed again on the processor in the frames that they move, in vertices of their
// own, and go back among the still ones once they have rested a while. Each renderer is still culled, given
// its detail level and its draw distance as if it were drawn alone: every camera and the shadows keep
// their own choice, and the indices are put together again only when that choice changes. Copies of a
// material that look just like it share its draw. Translucent slots are drawn alone, and the renderers
// beneath an object with a batch of its own belong to that one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace korvo {

namespace gl {
class GpuBatch;
class BatchIndices;
}  // namespace gl

class MeshRenderer;

class RenderBatch : public Component {
 public:
  /// A part rests this long before its vertices go back among the still ones.
  static constexpr int kRestFrames = 90;

  /// The renderers beneath, in its own order: those switched off too, once they have been on, so that
  /// switching a lamp or a part costs nothing. Only the live ones are drawn.
  size_t MemberCount() const { return members.size(); }
  const MeshRenderer* Member(size_t index) const { return members[index].renderer.Get(); }
  bool Moving(size_t index) const { return members[index].moving; }

  /// Catches up with renderers added, removed, reparented, moved, switched or given other meshes or
  /// materials. Once a frame is enough; the renderer calls it for every live batch before drawing.
  void Refresh();
  static void RefreshAll();
  /// Whether the batch draws this slot of one of its renderers, leaving nothing of it to draw alone.
  bool Takes(const MeshRenderer& renderer, size_t slot) const;

  /// One picture's choice, kept from frame to frame: a camera's view, or the shadows for it.
  enum class Pass : uint8_t { View, Shadows };
  /// One draw of a picture.
  struct Draw {
    const Material* material = nullptr;  ///< for shadows, the first of those merged
    uint32_t group = 0;
    bool moving = false;            ///< in the moving vertices, not the still ones
    uint32_t first = 0, count = 0;  ///< of the picture's indices for those vertices
    Bounds bounds;                  ///< in the world, round the renderers in it
    std::vector<uint32_t> members;  ///< the renderers in it
  };
  struct Picture {
    const void* key = nullptr;
    Pass pass = Pass::View;
    std::vector<uint8_t> chosen;  ///< per member: one more than its detail level, or 0 where left out
    std::vector<uint8_t> built;   ///< the choice that the indices were made for
    uint64_t builtFor = 0;        ///< the batch's layout they were made for
    std::vector<uint32_t> stillIndices, movingIndices;
    uint64_t indexVersion = 0;  ///< grows with every rebuild
    std::vector<Draw> draws;
    int64_t usedIn = 0;  ///< frame
    mutable std::shared_ptr<gl::BatchIndices> gpu;
  };

  /// Starts the choice of a picture, then Choose each renderer drawn in it and Finish.
  void Begin(const void* key, Pass pass);
  /// A renderer of this batch is drawn at the level of this mesh, which MeshAt gave.
  void Choose(const MeshRenderer& renderer, const Mesh* mesh);
  /// For a pass over all renderers: Chooses a renderer in its live batch, which is begun and added to `begun`
  /// the first time the pass meets it. Returns that batch, or null when the renderer is drawn alone.
  static RenderBatch* ChooseIn(std::vector<RenderBatch*>& begun, const void* key, Pass pass,
                               const MeshRenderer& renderer, const Mesh* mesh);
  /// The draws of the picture begun last, with their bounds brought up to date.
  const Picture& Finish();
  /// Whether a slot of a renderer is among those of a draw.
  bool InDraw(const MeshRenderer& renderer, size_t slot, const Draw& draw) const;
  /// The mesh that a member is drawn with in the picture, for drawing it alone after all.
  const Mesh* ChosenMesh(const Picture& picture, uint32_t member) const;

  /// The vertices in the batch's space, still and moving. Versions grow when they change.
  struct Vertices {
    std::vector<BatchVertex> list;
    uint64_t version = 0;
  };
  const Vertices& Still() const { return still; }
  const Vertices& MovingVertices() const { return moving; }
  /// Brings the moving vertices up to this frame's poses; Finish calls it when they are drawn.
  void PlaceMoving();

  mutable std::shared_ptr<gl::GpuBatch> gpu;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class MeshRenderer;

  /// A detail level's indices in one group, in a part's list.
  struct Run {
    uint32_t group, first, count;
  };
  struct Entry {
    Ref<MeshRenderer> renderer;
    std::vector<const Mesh*> levels;  ///< the mesh, then its details' meshes
    std::vector<MaterialPtr> materials;
    std::vector<int> groupOfSlot;  ///< -1 for a slot drawn alone
    Mat4 placement{1};             ///< from the renderer's object to the batch's
    Mat4 anchor{1};                ///< the placement when it last moved noticeably
    uint64_t poseStamp = 0;
    bool moving = false;
    int64_t movedIn = 0;                                  ///< frame
    uint64_t placedStamp = 0;                             ///< the pose that its moving vertices show
    uint32_t stillFirst = 0, movingFirst = 0;             ///< of its vertices, all levels in turn
    std::vector<std::vector<Run>> stillRuns, movingRuns;  ///< per level
  };
  /// The slots drawn with one material, or with others that look just like it.
  struct Group {
    const Material* material;
    Blend blend;
    bool twoSided;
    int decalLevel;
    Shading shading;
    std::vector<const Material*> alike = {};
  };

  /// Looks for the renderers beneath; true when they are not the members any more.
  bool Collect();
  void Bake();
  void LayOutMoving();
  void Place(Entry& member, std::vector<BatchVertex>& list, uint32_t first) const;
  Mat4 PlacementOf(const Object& object) const;
  bool StillMatches(const Entry& member) const;
  void Rebuild(Picture& picture) const;
  void UpdateBounds(Picture& picture) const;

  std::vector<Entry> members;
  std::vector<Group> groups;
  Vertices still, moving;
  std::vector<uint32_t> stillSource, movingSource;  ///< the runs' indices
  std::vector<Picture> pictures;
  size_t current = 0;   ///< the picture begun last
  uint64_t layout = 1;  ///< grows when the members, groups or moving set change
  uint64_t seenAdditions = UINT64_MAX, seenHierarchy = UINT64_MAX;
  int64_t refreshedIn = -1, placedIn = -1;
  bool stale = true, movingStale = false;
};

}  // namespace korvo
