// A disk that fills up or is mounted read-only, and a data folder that is not a folder.
#include <sys/mman.h>

#include <filesystem>

#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"
#include "play/runner/Player.h"

namespace korvo {
namespace {

/// What the later launches meet. Each launch is a process of its own, forked after this is made, so it is
/// shared memory.
struct LaterDisk {
  bool full, readOnly;
};
auto* later = static_cast<LaterDisk*>(
    mmap(nullptr, sizeof(LaterDisk), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

/// `disk full [N]`: every write fails after N more (none by default); `disk ok` gives it room again and
/// makes it writable; `disk filled` and `disk read-only` leave this launch alone and start the next ones
/// on a full disk or in a read-only folder; `disk blocked` puts a file where the data folder is, for the
/// next launch.
PlayCommand disk("disk", [](Player&, const std::string& arguments) {
  auto [state, writes] = SplitWord(arguments);
  if (state == "full") {
    StorageFaults::FillAfter(writes.empty() ? 0 : static_cast<int>(NumberIn(writes)));
  } else if (state == "ok") {
    StorageFaults::FillAfter({});
    StorageFaults::MakeReadOnly(false);
    *later = {};
  } else if (state == "filled") {
    later->full = true;
  } else if (state == "read-only") {
    later->readOnly = true;
  } else if (state == "blocked") {
    std::filesystem::remove_all(Files::DataFolder());
    if (!Files::Write(Files::DataFolder(), "not a folder")) throw PlayFailure("cannot block the folder");
  } else {
    throw PlayFailure("expected full, ok, filled, read-only or blocked");
  }
});

}  // namespace

void PrepareDisk() {
  if (later->full) StorageFaults::FillAfter(0);
  StorageFaults::MakeReadOnly(later->readOnly);
}

}  // namespace korvo
