// A disk that fills up, and a data folder that is not a folder.
#include <filesystem>

#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"
#include "play/runner/Player.h"

namespace korvo {
namespace {

/// `disk full [N]`: every write fails after N more (none by default); `disk ok` gives it room again;
/// `disk blocked` puts a file where the data folder is, for the next launch.
PlayCommand disk("disk", [](Player&, const std::string& arguments) {
  auto [state, writes] = SplitWord(arguments);
  if (state == "full")
    StorageFaults::FillAfter(writes.empty() ? 0 : static_cast<int>(NumberIn(writes)));
  else if (state == "ok")
    StorageFaults::FillAfter({});
  else if (state == "blocked") {
    std::filesystem::remove_all(Files::DataFolder());
    if (!Files::Write(Files::DataFolder(), "not a folder")) throw PlayFailure("cannot block the folder");
  } else
    throw PlayFailure("expected full, ok or blocked");
});

}  // namespace
}  // namespace korvo
