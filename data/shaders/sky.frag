// Colours here are display colours: the sky is painted, not lit.
#include "fog.glsl"

uniform sampler2D uNoise;
uniform vec3 uZenith, uHorizon, uToSun, uCloudLit, uCloudShade;
uniform vec4 uSunGlow;
uniform float uSunDisc;
uniform vec2 uCloudShape;  // the noise level where cloud begins, and how steeply it thickens
uniform vec2 uCloudDrift, uCloudLightStep;
in vec3 vRay;
out vec4 oColor;

const float kFogHeight = 45.0;  // m of fog that a ray climbs through

#ifdef NIGHT
uniform mat3 uMoonFrame;
uniform vec2 uNight;  // how visible the stars and the moon are

// One star to a cell of a grid laid over the dome; most are too faint to see.
float Stars(vec3 ray) {
  vec2 grid = ray.xz / (1.0 + abs(ray.y)) * 70.0;
  vec3 chance = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yzz) * chance.zyx);
  vec2 offset = fract(grid) - 0.15 - 0.7 * chance.xy;
  float brightness = chance.z * chance.z;
  brightness *= brightness;
  return Saturate(1.0 - dot(offset, offset) * 90.0) * brightness * brightness;
}

float Spot(vec2 point, vec2 centre, float radius) {
  return Saturate(1.0 - dot(point - centre, point - centre) / (radius * radius));
}

vec3 WithNight(vec3 color, vec3 ray) {
  color += Stars(ray) * uNight.x * Saturate(ray.y * 4.0) * vec3(0.95, 0.97, 1.0);
  vec3 local = ray * uMoonFrame;
  vec2 face = local.xy / 0.026;
  float seas = Spot(face, vec2(-0.3, 0.3), 0.5) + Spot(face, vec2(0.35, 0.15), 0.35) + Spot(face, vec2(0.0, -0.45), 0.3);
  float away = (1.0 - local.z) / (0.5 * 0.026 * 0.026);  // 1 at the moon's rim
  color += vec3(0.16, 0.19, 0.25) * uNight.y / (1.0 + away * 0.05);
  return mix(color, vec3(0.96, 0.96, 0.9) - seas * 0.17, Saturate((1.0 - away) * 7.0) * uNight.y);
}
#endif

vec3 WithClouds(vec3 color, vec3 ray, float halo) {
  vec2 uv = ray.xz / (max(ray.y, 0.0) + 0.2) * 0.17 + uCloudDrift;
  float thickness = texture(uNoise, uv).r;
#if CLOUDS >= 1
  // Cloud is lit where it thins towards the light.
  float relief = (thickness - texture(uNoise, uv + uCloudLightStep + ray.xz * -0.006).r) * 4.0;
#else
  float relief = 0.0;
#endif
#if CLOUDS >= 2
  thickness += (texture(uNoise, uv * 4.0 + uCloudDrift).r - 0.5) * 0.12;
#endif
  thickness -= uCloudShape.x;
  float cover = Saturate(thickness * uCloudShape.y);
  cover *= cover * (3.0 - 2.0 * cover) * Saturate(ray.y * 9.0);
  float lit = Saturate(0.95 - thickness * 1.5 + relief);
  return mix(color, mix(uCloudShade, uCloudLit, lit) + uSunGlow.rgb * halo * 0.3, cover);
}

void main() {
  vec3 ray = normalize(vRay);
  float low = 1.0 - Saturate(ray.y);
  low *= low;
  low *= low;
  vec3 color = mix(uZenith, uHorizon, low);

  float offSun = 1.0 - dot(ray, uToSun);
  float halo = uSunGlow.a * (0.6 / (1.0 + offSun * 60.0) + (0.2 + 0.7 * low) / (1.0 + offSun * offSun * 14.0));
  color = mix(color, uSunGlow.rgb, Saturate(halo));
#ifdef NIGHT
  color = WithNight(color, ray);
#endif
  float disc = Saturate((0.00024 - offSun) * 16000.0) + 0.35 / (1.0 + offSun * 900.0);
  color += (uSunGlow.rgb * 0.6 + 0.4) * disc * uSunDisc;
  color = WithClouds(min(color, 1.0), ray, halo);

  // Fog lies low, so it hides the horizon first and the zenith last.
  color = mix(uFogColor, color, Clearness(kFogHeight / max(ray.y, 0.001)));
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
  oColor = vec4(color + dither / 255.0, 1.0);
}
