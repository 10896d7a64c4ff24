// What surface.vert hands to surface.frag. Every value costs time for each triangle and each pixel, so
// only those that the switches need are declared.

#if !defined(UNLIT) && (defined(GLOSS) || LAMPS > 0)
#define PIXEL_NORMAL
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
#elif !defined(UNLIT)
VARYING vec2 vFacing;  // how far the surface faces the sun, and the sky
#endif
#ifdef SHADOW
VARYING vec3 vShadow;
#endif
#if defined(DIRT) || defined(DROPS)
VARYING vec3 vLocal;  // m, in the mesh
#endif

uniform vec3 uToSun;
uniform vec4 uBase;
