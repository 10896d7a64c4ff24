// The screens' triangles, already in clip space.
#include "attributes.glsl"

out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition, 1.0);
}
