// A curved body panel such as a cab, a bonnet or a whole car, described by its plan at several heights.
//
// A spot on it is (s, y). `s` runs round the plan, positive on the right: 0 is the middle of the front, 2 to
// 5 the front corner, 6 the door's rear edge, 7 to 9 the rear corner and 10 the middle of the back.
#pragma once

#include <array>

#include "content/modelling/MeshBuilder.h"

namespace korvo {

class Shell {
 public:
  static constexpr float kCornerEnd = 5, kDoorEnd = 6, kBack = 10;

  /// All in metres. A level without width closes the top.
  struct Level {
    float y, halfWidth, front, back;
    float corner = 0.2f;  ///< radius
    float bow = 0.06f;    ///< how far the middle of the front stands ahead of its ends
  };
  struct Area {
    float left, right;  ///< s
    float bottom, top;  ///< m

    Area Mirrored() const { return {-right, -left, bottom, top}; }
  };
  /// One outline of a frame round an area.
  struct Rim {
    float inset, radius, lift;  ///< m
  };
  struct Arch {
    float z, y, radius;
  };

  Shell(std::vector<Level> levels, float doorEnd, float rearCorner);

  const std::vector<Level>& Levels() const { return levels; }
  Level LevelAt(float y) const;
  /// The same from `y` up, and upright from there down to `floor`.
  Shell Above(float y, float floor) const;

  Vec3 At(Vec2 spot, float lift = 0) const;
  Vec3 Normal(Vec2 spot) const;
  /// The spot of the front at `x`, or of the right side at `z`.
  Vec2 Front(float x, float y) const;
  Vec2 Side(float z, float y) const;
  /// Points along one height.
  std::vector<Vec3> Path(float left, float right, float y, float lift) const;

  /// `uv` fits a picture to the area.
  void Patch(MeshBuilder& kit, Area area, float lift = 0, Vec4 uv = {}) const;
  /// The same, seen from inside.
  void Lining(MeshBuilder& kit, Area area, float depth, Vec4 uv = {}) const;
  /// All the way round up to `top`, with wheel arches (front first) cut from both sides.
  void Skirt(MeshBuilder& kit, float top, const std::vector<Arch>& arches) const;
  void Frame(MeshBuilder& kit, Area area, const std::vector<Rim>& rims) const;

 private:
  static constexpr int kColumns = 11;
  using Row = std::array<Vec3, kColumns>;
  using Spots = std::vector<std::vector<Vec2>>;

  Row Plan(const Level& level) const;
  void SmoothNormals();
  std::pair<size_t, float> RowAt(float y) const;
  Vec3 Sample(const std::vector<Row>& rows, Vec2 spot) const;
  float Walk(float s, float y, float metres) const;
  std::vector<float> Heights(float bottom, float top) const;
  Spots Grid(Area area) const;
  std::vector<Vec3> RimPoints(Area area, Rim rim) const;
  void Skin(MeshBuilder& kit, const Spots& spots, float lift, Vec4 uv, bool inwards) const;

  std::vector<Level> levels;
  float doorEnd, rearCorner;
  std::vector<Row> points, normals;
};

}  // namespace korvo
