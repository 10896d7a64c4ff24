/*
 * Turns the movement and look input into walking, turning and head bob, once a frame while canMove
 * is set. Move keeps the velocity in moveDir between frames, so a Jump made between two of them
 * takes effect in the next Move. The stance and speed buttons act by rewriting walkingSpeed, which
 * Move and BobHead read.
 */
#include "vehicle/onfoot/CharacterControl.h"

#include "platform/input/Input.h"
#include "platform/physics/Character.h"
#include "platform/render/Camera.h"

namespace korvo {

void CharacterControl::OnCreate() {
  controller = Get<Character>();
  // Saved before Run or Crouch can overwrite walkingSpeed; Walk and Stand restore it.
  normalSpeed = walkingSpeed;
  if (playerCamera) camStartLocalPos = playerCamera->Owner().LocalPosition();
}

void CharacterControl::OnFrame() {
  if (!canMove) return;
  Move();
  Look();
  if (enableHeadBob && playerCamera) BobHead();
}

void CharacterControl::Move() {
  currentSpeed = Input::KeyHeld("LeftShift") ? runningSpeed : walkingSpeed;
  Vec3 direction = Owner().Forward() * RunAxis.y + Owner().Right() * RunAxis.x;
  // Only shortens: a diagonal of (1, 1) has length 1.41 and is cut to 1, while a half-pushed stick
  // keeps its slower pace.
  if (Length(direction) > 1) direction = Normalized(direction);
  moveDir.x = direction.x * currentSpeed;
  moveDir.z = direction.z * currentSpeed;
  if (!controller->Grounded())
    moveDir.y -= gravity * Time::Delta();
  else if (moveDir.y < 0)
    moveDir.y = -1;  // keeps the feet on the ground
  controller->Move(moveDir * Time::Delta());
}

void CharacterControl::Look() {
  rotationX = Clamp(rotationX - LookAxis.y * lookSpeed, -lookXLimit, lookXLimit);
  if (playerCamera) playerCamera->Owner().SetLocalRotation(Euler(rotationX, 0, 0));
  Owner().SetRotation(Euler(0, Owner().EulerAngles().y + LookAxis.x * lookSpeed, 0));
}

void CharacterControl::BobHead() {
  float speed = Length(Flat(controller->Velocity()));
  auto byPace = [&](float idle, float walk, float run) {
    return speed < 0.1f ? idle : speed < 0.8f * walkingSpeed ? walk : run;
  };
  bobTimer += byPace(idleFrequency, walkFrequency, runFrequency) * Time::Delta();
  Vec3 bob = Vec3(std::cos(bobTimer / 2) / 2, std::sin(bobTimer), 0) *
             byPace(idleAmplitude, walkAmplitude, runAmplitude);
  Object& head = playerCamera->Owner();
  head.SetLocalPosition(
      Lerp(head.LocalPosition(), camStartLocalPos + bob, Time::Delta() * smoothReturnSpeed));
}

void CharacterControl::Jump() {
  // Launch speed is sqrt(2gh): 3 m at 20 m/s^2 needs about 10.95 m/s.
  if (controller && controller->Grounded()) moveDir.y = std::sqrt(jumpHeight * 2 * gravity);
}

void CharacterControl::TakeStance(Vec3 scale, float speed, float rise) {
  // A repeated Crouch must not lower the player another 0.5 m.
  if (Distance(Owner().LocalScale(), scale) < 1e-5f) return;
  Owner().SetLocalScale(scale);
  walkingSpeed = speed;
  Owner().SetPosition(Owner().Position() + kUp * rise);
}

}  // namespace korvo
