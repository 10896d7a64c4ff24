// Writes the game's badge as a PNG, for the desktop's icon: korvo-icon FILE [SIDE].
#include <fstream>
#include <iostream>
#include <string>

#include "content/art/Illustrations.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: korvo-icon FILE [SIDE]\n";
    return 2;
  }
  int side = argc > 2 ? std::stoi(argv[2]) : 512;
  std::string png = korvo::Illustrations::EmblemPicture(side).EncodePng();
  std::ofstream file(argv[1], std::ios::binary);
  file.write(png.data(), static_cast<std::streamsize>(png.size()));
  if (png.empty() || !file) {
    std::cerr << "korvo-icon: cannot write " << argv[1] << '\n';
    return 1;
  }
}
