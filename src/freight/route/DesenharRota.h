// Draws the loaded zone's part of a job's route, flat, for the map's camera.
#pragma once

#include "freight/route/LaneDataa.h"
#include "platform/scene/Component.h"

namespace korvo {

class LineRenderer;

class DesenharRota : public Component {
 public:
  Ref<LaneDataa> laneData;
  Ref<LineRenderer> lineRenderer;

  void Ligar(const JJFrete* origin, const JJFrete* destination);
  void Desligar() { Owner().SetActive(false); }
  void ProcurarRota(int zone, const JJFrete* origin, const JJFrete* destination);
  /// The whole route found last, through every zone.
  const std::vector<LaneDataa::Leg>& Route() const { return route; }

  /// Appends points of `at` after t0 and up to t1, halving the interval wherever it bends by more than
  /// `maxAngle` degrees.
  static void AmostraAdaptativa(const std::function<Vec3(float)>& at, float t0, float t1, float maxAngle,
                                std::vector<Vec3>& points);

 private:
  void DesenharRotaPerfeita(int zone);
  float ExitOf(size_t leg) const;

  std::vector<LaneDataa::Leg> route;
};

}  // namespace korvo
