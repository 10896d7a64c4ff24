/*
 * Paints the sky with one triangle over the whole picture, turning each point into a view ray and
 * handing the atmosphere's values to the shader. Programs are built on demand for each set of
 * switches and kept in `programs`. Clouds draw on the shared noise texture.
 */
#include "platform/render/gl/SkyPass.h"

#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/Patterns.h"
#include "platform/render/gl/SurfacePainter.h"

namespace korvo::gl {
namespace {

// At 0.0011 a second, one whole pattern passes in about 15 minutes.
const Vec2 kWind{0.0011f, 0.0004f};  ///< cloud patterns a second

/// From a point of the picture (-1..1, with z = 1) to the direction seen there.
glm::mat3 PictureToRay(const View& view) {
  float half = std::tan(view.camera.fieldOfView / 2 * kDegToRad);
  Vec3 right = view.right * (half * view.size.x / view.size.y), up = view.up * half;
  Vec2 shift = 2.f * view.camera.lensShift;
  // The picture is 2 units across, so a lens shift of 0.5 moves the view by half a picture.
  return {right, up, view.forward + right * shift.x + up * shift.y};
}

}  // namespace

void SkyPass::Draw(const View& view) {
  const Atmosphere& air = view.air;
  std::vector<std::string> switches{"CLOUDS " +
                                    std::to_string(std::clamp(Graphics::Settings().cloudQuality, 0, 2))};
  // By day the shader is built without its night part. The switches are also the key, so their
  // order has to stay the same.
  if (air.stars > 0 || air.moonDisc > 0) switches.emplace_back("NIGHT");
  // Builds a program only for a new key, so the first frame with a new combination pays for
  // compiling.
  Program& program = programs.try_emplace(switches, "sky", switches).first->second;
  program.Use();

  // A zero vector means that the atmosphere has no sun of its own. The cloud lighting below uses
  // the view's sun in either case.
  Vec3 toSun = air.toSun == Vec3() ? view.toSun : air.toSun;
  // The moon must not lie exactly along `kForward`, where this product has no direction.
  Vec3 moonRight = Normalized(Cross(kForward, air.toMoon));
  // Full coverage lowers the threshold to 0.08, none raises it to 0.82, and half gives 0.45.
  float threshold = Lerp(0.82f, 0.08f, air.cloudCoverage);
  view.SetFogUniforms(program);
  program.Set("uPictureToRay", PictureToRay(view));
  program.Set("uZenith", Rgb(air.zenith));
  program.Set("uHorizon", Rgb(air.horizon));
  program.Set("uToSun", toSun);
  program.Set("uSunGlow", Rgba(air.sunGlow));
  program.Set("uSunDisc", air.sunDisc);
  program.Set("uMoonFrame", glm::mat3(moonRight, Cross(air.toMoon, moonRight), air.toMoon));
  program.Set("uNight", Vec2(air.stars, air.moonDisc));
  program.Set("uCloudLit", Rgb(air.cloudLit));
  program.Set("uCloudShade", Rgb(air.cloudShade));
  program.Set("uCloudShape", Vec2(threshold, 1 / Lerp(0.19f, 0.01f, air.cloudSharpness)));
  // The noise repeats, so whole patterns can be dropped, which keeps the offset small and precise
  // however long the game runs.
  program.Set("uCloudDrift", glm::fract(kWind * view.seconds));
  program.Set("uCloudLightStep", Vec2(view.toSun.x, view.toSun.z) * 0.008f);

  GpuTexture::Bind(TextureUnit::Noise, Patterns::Noise());
  SetBlend(Blend::Opaque);
  // The sky leaves the depth buffer as it was, and the mask is still off on return.
  glDepthMask(false);
  DrawScreenTriangle();
}

}  // namespace korvo::gl
