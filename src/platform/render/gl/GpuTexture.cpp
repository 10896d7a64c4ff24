/*
 * Keeps a texture's copy on the graphics card in step with its pixels and with the quality in
 * force. Bind finds or makes the copy, uploads stale pixels and sets the sampling, while a texture
 * that a camera fills goes through its framebuffer instead. Uploading and sampling act on the
 * texture that is bound, so binding comes first.
 */
#include "platform/render/gl/GpuTexture.h"

#include "platform/render/gl/Driver.h"
#include "platform/render/gl/Quality.h"

namespace korvo::gl {
namespace {

/// The next mipmap. Colours are weighted by alpha, so that clear pixels do not darken the edges.
Picture Halved(const Picture& picture) {
  Picture half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x) {
      int r = 0, g = 0, b = 0, a = 0;
      for (int corner = 0; corner < 4; ++corner) {
        // The limits matter only for a side of one pixel, which is then read twice. With an odd
        // side, such as 5, the last pixel is left out.
        Rgba8 pixel = picture.At(std::min(2 * x + corner % 2, picture.width - 1),
                                 std::min(2 * y + corner / 2, picture.height - 1));
        r += pixel.r * pixel.a;
        g += pixel.g * pixel.a;
        b += pixel.b * pixel.a;
        a += pixel.a;
      }
      // Four clear pixels have no colour to average, and the division would be by zero.
      if (a == 0) continue;
      Rgba8& mean = half.At(x, y);
      mean.r = (r + a / 2) / a;
      mean.g = (g + a / 2) / a;
      mean.b = (b + a / 2) / a;
      // One opaque pixel among three clear ones keeps its colour and gets alpha (255 + 3) / 4 =
      // 64. Rounding up keeps the faintest pixel from vanishing.
      mean.a = (a + 3) / 4;
    }
  return half;
}

/// Gives clear pixels the colour of their surroundings, which filtering will mix into the visible ones.
void FillClearPixels(Picture& picture, const Picture& half) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (Rgba8& pixel = picture.At(x, y); pixel.a == 0) {
        // In a row of 5 the half has 2 pixels, so x = 4 gives 2 and is held to 1.
        pixel = half.At(std::min(x / 2, half.width - 1), std::min(y / 2, half.height - 1));
        pixel.a = 0;
      }
}

void UploadLevel(int level, const Picture& picture) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
}

void UploadWithMipmaps(const Picture& picture) {
  // The levels go down to a single pixel, as OpenGL treats a shorter chain as incomplete. An 8 by
  // 2 picture makes 4 by 1, 2 by 1 and 1 by 1.
  std::vector<Picture> levels{picture};
  while (levels.back().pixels.size() > 1) levels.push_back(Halved(levels.back()));
  // Smallest first, so that each level is filled from one that already has its colours, and they
  // spread across wide clear areas.
  for (size_t i = levels.size() - 1; i > 0; --i) FillClearPixels(levels[i - 1], levels[i]);
  for (size_t i = 0; i < levels.size(); ++i) UploadLevel(static_cast<int>(i), levels[i]);
}

}  // namespace

GpuTexture& GpuTexture::Of(Texture& texture) {
  if (texture.gpu && texture.gpu->object.Valid()) return *texture.gpu;
  texture.gpu = std::make_shared<GpuTexture>();
  // A new copy has no pixels, so the next Bind must upload them even if the texture itself has not
  // changed.
  texture.stale = true;
  return *texture.gpu;
}

const Framebuffer* GpuTexture::TargetOf(Texture& texture) {
  if (!texture.target) return nullptr;
  std::optional<Framebuffer>& target = Of(texture).target;
  Framebuffer::Format format{.size = {texture.width, texture.height}, .samples = Quality::Current().samples};
  // A change of size or sample count makes a new framebuffer, whose contents are undefined until
  // it is drawn into.
  if (!target || target->format != format) target.emplace(format);
  return &*target;
}

void GpuTexture::Bind(TextureUnit unit, Texture& texture) {
  GpuTexture& gpu = Of(texture);
  if (gpu.target) return BindTexture(unit, gpu.target->ColorTexture());
  BindTexture(unit, gpu.object);
  if (texture.stale) gpu.Upload(texture);
  // `sampledFor` starts as null, so the first Bind sets the sampling, and a change of quality sets
  // it again.
  if (gpu.sampledFor != &Quality::Current()) gpu.SetSampling(texture.options);
}

void GpuTexture::Upload(Texture& texture) {
  texture.stale = false;
  const Picture& picture = texture.Pixels();
  // A single pixel is a complete texture even for filters that want mipmaps.
  if (picture.pixels.empty()) return UploadLevel(0, Picture(1, 1));
  texture.width = picture.width;
  texture.height = picture.height;
  if (texture.options.mipmaps)
    UploadWithMipmaps(picture);
  else
    UploadLevel(0, picture);
}

void GpuTexture::SetSampling(TextureOptions options) {
  sampledFor = &Quality::Current();
  GLenum wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  GLenum enlarge = options.smooth ? GL_LINEAR : GL_NEAREST;
  GLenum shrink = sampledFor->blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
  // Without mipmaps the shrinking filter must not ask for them, or the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? shrink : enlarge);
  // The driver's value stays 1 where the extension is not used, and the parameter is then left
  // alone.
  if (float most = Driver::Get().maxAnisotropy; most > 1 && options.mipmaps && options.smooth)
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                    std::min<float>(sampledFor->anisotropy, most));
}

}  // namespace korvo::gl
