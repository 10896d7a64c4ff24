/*
 * Holds scenery behaviours that work independently of each other. The spinners turn by a rate
 * times the frame or step time, while the cone and the sign act through their physics bodies. The
 * others put textures into materials: ChangeTexture when it is enabled, the flipbooks as time
 * passes.
 */
#include "world/props/Props.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace korvo {

void CDRotation::OnFrame() { Owner().Rotate(Euler(0, 0, -speed * Time::Delta())); }

void RotateY::OnStep() { Owner().Rotate(Euler(0, seed * Time::kStep, 0)); }

void TrafficCone::OnStart() {
  startPos = Owner().Position();
  startRot = Owner().Rotation();
  rb = Get<Body>();
}

void TrafficCone::OnFrame() {
  constexpr float kLowest = -5;  // m
  if (Owner().Position().y >= kLowest) return;
  // Without this the cone would return to its place still carrying the speed of its fall.
  if (rb) {
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
  }
  Owner().SetPose(startPos, startRot);
}

void TrafficSign::OnCreate() {
  rb = Get<Body>();
  triggerCollider = Get<Collider>();
  if (!rb) return;
  rb->SetKinematic(true);
  rb->useGravity = false;
}

void TrafficSign::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so contact with anything else does not use up hasFallen.
  if (other.Owner().tag != "Player" || std::exchange(hasFallen, true)) return;
  if (rb) {
    rb->SetKinematic(false);
    rb->useGravity = true;
  }
  // A trigger does not collide, so the freed sign would drop through the ground if it stayed one.
  if (triggerCollider) triggerCollider->SetTrigger(false);
}

void ChangeTexture::OnEnable() {
  if (!mesh || texturesPerMaterial.empty())
    return Log::Warning("ChangeTexture: the renderer or the texture lists are not set");
  for (size_t slot = 0; slot < mesh->materials.size(); ++slot) {
    Material& own = mesh->OwnMaterial(static_cast<int>(slot));
    // A slot with no list, or an empty one, keeps its texture.
    if (slot < texturesPerMaterial.size() && !texturesPerMaterial[slot].textures.empty())
      own.Set("_BaseMap", Random::Shared().Pick(texturesPerMaterial[slot].textures));
  }
}

void TexFramesEmissionOnly::OnStep() {
  if (frames.empty() || !mat) return;
  // The frame comes from the clock, so a delay skips pictures instead of slowing the sequence. At
  // 10 frames/s with 4 pictures, 1.25 s gives 12 % 4 = 0.
  size_t frame = static_cast<size_t>(Time::Now() * frame_rate) % frames.size();
  if (std::exchange(frameIndex, frame) != frame) Show(frames[frame]);
}

void TexFrames::Show(const TexturePtr& frame) {
  mat->Set("_BaseMap", frame);
  TexFramesEmissionOnly::Show(frame);
}

}  // namespace korvo
