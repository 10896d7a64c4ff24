/*
 * Checks that a picture keeps its pixels through a PNG file, that oversized files are refused,
 * that damaged ones give a consistent picture or none, and that resizing weighs colour by alpha.
 * Decode yields an optional, empty on refusal. Row 0 of a picture is its bottom row.
 */
#include "platform/render/Picture.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace korvo {
namespace {

/// 16 x 16, red above blue.
constexpr std::string_view kJpegHex =
    "ffd8ffe000104a46494600010100000100010000ffdb0043000302020302020303030304030304050805050404050a070706"
    "080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb004301030404050405"
    "09050509140d0b0d141414141414141414141414141414141414141414141414141414141414141414141414141414141414"
    "1414141414141414ffc00011080010001003011100021101031101ffc4001600010101000000000000000000000000000007"
    "08ffc40014100100000000000000000000000000000000ffc400160101010100000000000000000000000000000907ffc400"
    "14110100000000000000000000000000000000ffda000c03010002110311003f00ce8c3154c04097191d007fffd9";

std::string Jpeg() {
  std::string bytes;
  for (size_t i = 0; i < kJpegHex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(kJpegHex.substr(i, 2)), nullptr, 16));
  return bytes;
}

TEST(Picture, SurvivesPngExactly) {
  Picture picture(3, 2, Color::Hex(0x123456));
  picture.At(2, 0) = Color::Hex(0xFF8000, 0.5f);
  std::optional<Picture> decoded = Picture::Decode(picture.EncodePng());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->pixels, picture.pixels);
}

TEST(Picture, JpegRowsRunFromTheBottom) {
  std::optional<Picture> picture = Picture::Decode(Jpeg());
  ASSERT_TRUE(picture);
  // JPEG loses a little, hence limits here and not exact values.
  EXPECT_GT(picture->At(8, 0).b, 240);
  EXPECT_GT(picture->At(8, 15).r, 240);
}

TEST(Picture, RefusesWhatIsTooLarge) {
  EXPECT_TRUE(Picture::Decode(Picture(Picture::kMaxDecodedSide, 1).EncodePng()));
  EXPECT_FALSE(Picture::Decode(Picture(Picture::kMaxDecodedSide + 1, 1).EncodePng()));
  EXPECT_FALSE(Picture::Decode(Picture(1, Picture::kMaxDecodedSide + 1).EncodePng()));

  std::string jpeg = Jpeg();
  // The marker's 2 bytes, a 2-byte length and 1 byte of precision come first, hence + 5. The file
  // then claims 61166 a side with the data of a 16 x 16 picture.
  jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xEE\xEE\xEE\xEE");  // the frame's height and width
  EXPECT_FALSE(Picture::Decode(jpeg));
}

TEST(Picture, DamagedFilesGiveAWholePictureOrNone) {
  EXPECT_FALSE(Picture::Decode(""));
  EXPECT_FALSE(Picture::Decode("<html>Not found</html>"));
  Random random(1);
  for (const std::string& file : {Jpeg(), Picture(16, 16, kWhite).EncodePng()})
    for (int size = 1; size <= std::ssize(file); ++size) {
      // size serves twice: as the length the file is cut to, and as the place of the one byte
      // replaced in a copy of full length.
      std::string changed = file;
      changed[size - 1] = static_cast<char>(random.Next());
      for (const std::string& bytes : {file.substr(0, size), changed}) {
        // A refusal becomes an empty picture, which passes both checks.
        Picture picture = Picture::Decode(bytes).value_or(Picture());
        EXPECT_EQ(std::ssize(picture.pixels), picture.width * picture.height);
        EXPECT_LE(std::max(picture.width, picture.height), Picture::kMaxDecodedSide);
      }
    }
}

TEST(Picture, ResizingKeepsTheColourOfClearPixelsOut) {
  Picture picture(2, 1, kClear);
  picture.At(0, 0) = Color{1, 0, 0};
  // The clear pixel halves the alpha but adds nothing to the colour, so red stays at 1.
  EXPECT_EQ(picture.Resized(1, 1).At(0, 0), Rgba8(Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(picture.Resized(8, 3).At(0, 2), picture.At(0, 0));
}

}  // namespace
}  // namespace korvo
