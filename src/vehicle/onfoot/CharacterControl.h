// The player on foot: walks, runs, crouches, jumps and looks around. Its object carries a Character.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Camera;
class Character;

class CharacterControl : public Component {
 public:
  // The input, written every frame: sideways and forward; yaw and pitch.
  Vec2 RunAxis, LookAxis;
  bool canMove = true;

  float walkingSpeed = 7.5f;                    ///< m/s, now; the buttons change it
  float runningSpeed = 11.5f, crouchSpeed = 4;  ///< m/s
  float jumpHeight = 3;                         ///< m
  float gravity = 20;                           ///< m/s^2
  Vec3 crouchScale{1, 0.5f, 1}, playerScale{1};

  Ref<Camera> playerCamera;
  float lookSpeed = 2;
  float lookXLimit = 85;  ///< degrees

  bool enableHeadBob = true;
  float idleAmplitude = 0.015f, walkAmplitude = 0.05f, runAmplitude = 0.09f;  ///< m
  float idleFrequency = 1.5f, walkFrequency = 6, runFrequency = 9;            ///< rad/s
  float smoothReturnSpeed = 5;                                                ///< 1/s

  void Jump();
  void Run() { walkingSpeed = runningSpeed; }
  void Walk() { walkingSpeed = normalSpeed; }
  void Crouch() { TakeStance(crouchScale, crouchSpeed, -0.5f); }
  void Stand() { TakeStance(playerScale, normalSpeed, 0.5f); }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Move();
  void Look();
  void BobHead();
  void TakeStance(Vec3 scale, float speed, float rise);

  Ref<Character> controller;
  Vec3 moveDir;  ///< m/s
  Vec3 camStartLocalPos;
  float normalSpeed = 0, currentSpeed = 0;  ///< m/s
  float rotationX = 0;                      ///< degrees
  float bobTimer = 0;                       ///< rad
};

}  // namespace korvo
