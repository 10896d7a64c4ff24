// The sky, on the far plane.
#include "screen.glsl"

uniform mat3 uPictureToRay;
out vec3 vRay;

void main() {
  vRay = uPictureToRay * vec3(ScreenCorner(), 1.0);
  gl_Position = vec4(ScreenCorner(), 1.0, 1.0);
}
