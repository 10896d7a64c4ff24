// What surface.vert hands to surface.frag. Every value costs time for each triangle and each pixel, so
// only those that the switches need are declared.
#include "fog.glsl"

#if !defined(UNLIT) && (defined(GLOSS) || LAMPS > 0)
#define PIXEL_NORMAL
#endif
// A surface that needs no normal at each pixel may take its light and fog from its corners, for less work at
// each pixel and a picture that differs only inside large triangles.
#if defined(VERTEX_LIGHT) && !defined(PIXEL_NORMAL) && !defined(TWO_SIDED)
#define CORNER_LIGHT
#endif
#if defined(MAP) || defined(SKIN) || defined(GLOW_MAP)
#define TEXTURED
#endif

VARYING vec4 vColor;
VARYING vec3 vOffset;  // m, from the eye
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#if defined(PIXEL_NORMAL)
VARYING vec3 vNormal;
#elif defined(CORNER_LIGHT) && !defined(UNLIT)
VARYING vec3 vSkyAndGround, vSunlight;  // the sunlight before shadows
#elif !defined(UNLIT)
VARYING vec2 vFacing;  // how far the surface faces the sun, and the sky
#endif
#ifdef CORNER_LIGHT
VARYING float vClearness;
#endif
#ifdef SHADOW
VARYING vec3 vShadow;
#endif
#if defined(DIRT) || defined(DROPS)
VARYING vec3 vLocal;  // m, in the mesh
#endif

uniform vec4 uBase;
uniform vec3 uToSun, uSunLight, uSkyLight, uGroundLight, uBounceLight;

#ifndef UNLIT
// Light from the sky is strongest on the sun's side, and sunlit ground brightens the walls above it; both
// keep shapes readable in the shade. `facing` is how far the surface faces the sun, and the sky.
vec3 SkyAndGround(vec2 facing) {
  return mix(uGroundLight, uSkyLight, 0.6 + 0.4 * facing.y) * (1.0 + 0.2 * facing.x) +
         uBounceLight * (1.0 - abs(facing.y));
}

// How much of the sun's light a surface takes, by the cosine between it and the sun.
float SunFacing(float cosine) {
#ifdef FOLIAGE
  return 0.45 + 0.4 * cosine;
#else
  // Slanting sunlight counts for more than it should, which keeps mornings and evenings golden.
  cosine = Saturate(cosine);
  return cosine * (1.5 - 0.5 * cosine);
#endif
}
#endif
