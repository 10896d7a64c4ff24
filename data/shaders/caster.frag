#ifdef CUTOUT
uniform sampler2D uMap;
in vec2 vUv;
#endif

void main() {
#ifdef CUTOUT
  if (texture(uMap, vUv).a < 0.45) discard;
#endif
}
