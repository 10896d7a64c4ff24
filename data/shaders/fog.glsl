uniform vec3 uFog;  // the linear term's value at the eye and its fall per metre; the density squared
uniform vec3 uFogColor;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// The share of a thing's light that reaches the eye. The divisor follows exp(x) closely, for far less.
float Clearness(float range) {
  float x = range * range * uFog.z;
  return Saturate(uFog.x - range * uFog.y) / (1.0 + x * (1.0 + x * (0.4 + 0.33 * x)));
}
