// Three vectors to a lamp: its offset from the eye and 1 / range^2; its light and the squared distance
// within which that levels off; the slope and offset of its cone.
uniform vec4 uLamps[LAMPS * 3];

void AddLamp(vec4 place, vec4 power, vec4 cone, vec3 normal, vec3 mirrored, float tightness,
             inout vec3 diffuse, inout vec3 sheen) {
  vec3 toLamp = place.xyz - vOffset;
  float squared = dot(toLamp, toLamp) + 1e-4;
  toLamp *= inversesqrt(squared);
  float edge = Saturate(dot(toLamp, cone.xyz) + cone.w) * Saturate(1.0 - squared * place.w);
#ifdef FOLIAGE
  float facing = 0.6;
#else
  // Generous at grazing angles, as rough ground is: that is how headlights meet the road.
  float cosine = dot(normal, toLamp);
  float facing = Saturate(min(0.55 + 0.45 * cosine, 0.55 + 4.0 * cosine));
#endif
  vec3 light = power.rgb * (edge * edge * facing / (squared + power.w));
  diffuse += light;
#ifdef GLOSS
  sheen += light * Highlight(dot(mirrored, toLamp), tightness);
#endif
}

// Written out, because a software driver indexes uniforms slowly in a loop.
#define ADD_LAMP(i) AddLamp(uLamps[i * 3], uLamps[i * 3 + 1], uLamps[i * 3 + 2], normal, mirrored, tightness, diffuse, sheen)

void AddLamps(vec3 normal, vec3 mirrored, float tightness, inout vec3 diffuse, inout vec3 sheen) {
  ADD_LAMP(0);
  ADD_LAMP(1);
#if LAMPS > 2
  ADD_LAMP(2);
  ADD_LAMP(3);
#endif
#if LAMPS > 4
  ADD_LAMP(4);
  ADD_LAMP(5);
#endif
#if LAMPS > 6
  ADD_LAMP(6);
  ADD_LAMP(7);
#endif
}
