uniform sampler2D uMap;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
  vec4 glare = texture(uMap, vUv);
  float core = glare.a * glare.a * glare.a;  // the middle of a bright lamp burns towards white
  oColor = vec4(mix(vColor.rgb, vec3(1.0), core * 0.5), vColor.a) * glare;
}
