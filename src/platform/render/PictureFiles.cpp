// Pictures to and from PNG and JPEG.
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE declared first.

#include <jpeglib.h>
#include <png.h>

#include "platform/render/Picture.h"

namespace korvo {
namespace {

bool Acceptable(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= Picture::kMaxDecodedSide && height <= Picture::kMaxDecodedSide;
}

/// Files run from the top down; libpng turns them over when given a negative stride.
int BottomUpStride(const Picture& picture) { return -4 * picture.width; }

std::optional<Picture> DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::optional<Picture> picture;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) &&
      Acceptable(image.width, image.height)) {
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    picture.emplace(image.width, image.height);
    if (!png_image_finish_read(&image, nullptr, picture->pixels.data(), BottomUpStride(*picture), nullptr))
      picture.reset();
  }
  png_image_free(&image);
  return picture;
}

/// libjpeg reports errors by a long jump, so everything with a destructor lives here, outside Read.
class JpegReader {
 public:
  JpegReader() {
    info.err = jpeg_std_error(&errors);
    info.client_data = this;
    errors.error_exit = Fail;
    errors.emit_message = [](j_common_ptr, int) {};
    progress.progress_monitor = [](j_common_ptr common) {
      if (static_cast<JpegReader*>(common->client_data)->info.input_scan_number > kMaxScans) Fail(common);
    };
  }
  ~JpegReader() { jpeg_destroy_decompress(&info); }

  bool Read(std::string_view bytes, Picture& picture) {
    if (setjmp(escape)) return false;
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    if (!Acceptable(info.image_width, info.image_height)) return false;
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    picture = Picture(info.output_width, info.output_height);
    for (int y = picture.height - 1; y >= 0; --y) {
      auto* row = reinterpret_cast<JSAMPLE*>(&picture.At(0, y));
      jpeg_read_scanlines(&info, &row, 1);
    }
    return true;
  }

 private:
  /// A small progressive file can hold thousands of scans, each of which takes a pass over the picture.
  static constexpr int kMaxScans = 100;

  static void Fail(j_common_ptr common) {
    std::longjmp(static_cast<JpegReader*>(common->client_data)->escape, 1);
  }

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf escape{};
};

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
  Picture picture;
  if (bytes.starts_with("\xFF\xD8") && JpegReader().Read(bytes, picture)) return picture;
  return std::nullopt;
}

std::string Picture::EncodePng() const {
  if (pixels.empty()) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(),
                                           BottomUpStride(*this), nullptr);
  bytes.resize(written ? size : 0);
  return bytes;
}

}  // namespace korvo
