// The world's picture, stretched over the output.
#include "screen.glsl"

out vec2 vUv;

void main() {
  vUv = ScreenCorner() * 0.5 + 0.5;
  gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
}
