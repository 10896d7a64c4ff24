uniform sampler2D uMap;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 oColor;

#ifdef SMOOTH_EDGES
float Brightness(ivec2 pixel) { return texelFetch(uMap, pixel, 0).g; }

// Finds the direction of the edge through this pixel and blurs along it, never across.
vec4 SmoothedColor() {
  ivec2 last = textureSize(uMap, 0) - 1;
  ivec2 centre = ivec2(vUv / uTexel);
  ivec2 low = max(centre - 1, 0), high = min(centre + 1, last);
  vec2 slope = vec2(Brightness(ivec2(high.x, centre.y)) - Brightness(ivec2(low.x, centre.y)),
                    Brightness(ivec2(centre.x, high.y)) - Brightness(ivec2(centre.x, low.y)));
  vec2 along = vec2(-slope.y, slope.x) / (length(slope) + 0.06) * uTexel * 0.7;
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
