// For authors: a lane laid out by hand on a SplineContainer, with the tools to tidy it. The game itself reads
// only LaneDataa.
#pragma once

#include "freight/route/SplineToLine.h"
#include "platform/scene/Assets.h"

namespace korvo {

class JJFrete;

class LaneOptions : public Component {
 public:
  enum class Modo : uint16_t { Normal, Entrada, Saida };
  struct Connect {
    Ref<SplineContainer> lane;
    float time = 0;
  };
  struct Fork {
    Connect saida, entrada;
  };

  std::string guid;
  Modo modo = Modo::Normal;
  Ref<JJFrete> _place;
  std::vector<Fork> forks;

  /// After an edit: gives the lane an identity if it has none, and makes its forks leave from it.
  void Validate();
  static Vec3 ObterPosicaoMundo(const Connect& connection) {
    return connection.lane->PositionAt(connection.time);
  }
  /// Moves the object to the world's origin and leaves the knots where they are.
  void ZerarPivot();
  /// Puts each knot 2 m above the ground under it.
  void AjustarAltura();

 protected:
  void OnCreate() override { Validate(); }

 private:
  std::vector<Vec3> WorldKnots() const;
  void SetWorldKnots(std::vector<Vec3> knots);
};

/// A marker without data.
class PlaceScriptable : public Asset {};

}  // namespace korvo
