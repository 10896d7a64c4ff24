// Every mesh, particle and sprite in the world.
#include "attributes.glsl"
#include "surface.glsl"

uniform mat4 uObjectToOffset, uOffsetToClip, uOffsetToShadow;
uniform mat3 uNormalToWorld;
uniform float uShadowLift;  // m

void main() {
  vOffset = (uObjectToOffset * vec4(aPosition, 1.0)).xyz;
  gl_Position = uOffsetToClip * vec4(vOffset, 1.0);
#ifdef CORNER_LIGHT
  vClearness = Clearness(length(vOffset));
#endif
#ifdef SKIN
  vColor = aColor;
#else
  vColor = aColor * uBase;
#endif
#ifdef TEXTURED
  vUv = aUv;
#endif
#if defined(BATCHED)
  vLocal = aLocal;
#elif defined(DIRT) || defined(DROPS)
  vLocal = aPosition;
#endif

#ifndef UNLIT
  vec3 normal = normalize(uNormalToWorld * aNormal);
  vec2 facing = vec2(dot(normal, uToSun), normal.y);
#if defined(PIXEL_NORMAL)
  vNormal = normal;
#elif defined(CORNER_LIGHT)
  vSkyAndGround = SkyAndGround(facing);
  vSunlight = uSunLight * SunFacing(facing.x);
#else
  vFacing = facing;
#endif
#ifdef SHADOW
  // Looking the shadow up a little above the surface keeps it from shading itself.
#if defined(FOLIAGE)
  vec3 lift = uToSun * (uShadowLift + 1.0);
#elif defined(TWO_SIDED)
  vec3 lift = normal * sign(dot(normal, uToSun)) * uShadowLift;
#else
  vec3 lift = normal * uShadowLift;
#endif
  vShadow = (uOffsetToShadow * vec4(vOffset + lift, 1.0)).xyz;
#endif
#endif
}
