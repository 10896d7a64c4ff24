/*
 * Turns the vertices of many mesh renderers into two shared lists, one for parts at rest and one
 * for moving parts, and lets each picture pick index runs out of them. Refresh finds what changed
 * and either bakes everything or adjusts single members. A picture then goes through Begin, Choose
 * for its renderers and Finish, which rebuilds its indices when its choice or the layout differs.
 * Versions and the layout counter tell the holders of derived data that theirs is out of date.
 * Renderers point back by batch and batchMember, which must agree with the members list.
 */
#include "platform/render/RenderBatch.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/LiveList.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

/// Pictures of cameras that have gone are let go after this many frames unused.
constexpr int64_t kPictureFrames = 300;

// A slot with no material, a translucent one, rain glass and anything with a decal level stays
// outside the groups and is drawn alone.
bool Batchable(const Material* material) {
  return material && (material->blend == Blend::Opaque || material->blend == Blend::Cutout) &&
         material->shading != Shading::RainGlass && material->decalLevel == 0;
}

/// Materials that draw alike may share a draw: such as the copies that each wheel makes of its tyre's to
/// carry the dirt, which the same level is written to. One that can glow is left alone, as lamps switch
/// often and would part from the rest each time.
bool LooksLike(const Material& a, const Material& b) {
  if (&a == &b) return true;
  if (a.shading != b.shading || a.blend != b.blend || a.twoSided != b.twoSided ||
      a.decalLevel != b.decalLevel || !a.glowGlobal.empty() || !b.glowGlobal.empty() ||
      a.Has("_EmissionColor") || b.Has("_EmissionColor"))
    return false;
  // The resolved values are compared, not the materials' addresses, so separate copies with equal
  // values pass.
  const Material::Values &x = a.Resolved(), &y = b.Resolved();
  return x.base == y.base && x.map == y.map && x.skin == y.skin && x.emissionMap == y.emissionMap &&
         x.metallic == y.metallic && x.smoothness == y.smoothness && x.dirt == y.dirt &&
         x.tyreShine == y.tyreShine && x.wetness == y.wetness && x.drops == y.drops &&
         x.emissive == y.emissive && x.flashing == y.flashing;
}

/// A part that the physics puts down afresh each frame stirs by a few micrometres while it stands; moves
/// smaller than this are left unplaced, being far below a pixel from any camera.
bool Near(const Mat4& a, const Mat4& b) {
  // The first three columns hold turn and scale and the last the offset in metres, so one limit of
  // 50 micrometres serves for both. The bottom row is skipped, as it is the same in every affine
  // placement.
  constexpr float kStir = 5e-5f;  // m, and its share of a turn
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 3; ++row)
      if (std::abs(a[column][row] - b[column][row]) > kStir) return false;
  return true;
}

// A scale of (-1, 1, 1) has determinant -1 and mirrors; (-1, -1, 1) has +1 and is merely half a
// turn.
bool Mirrors(const Mat4& placement) { return glm::determinant(glm::mat3(placement)) < 0; }

/// Where a renderer is drawn alone, as it would be without a batch.
std::vector<const Mesh*> LevelsOf(const MeshRenderer& renderer) {
  std::vector<const Mesh*> levels{renderer.mesh.get()};
  for (const MeshRenderer::Detail& detail : renderer.details) levels.push_back(detail.mesh.get());
  return levels;
}

}  // namespace

void RenderBatch::OnEnable() {
  LiveList<RenderBatch>::Add(this);
  // Renderers may have come or gone while it was off, so the next Refresh searches whatever the
  // stamps say.
  stale = true;
}

// Switched off, or on an object that is, it keeps what it baked: a car that the traffic sends out again
// needs none of it done anew.
void RenderBatch::OnDisable() { LiveList<RenderBatch>::Remove(this); }

void RenderBatch::OnDestroy() {
  // A renderer may have gone already or have been claimed by another batch since; only links that
  // still lead here are cut.
  for (Entry& member : members)
    if (MeshRenderer* renderer = member.renderer.Get(); renderer && renderer->batch.Get() == this)
      renderer->batch = nullptr;
}

void RenderBatch::RefreshAll() {
  for (RenderBatch* batch : LiveList<RenderBatch>::All()) batch->Refresh();
}

void RenderBatch::Refresh() {
  int64_t frame = Time::FrameCount();
  // The exchange stores this frame and hands back the last one, so further calls in the same frame
  // return here. What changes after the first call is picked up in the next frame.
  if (std::exchange(refreshedIn, frame) == frame) return;
  // Renderers are made all over the world; those beneath are looked for again only once one has been.
  // Switching one off or on changes nothing here, as only the live ones are chosen to be drawn.
  uint64_t additions = MeshRenderer::Creations() + LiveList<RenderBatch>::Additions();
  bool search = stale;
  if (std::exchange(seenAdditions, additions) != additions) search = true;
  if (std::exchange(seenHierarchy, Object::HierarchyStamp()) != Object::HierarchyStamp()) search = true;
  bool rebake = false;
  // This has to come before the pose loop below, which follows the renderer references without
  // checking them: a member whose renderer is gone forces a bake and an early return.
  for (const Entry& member : members)
    if (!rebake && !StillMatches(member)) rebake = search = true;
  // Materials can be edited in place, which leaves the members' pointers equal. So the group's
  // traits are compared with those noted at the bake, and its lookalikes with its first material.
  for (const Group& group : groups) {
    const Material& material = *group.material;
    if (material.blend != group.blend || material.twoSided != group.twoSided ||
        material.decalLevel != group.decalLevel || material.shading != group.shading)
      rebake = true;
    for (const Material* other : group.alike)
      if (!rebake && !LooksLike(*other, material)) rebake = true;
  }
  // Collect replaces the members when it returns true, and the new entries have no runs until Bake
  // fills them. When it returns false, a bake asked for above still goes ahead.
  if (search && Collect()) rebake = true;
  if (rebake) return Bake();

  bool mirrored = false;
  for (Entry& member : members) {
    uint64_t stamp = member.renderer->Owner().PoseStampUnder(Owner());
    if (stamp != std::exchange(member.poseStamp, stamp)) {
      Mat4 placement = PlacementOf(member.renderer->Owner());
      // A still part is measured against where it was last placed, not against the previous frame,
      // so slow creep adds up: at 20 micrometres a frame it passes the limit in the third. A part
      // already moving follows every change exactly.
      if (placement != member.placement && (member.moving || !Near(placement, member.placement))) {
        // Turned inside out: its triangles are wound the other way round, which only baking does.
        if (Mirrors(placement) != Mirrors(member.placement)) mirrored = true;
        member.placement = placement;
        // The rest period starts anew only when the part gets clear of its anchor. Trembling
        // around one spot leaves movedIn alone, so such a part can still come to rest.
        if (!Near(placement, member.anchor)) {
          member.anchor = placement;
          member.movedIn = frame;
        }
        if (!std::exchange(member.moving, true)) movingStale = true;
      }
    }
    // Last moved in frame 1000, a part rests from frame 1091, the first at which the difference is
    // above 90.
    if (member.moving && frame - member.movedIn > kRestFrames) {
      // At rest again: its still vertices are placed anew and drawn with the others.
      member.moving = false;
      // Its range in the still list was kept while it moved, so the old runs fit and just the
      // vertices are rewritten.
      Place(member, still.list, member.stillFirst);
      ++still.version;
      movingStale = true;
    }
  }
  // A bake lays out the moving list as well, so it takes the place of the lighter step.
  if (mirrored) {
    Bake();
  } else if (std::exchange(movingStale, false)) {
    LayOutMoving();
  }
}

// Compares the live renderer with what Bake copied from it: owner, place in the hierarchy,
// materials, mesh and detail meshes in order. Materials are compared by pointer, so edits inside
// one are left to Refresh.
bool RenderBatch::StillMatches(const Entry& member) const {
  const MeshRenderer* renderer = member.renderer.Get();
  if (!renderer || renderer->batch.Get() != this) return false;
  if (renderer->Owner().PoseStampUnder(Owner()) == UINT64_MAX) return false;  // gone elsewhere
  if (renderer->materials != member.materials || renderer->mesh.get() != member.levels.front() ||
      renderer->details.size() + 1 != member.levels.size())
    return false;
  for (size_t i = 0; i < renderer->details.size(); ++i)
    if (renderer->details[i].mesh.get() != member.levels[i + 1]) return false;
  return true;
}

// Walks the objects depth first, which fixes the order of the members. The same renderers in
// another order therefore count as a change.
bool RenderBatch::Collect() {
  std::vector<MeshRenderer*> found;
  auto visit = [&](auto& self, Object& object) -> void {
    // The batch's own object is exempt from this test, or the walk would end at its root.
    if (&object != &Owner() && object.Get<RenderBatch>()) return;  // it draws its own
    for (Component* component : object.Components())
      if (auto* renderer = dynamic_cast<MeshRenderer*>(component); renderer && renderer->made)
        found.push_back(renderer);
    for (int i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
  };
  visit(visit, Owner());

  stale = false;
  bool same = found.size() == members.size();
  for (size_t i = 0; same && i < found.size(); ++i)
    same = members[i].renderer.Get() == found[i] && found[i]->batch.Get() == this;
  if (same) return false;

  // Renderers that dropped out are released before the list is cleared, since the list is the way
  // to reach them. One that another batch has claimed keeps its new link.
  for (Entry& member : members)
    if (MeshRenderer* renderer = member.renderer.Get();
        renderer && renderer->batch.Get() == this && std::ranges::find(found, renderer) == found.end())
      renderer->batch = nullptr;
  members.clear();
  for (MeshRenderer* renderer : found) {
    renderer->batch = this;
    // The position in the list is the renderer's key in Takes and Choose and in a picture's
    // choice, so members may not be reordered without renewing it.
    renderer->batchMember = static_cast<uint32_t>(members.size());
    members.push_back({.renderer = renderer});
  }
  return true;
}

// Climbs from the object towards the batch, putting each parent's transform on the left: a hub
// beneath an axle gives axle * hub. The batch's own transform is left out, so a vehicle driving
// along leaves its parts' placements unchanged.
Mat4 RenderBatch::PlacementOf(const Object& object) const {
  Mat4 placement(1);
  for (const Object* part = &object; part && part != &Owner(); part = part->Parent())
    placement = Compose(part->LocalPosition(), part->LocalRotation(), part->LocalScale()) * placement;
  return placement;
}

// Starts over from the members: sorts their slots into groups, lays all detail levels one after
// another in the still list and notes where each run of indices lies. All parts begin as still;
// one that goes on moving is noticed by a later Refresh.
void RenderBatch::Bake() {
  groups.clear();
  still.list.clear();
  stillSource.clear();
  ++still.version;
  for (Entry& member : members) {
    const MeshRenderer& renderer = *member.renderer;
    member.levels = LevelsOf(renderer);
    member.materials = renderer.materials;
    member.poseStamp = renderer.Owner().PoseStampUnder(Owner());
    member.placement = member.anchor = PlacementOf(renderer.Owner());
    member.moving = false;
    member.groupOfSlot.assign(renderer.materials.size(), -1);
    for (size_t slot = 0; slot < renderer.materials.size(); ++slot) {
      const Material* material = renderer.materials[slot].get();
      if (!Batchable(material)) continue;
      // The first group that looks alike wins, and its first material stands for all of them.
      // Groups are only appended here, so the indexes already given to slots stay good.
      auto found = std::ranges::find_if(
          groups, [&](const Group& group) { return LooksLike(*material, *group.material); });
      if (found == groups.end())
        found = groups.insert(groups.end(), {material, material->blend, material->twoSided,
                                             material->decalLevel, material->shading});
      else if (found->material != material && std::ranges::find(found->alike, material) == found->alike.end())
        found->alike.push_back(material);
      member.groupOfSlot[slot] = static_cast<int>(found - groups.begin());
    }
    member.stillFirst = static_cast<uint32_t>(still.list.size());
    member.stillRuns.clear();
    for (const Mesh* level : member.levels) {
      // A level without a mesh gets an empty list of runs all the same, so that stillRuns can be
      // indexed by level.
      auto& runs = member.stillRuns.emplace_back();
      if (!level) continue;
      auto base = static_cast<uint32_t>(still.list.size());
      still.list.resize(still.list.size() + level->vertices.size());
      // A slot needs both indices in the mesh and a material on the renderer; whichever list is
      // longer has its surplus passed over.
      size_t slots = std::min(level->slots.size(), member.groupOfSlot.size());
      bool mirrored = Mirrors(member.placement);
      for (size_t slot = 0; slot < slots; ++slot) {
        if (member.groupOfSlot[slot] < 0 || level->slots[slot].empty()) continue;
        Run run{static_cast<uint32_t>(member.groupOfSlot[slot]), static_cast<uint32_t>(stillSource.size()),
                static_cast<uint32_t>(level->slots[slot].size())};
        const std::vector<uint32_t>& indices = level->slots[slot];
        // Mesh indices count from the level's own first vertex. With base 300, the triangle 0, 1,
        // 2 becomes 300, 301, 302, or 300, 302, 301 when mirrored.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
          // A mirrored part turns inside out once it is placed, unless its triangles are turned too.
          stillSource.insert(stillSource.end(), {base + indices[i], base + indices[mirrored ? i + 2 : i + 1],
                                                 base + indices[mirrored ? i + 1 : i + 2]});
        }
        runs.push_back(run);
      }
    }
    // Placed once the list has been grown for all levels, as Place writes through a plain pointer
    // that growth could leave dangling.
    Place(member, still.list, member.stillFirst);
  }
  ++layout;
  LayOutMoving();
}

// Writes the vertices of all levels from `first` on, in the order in which Bake and LayOutMoving
// counted them. The list must already have room for them.
void RenderBatch::Place(Entry& member, std::vector<BatchVertex>& list, uint32_t first) const {
  const Mat4& placement = member.placement;
  // Under uneven scale, normals need the inverse transpose to stay at right angles to the surface:
  // a scale of (2, 1, 1) gives (0.5, 1, 1). They are not brought back to unit length here.
  glm::mat3 normals = glm::inverseTranspose(glm::mat3(placement));
  BatchVertex* out = list.data() + first;
  for (const Mesh* level : member.levels) {
    if (!level) continue;
    for (const Vertex& vertex : level->vertices) {
      *out++ = {.vertex = {.position = Vec3(placement * Vec4(vertex.position, 1)),
                           .normal = normals * vertex.normal,
                           .uv = vertex.uv,
                           .color = vertex.color},
                .local = vertex.position};
    }
  }
}

// Rebuilds the moving list from the members marked as moving. Every detail level is included, so a
// camera that switches level needs other indices but no other vertices.
void RenderBatch::LayOutMoving() {
  moving.list.clear();
  movingSource.clear();
  ++moving.version;
  for (Entry& member : members) {
    member.movingRuns.clear();
    if (!member.moving) continue;
    member.movingFirst = static_cast<uint32_t>(moving.list.size());
    // The same runs as among the still vertices, moved to its place here.
    uint32_t shift = member.movingFirst - member.stillFirst;
    size_t vertices = 0;
    for (size_t level = 0; level < member.levels.size(); ++level) {
      auto& runs = member.movingRuns.emplace_back();
      if (member.levels[level]) vertices += member.levels[level]->vertices.size();
      for (Run run : member.stillRuns[level]) {
        auto first = static_cast<uint32_t>(movingSource.size());
        // The shift is unsigned and may wrap, which comes out right: from 500 among the still to
        // 100 here it is 2^32 - 400, and index 530 becomes 130.
        for (uint32_t i = 0; i < run.count; ++i) movingSource.push_back(stillSource[run.first + i] + shift);
        runs.push_back({run.group, first, run.count});
      }
    }
    moving.list.resize(moving.list.size() + vertices);
    Place(member, moving.list, member.movingFirst);
    member.placedStamp = member.poseStamp;
  }
  ++layout;
}

// Rewrites vertices where they lie, so runs and picture indices stay valid. It uses the placements
// that Refresh worked out, so Refresh has to run first in the frame.
void RenderBatch::PlaceMoving() {
  int64_t frame = Time::FrameCount();
  if (std::exchange(placedIn, frame) == frame) return;
  bool changed = false;
  for (Entry& member : members) {
    // Members just laid out by LayOutMoving carry the current stamp already and are not placed
    // twice.
    if (!member.moving || member.placedStamp == member.poseStamp) continue;
    Place(member, moving.list, member.movingFirst);
    member.placedStamp = member.poseStamp;
    changed = true;
  }
  if (changed) ++moving.version;
}

// Takes goes first because it checks both indexes that are then used unchecked.
bool RenderBatch::InDraw(const MeshRenderer& renderer, size_t slot, const Draw& draw) const {
  return Takes(renderer, slot) &&
         members[renderer.batchMember].groupOfSlot[slot] == static_cast<int>(draw.group);
}

bool RenderBatch::Takes(const MeshRenderer& renderer, size_t slot) const {
  if (renderer.batch.Get() != this || renderer.batchMember >= members.size()) return false;
  const Entry& member = members[renderer.batchMember];
  return slot < member.groupOfSlot.size() && member.groupOfSlot[slot] >= 0;
}

// Refresh comes first, as it may change the number of members, which sets the size of the choice.
void RenderBatch::Begin(const void* key, Pass pass) {
  Refresh();
  int64_t frame = Time::FrameCount();
  // A picture last used in frame 1000 goes in frame 1301. Pictures are erased before the search,
  // since erasing shifts the ones behind.
  std::erase_if(pictures, [&](const Picture& picture) { return frame - picture.usedIn > kPictureFrames; });
  auto found = std::ranges::find_if(
      pictures, [&](const Picture& picture) { return picture.key == key && picture.pass == pass; });
  if (found == pictures.end()) found = pictures.insert(pictures.end(), Picture{.key = key, .pass = pass});
  found->usedIn = frame;
  found->chosen.assign(members.size(), 0);
  // Choose and Finish work on this one picture, so a pass has to finish before the same batch
  // begins another. An index outlives the growth of the list, where a pointer might not.
  current = found - pictures.begin();
}

void RenderBatch::Choose(const MeshRenderer& renderer, const Mesh* mesh) {
  if (renderer.batch.Get() != this || current >= pictures.size()) return;
  const Entry& member = members.at(renderer.batchMember);
  auto level = std::ranges::find(member.levels, mesh);
  // Stored one higher than the level, leaving 0 for a member left out: the main mesh gives 1 and
  // the first detail 2. A mesh that is not among the levels leaves the member out.
  if (level != member.levels.end())
    pictures[current].chosen[renderer.batchMember] = static_cast<uint8_t>(level - member.levels.begin() + 1);
}

RenderBatch* RenderBatch::ChooseIn(std::vector<RenderBatch*>& begun, const void* key, Pass pass,
                                   const MeshRenderer& renderer, const Mesh* mesh) {
  RenderBatch* batch = renderer.Batch();
  if (!batch) return nullptr;
  // Begin wipes the choices made so far, so it may run just once per batch in a pass; `begun` is
  // the record of that.
  if (std::ranges::find(begun, batch) == begun.end()) {
    batch->Begin(key, pass);
    begun.push_back(batch);
  }
  batch->Choose(renderer, mesh);
  return batch;
}

// The returned picture lives in the list that Begin adds to and erases from, so the reference
// should not be kept past the next Begin.
const RenderBatch::Picture& RenderBatch::Finish() {
  Picture& picture = pictures.at(current);
  if (picture.chosen != picture.built || picture.builtFor != layout) Rebuild(picture);
  // The draws are known only after the rebuild. When none shows a moving part, the work of placing
  // them is saved.
  for (const Draw& draw : picture.draws)
    if (draw.moving) PlaceMoving();
  UpdateBounds(picture);
  return picture;
}

const Mesh* RenderBatch::ChosenMesh(const Picture& picture, uint32_t member) const {
  uint8_t level = picture.chosen.at(member);
  return level ? members.at(member).levels.at(level - 1) : nullptr;
}

// Goes through the groups once for the still list and once for the moving one, copying the runs of
// the chosen levels so that each draw is one unbroken range of indices.
void RenderBatch::Rebuild(Picture& picture) const {
  picture.built = picture.chosen;
  picture.builtFor = layout;
  ++picture.indexVersion;
  picture.stillIndices.clear();
  picture.movingIndices.clear();
  picture.draws.clear();

  // Shadows need nothing of a material but its holes and its sidedness, so the solid ones of either
  // sidedness go together.
  std::vector<uint32_t> order(groups.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  bool shadows = picture.pass == Pass::Shadows;
  auto mergesWith = [&](const Group& a, const Group& b) {
    return shadows && a.blend != Blend::Cutout && b.blend != Blend::Cutout && a.twoSided == b.twoSided;
  };
  if (shadows)
    std::ranges::stable_sort(order, std::less(), [&](uint32_t i) {
      // Merging looks only at the draw just before, so those that can merge must be neighbours:
      // solid one-sided, then solid two-sided, then cutouts.
      return groups[i].blend == Blend::Cutout ? 2 : groups[i].twoSided ? 1 : 0;
    });

  for (bool inMoving : {false, true}) {
    std::vector<uint32_t>& out = inMoving ? picture.movingIndices : picture.stillIndices;
    const std::vector<uint32_t>& source = inMoving ? movingSource : stillSource;
    // Begins empty for each vertex list, as a draw cannot reach across two. It is set again after
    // each push, which may move the draws in memory.
    Draw* last = nullptr;
    for (uint32_t group : order) {
      Draw draw{.material = groups[group].material, .group = group, .moving = inMoving};
      draw.first = static_cast<uint32_t>(out.size());
      for (uint32_t index = 0; index < members.size(); ++index) {
        const Entry& member = members[index];
        uint8_t level = picture.chosen[index];
        if (!level || member.moving != inMoving) continue;
        bool in = false;
        for (const Run& run : (inMoving ? member.movingRuns : member.stillRuns)[level - 1]) {
          if (run.group != group) continue;
          out.insert(out.end(), source.begin() + run.first, source.begin() + run.first + run.count);
          in = true;
        }
        if (in) draw.members.push_back(index);
      }
      draw.count = static_cast<uint32_t>(out.size()) - draw.first;
      if (draw.count == 0) continue;
      if (last && mergesWith(groups[last->group], groups[group])) {
        // The new indices lie directly behind the last draw's: first 0 and count 300, followed by
        // 60 more, become count 360.
        last->count += draw.count;
        // A member with slots in both groups is listed once.
        for (uint32_t index : draw.members)
          if (std::ranges::find(last->members, index) == last->members.end()) last->members.push_back(index);
        continue;
      }
      picture.draws.push_back(std::move(draw));
      last = &picture.draws.back();
    }
  }
}

// Runs at every Finish, since renderers travel through the world while the indices stay the same.
void RenderBatch::UpdateBounds(Picture& picture) const {
  for (Draw& draw : picture.draws) {
    draw.bounds = {};
    for (uint32_t index : draw.members) draw.bounds.Include(members[index].renderer->WorldBounds());
  }
}

}  // namespace korvo
