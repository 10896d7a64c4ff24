// A fresh folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvo {

class TempFolder {
 public:
  TempFolder() : path(std::filesystem::temp_directory_path() / "korvo-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace korvo
