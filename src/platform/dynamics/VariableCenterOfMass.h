// Lets a setting move the centre of mass of its object's body up and down.
#pragma once

#include "platform/physics/Body.h"

namespace korvo {

class VariableCenterOfMass : public Component {
 public:
  float height = 0;  ///< m, in the body's frame

  void Apply() {
    if (Body* body = Get<Body>()) body->centerOfMass.y = height;
  }
};

}  // namespace korvo
