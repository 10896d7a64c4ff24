// What the weather and the road leave on a surface.

uniform sampler2D uNoise;
uniform float uCoating;  // 0..1
uniform vec3 uEye;
uniform float uSeconds;

#ifdef DIRT
// Red dust, in patches that climb from the ground.
void AddDirt(inout vec3 color, inout vec2 polish) {
  vec3 noise = texture(uNoise, vec2(vLocal.z + vLocal.x * 0.8, vLocal.y * 0.6 + vLocal.x * 0.35) * 0.11).rgb;
  float low = Saturate(1.0 - vLocal.y * 0.28);
  float dirt = Saturate(uCoating * (0.5 + 1.3 * low) - noise.r * 0.6 - noise.g * 0.25 + uCoating * 0.25) * 0.85;
  color = mix(color, vec3(0.5, 0.34, 0.23) * (0.8 + 0.4 * noise.g), dirt);
  polish *= 1.0 - dirt;
}
#endif

#ifdef WET
// Darker all over, and a mirror where water stands.
void AddWetness(inout vec3 color, inout vec2 polish) {
  float hollow = texture(uNoise, (vOffset.xz + uEye.xz) * 0.02).r;
  float puddle = Saturate((hollow - 0.45) * 5.0);
  color *= 1.0 - uCoating * (0.32 + 0.08 * puddle) * (1.0 - 0.9 * color.r);  // paint does not soak
  polish.y = mix(polish.y, 0.6 + 0.24 * puddle, uCoating);
}
#endif

#ifdef WATER
vec3 Rippled(vec3 normal, float range) {
  vec2 place = vOffset.xz + uEye.xz;
  vec2 slope = texture(uNoise, place * 0.019 + uSeconds * 0.008).gb +
               texture(uNoise, place.yx * 0.043 - uSeconds * 0.012).gb - 1.0;
  return normalize(normal + vec3(slope.x, 0.0, slope.y) * (0.3 / (1.0 + range * 0.02)));
}
#endif

#ifdef DROPS
// One drop to a cell, which lands, lingers and dries. Gives its brightness and its opacity.
vec2 Drop(vec2 grid) {
  vec3 chance = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yzz) * chance.zyx);
  float age = fract(uSeconds * 0.17 + chance.x * 7.0 + chance.y * 13.0);
  float radius = (0.08 + 0.15 * fract(chance.z * 17.0)) * (1.0 - 0.5 * age * age);
  vec2 inside = (fract(grid) - 0.25 - 0.5 * chance.xy + vec2(0.0, age * 0.06 - 0.03)) / radius;
  float squared = dot(inside, inside);
  float present = step(chance.z, 0.55 * uCoating * uCoating) * Saturate((1.0 - age) * 5.0);
  // A drop is a lens: the bright sky shows in its lower half.
  return vec2(Saturate(0.5 - inside.y * 0.7), Saturate((1.0 - squared) * 3.0) * (0.35 + 0.4 * squared) * present);
}

vec4 Drops() {
  vec2 place = vec2(vLocal.x + vLocal.z * 0.7, vLocal.y);
  vec2 large = Drop(place * 24.0 + 100.0), small = Drop(place * 53.0 + 300.0);
  vec2 drop = large.y > small.y ? large : small;
  float mist = 0.1 * uCoating * uCoating;
  vec3 lens = uFogColor * (0.3 + 0.9 * drop.x) + drop.x * 0.22;
  return vec4(mix(uFogColor, lens, Saturate(drop.y * 4.0)), max(drop.y, mist));
}
#endif
