// Sound files for the file picker to find.
#include <cstdlib>

#include "platform/storage/Files.h"
#include "play/runner/Player.h"
#include "support/Tones.h"

namespace korvo {
namespace {

PlayCommand song("song", [](Player&, const std::string& arguments) {
  auto [seconds, name] = SplitWord(arguments);
  std::string home = Files::DataFolder() + "/home";
  Files::MakeFolder(home);
  setenv("HOME", home.c_str(), 1);  // where the picker opens
  if (NumberIn(seconds) > 0)
    Tones::Write(home + "/" + name, Tones::Make(440, static_cast<float>(NumberIn(seconds))));
  else
    Files::Write(home + "/" + name, "this is not a sound at all");
});

}  // namespace
}  // namespace korvo
