uniform sampler2D uMap;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 oColor;

#ifdef SMOOTH_EDGES
float Brightness(vec2 corner) { return texture(uMap, vUv + corner * uTexel).g; }

// Finds the direction of the edge through this pixel and blurs along it, never across. The nearer an edge
// is to level or upright, the longer its steps are and the further the blur reaches.
vec4 SmoothedColor() {
  float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
  float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, rising + falling);
  along /= length(along) + 0.08;
  along *= uTexel * (1.15 - 1.3 * abs(along.x * along.y));
  return 0.5 * (texture(uMap, vUv + along) + texture(uMap, vUv - along));
}
#endif

// More contrast and colour, warm highlights over cool shadows, and darker corners.
vec3 Graded(vec3 color) {
  float grey = dot(color, vec3(0.3, 0.55, 0.15));
  color = clamp(mix(vec3(grey), color, 1.1), 0.0, 1.0);
  color = mix(color, color * color * (3.0 - 2.0 * color), 0.2);
  color *= mix(vec3(0.98, 1.0, 1.05), vec3(1.04, 1.01, 0.96), grey);
  vec2 fromCentre = vUv - 0.5;
  float corner = dot(fromCentre, fromCentre);
  return color * (1.0 - corner * corner * 1.2);
}

void main() {
#ifdef SMOOTH_EDGES
  oColor = SmoothedColor();
#else
  oColor = texture(uMap, vUv);
#endif
#ifdef GRADE
  oColor.rgb = Graded(oColor.rgb);
#endif
}
