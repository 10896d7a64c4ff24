/*
 * Runs three timed jobs that share the levels and the slot lists. One raises the dirt while the
 * body moves, one lists the materials that can show dirt or shine, and one writes the levels into
 * them. The sand triggers change only the rate.
 */
#include "vehicle/dirt/DirtControl.h"

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {

namespace {
constexpr char kDirt[] = "_DirtLevel", kShine[] = "_NivelPretinho";
constexpr float kPeriod = 0.1f;  // s
}  // namespace

void DirtControl::OnStart() {
  currentDirtLevel = 0;
  Every(2, 3, [this] { FindRenders(); });
  Every(1, 0.4, [this] { Loop(); });
  Start(AcumulandoSujeira());
}

Routine DirtControl::AcumulandoSujeira() {
  for (;;) {
    // On the road the level gains 0.00005 each time, so a full 1 takes about 2000 s of driving,
    // and 500 s on sand.
    if (rb && Length(rb->Velocity()) > speedThreshold)
      currentDirtLevel = std::min(currentDirtLevel + dirtMult * kPeriod, maxDirtLevel);
    co_await Seconds(kPeriod);
  }
}

void DirtControl::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == "Sand") dirtMult = kOnSand;
}

void DirtControl::OnTriggerExit(Collider& other) {
  if (other.Owner().tag == "Sand") dirtMult = kOnRoad;
}

void DirtControl::FindRenders() {
  // Cleared first, because the search repeats and would list each slot again.
  rends.clear();
  PRETINrends.clear();
  for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Search::All)) {
    for (size_t i = 0; i < renderer->materials.size(); ++i) {
      const MaterialPtr& material = renderer->materials[i];
      Slot slot{renderer, static_cast<uint8_t>(i)};
      if (material && material->Has(kDirt)) rends.push_back(slot);
      if (material && material->Has(kShine)) PRETINrends.push_back(slot);
    }
  }
}

void DirtControl::Loop() {
  auto write = [](const std::vector<Slot>& slots, const char* property, float level) {
    // The workshop may have exchanged a part since it was listed.
    for (const auto& [renderer, index] : slots)
      if (renderer && index < renderer->materials.size()) renderer->OwnMaterial(index).Set(property, level);
  };
  // The shine only falls here: dirt up to 0.2 of the maximum leaves it alone, and 0.6 caps it at
  // 0.5.
  pretinhoLevel = std::min(pretinhoLevel, 1 - InverseLerp(0.2f, 1, currentDirtLevel / maxDirtLevel));
  write(rends, kDirt, currentDirtLevel);
  write(PRETINrends, kShine, pretinhoLevel);
}

}  // namespace korvo
