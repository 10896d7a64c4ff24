uniform sampler2D uMap;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
#ifdef MAP
  oColor = vColor * texture(uMap, vUv);
#else
  oColor = vColor;
#endif
}
