// A lamp's glare, in clip space. The normal holds the lamp's place and depth in the world's picture, and
// the glare fades with the share of the pixels around there that something nearer covers.
#include "attributes.glsl"

uniform sampler2D uDepth;
uniform vec2 uTexel;
out vec2 vUv;
out vec4 vColor;

void main() {
  float seen = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      seen += step(aNormal.z, textureLod(uDepth, aNormal.xy + vec2(x, y) * uTexel * 2.0, 0.0).r);
  vUv = aUv;
  vColor = vec4(aColor.rgb, aColor.a * min(seen / 6.0, 1.0));
  gl_Position = vec4(seen > 0.0 ? aPosition : vec3(0.0), 1.0);
}
