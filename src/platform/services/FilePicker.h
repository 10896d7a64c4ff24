// Lets the player choose files, in a browser inside the game.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace korvo {

namespace FilePicker {

using Done = std::function<void(const std::vector<std::string>& paths)>;

bool Busy();
/// `filter` is "audio/*", or anything else for every file. `done` runs on a later frame, with no paths when
/// the player cancelled, unless `owner` has gone. While Busy the call is ignored.
void Pick(const std::string& filter, bool several, const Living* owner, Done done);

}  // namespace FilePicker

/// What the picker's screen shows and does.
class FileBrowser {
 public:
  struct Entry {
    std::string name;
    bool isFolder = false, chosen = false;
  };

  FileBrowser(std::string filter, bool several, FilePicker::Done finish);

  /// Another folder is listed.
  Event<> onListed;
  Event<> onChoiceChanged;

  const std::string& Folder() const { return folder; }
  /// Folders first, then the files that pass the filter, each in alphabetical order.
  const std::vector<Entry>& Entries() const { return entries; }
  /// A path that is no folder changes nothing.
  void Open(const std::string& path);
  void Up() { Open(folder + "/.."); }
  /// Opens a folder, or chooses a file, or gives a chosen one up.
  void Press(size_t index);
  std::vector<std::string> Chosen() const;
  void Confirm() { finish(Chosen()); }
  void Cancel() { finish({}); }

 private:
  std::string filter, folder;
  bool several;
  FilePicker::Done finish;
  std::vector<Entry> entries;
};

}  // namespace korvo
