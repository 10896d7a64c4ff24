// Light adds up in linear amounts, taking the display's gamma as 2; fog is mixed in afterwards, in display
// colours, so that distant ground meets the sky exactly.
#include "surface.glsl"
#include "coatings.glsl"

uniform sampler2D uMap, uSkin, uGlowMap;
uniform vec3 uZenith, uHorizon, uGlow;
uniform vec2 uPolish;  // metallic, smoothness
out vec4 oColor;

// A light's reflection, by the cosine between it and the mirrored ray; tighter is brighter.
float Highlight(float cosine, float tightness) {
  float spread = 1.0 + (1.0 - cosine) * tightness;
  return tightness * 0.3 / (spread * spread);
}

#ifdef SHADOW
#include "shadow.glsl"
#endif
#if LAMPS > 0
#include "lamps.glsl"
#endif

// Leaves mid-tones alone and rolls highlights off gently.
vec3 ToDisplay(vec3 light) { return sqrt(light * inversesqrt(1.0 + 0.7 * light * light)); }

// What a polished surface mirrors: sky above a skyline that blurs with roughness, and ground below.
vec3 Surroundings(vec3 ray, float smoothness) {
  float low = 1.0 - Saturate(ray.y);
  vec3 sky = mix(uZenith * 1.3, uHorizon * 1.2, low * low);
  vec3 ground = uGroundLight * (1.0 - 0.8 * ray.y);
  return mix(ground, sky, Saturate(0.6 + ray.y * (1.0 + 14.0 * smoothness * smoothness)));
}

vec4 SurfaceColor() {
  vec4 color = vColor;
#ifdef SKIN
  vec4 skin = texture(uSkin, vUv);
  color *= vec4(mix(uBase.rgb, skin.rgb, skin.a), uBase.a);
#endif
#if defined(CRISP)
  // Without anisotropic filtering a road seen at a slant would blur long before it needs to.
  color *= texture(uMap, vUv, -1.3);
#elif defined(MAP)
  color *= texture(uMap, vUv);
#endif
  return color;
}

#ifndef UNLIT
vec4 Lit(vec4 color, float range) {
  vec2 polish = uPolish;
#ifdef DIRT
  AddDirt(color.rgb, polish);
#endif
#ifdef WET
  AddWetness(color.rgb, polish);
#endif
#ifdef TWO_SIDED
  float side = gl_FrontFacing ? 1.0 : -1.0;
#else
  const float side = 1.0;
#endif
#ifdef SHADOW
  float sunshine = Sunshine();
#else
  float sunshine = 1.0;
#endif
#ifdef FOLIAGE
  sunshine = 0.25 + 0.75 * sunshine;
#endif

#ifdef CORNER_LIGHT
  vec3 diffuse = vSkyAndGround + vSunlight * sunshine;
#else
#ifdef PIXEL_NORMAL
  vec3 normal = normalize(vNormal) * side;
#ifdef WATER
  normal = Rippled(normal, range);
#endif
  vec2 facing = vec2(dot(normal, uToSun), normal.y);
#else
  vec2 facing = vFacing * side;
#endif
  vec3 diffuse = SkyAndGround(facing);
  facing.x = SunFacing(facing.x);
  diffuse += uSunLight * (facing.x * sunshine);
#endif
  vec3 albedo = color.rgb * color.rgb;

  vec3 mirrored = vec3(0.0), sheen = vec3(0.0);
  float tightness = 0.0;
#ifdef GLOSS
  vec3 ray = vOffset / range;
  mirrored = reflect(ray, normal);
  float rough = 1.05 - polish.y;
  tightness = 6.0 / (rough * rough * (rough + 0.15));
  sheen = uSunLight * (Highlight(dot(mirrored, uToSun), tightness) * sunshine * Saturate(facing.x * 4.0));
#endif
#if LAMPS > 0
  AddLamps(normal, mirrored, tightness, diffuse, sheen);
#endif
  vec3 light = albedo * diffuse;

#ifdef GLOSS
  float grazing = 1.0 - abs(dot(ray, normal));
  grazing *= grazing;
  float fresnel = (0.05 + 0.7 * grazing * grazing * polish.y) * polish.y;
  vec3 reflected = (Surroundings(mirrored, polish.y) + sheen) * mix(vec3(fresnel), albedo, polish.x * 0.7);
  light *= (1.0 - 0.7 * polish.x) * (1.0 - fresnel);
#ifdef TRANSLUCENT
  // Reflections show on glass however clear it is.
  float opacity = mix(color.a, 1.0, Saturate(fresnel * (1.0 + sheen.g)) * Saturate(color.a * 20.0));
  light = (light * color.a + reflected) / max(opacity, 0.02);
  color.a = opacity;
#else
  light += reflected;
#endif
#endif

#if defined(GLOW_MAP)
  vec4 glow = texture(uGlowMap, vUv);
  light += uGlow * glow.rgb * glow.rgb * (glow.a * 1.5);
#elif defined(GLOW)
  light += uGlow * 1.5;
#endif
  return vec4(ToDisplay(light), color.a);
}
#endif

void main() {
#ifdef DROPS
  vec4 color = Drops();
#else
  vec4 color = SurfaceColor();
#endif
#ifdef CUTOUT
  if (color.a < 0.45) discard;
#endif
  float range = length(vOffset);
#ifndef UNLIT
  color = Lit(color, range);
#endif

#ifdef CORNER_LIGHT
  float clearness = vClearness;
#else
  float clearness = Clearness(range);
#endif
#if defined(ADDITIVE)
  oColor = vec4(color.rgb, color.a * clearness);
#elif defined(TRANSLUCENT)
  oColor = vec4(mix(uFogColor, color.rgb, clearness), color.a);
#else
  oColor = vec4(mix(uFogColor, color.rgb, clearness), 1.0);
#endif
}
