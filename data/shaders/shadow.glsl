uniform highp sampler2DShadow uShadowMap;
uniform vec3 uShadowCentre;
uniform vec2 uShadowFade, uShadowEdge;  // each a slope and an offset
uniform float uShadowTexel;

// How much of the sun a point sees, 0..1. Shadows fade out towards the rim of the sphere that has them.
float Sunshine() {
#ifdef WIDE_SHADOW
  vec3 a = vec3(0.9, 0.35, 0.0) * uShadowTexel, b = vec3(-a.y, a.x, 0.0);
  float lit = 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                      texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
#else
  float lit = texture(uShadowMap, vShadow);
#endif
  vec3 fromCentre = vOffset - uShadowCentre;
  float fade = dot(fromCentre, fromCentre) * uShadowFade.x + uShadowFade.y;
  return Saturate(max(lit * uShadowEdge.x + uShadowEdge.y, fade));
}
