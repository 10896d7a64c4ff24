// A shadow caster, as the sun sees it.
#include "attributes.glsl"

uniform mat4 uObjectToClip;
#ifdef CUTOUT
out vec2 vUv;
#endif

void main() {
#ifdef CUTOUT
  vUv = aUv;
#endif
  gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}
