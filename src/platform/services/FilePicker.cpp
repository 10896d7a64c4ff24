/*
 * Runs one file choice at a time on a screen made by the presenter. Pick creates the browser, then
 * the screen that works on it. The browser lists folders and tracks the chosen entries until
 * `finish` closes the screen, remembers the folder for next time and passes the paths on later.
 */
#include "platform/services/FilePicker.h"

#include <filesystem>

#include "platform/core/Text.h"
#include "platform/services/Presenters.h"
#include "platform/services/ServiceHost.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

Ref<Object> screen;
std::unique_ptr<FileBrowser> browser;
std::string lastFolder;

bool Passes(const fs::path& file, const std::string& filter) {
  constexpr std::string_view kAudio[] = {".mp3",  ".ogg",  ".oga", ".wav", ".aif",
                                         ".aiff", ".flac", ".m4a", ".aac", ".opus"};
  return filter != "audio/*" || std::ranges::count(kAudio, Text::Lower(file.extension().string())) > 0;
}

}  // namespace

bool FilePicker::Busy() { return screen != nullptr; }

void FilePicker::Pick(const std::string& filter, bool several, const Living* owner, Done done) {
  if (Busy()) return;
  // `owned` tells a request without an owner, which is answered, from one whose owner has gone,
  // which is dropped.
  auto finish = [owned = owner != nullptr, alive = Ref(owner),
                 done = std::move(done)](const std::vector<std::string>& paths) {
    // A destroyed screen can linger as doomed, so a second call may still find it and must be
    // ignored.
    if (!screen || screen->Doomed()) return;
    screen->Destroy();
    lastFolder = browser->Folder();
    if (!owned || alive) ServiceHost::Later(alive, [done, paths] { done(paths); });
  };
  browser = std::make_unique<FileBrowser>(filter, several, finish);
  screen = ServiceHost::Present([]() -> Object& { return Presenters::Current().filePicker(*browser); });
}

FileBrowser::FileBrowser(std::string filter, bool several, FilePicker::Done finish)
    : filter(std::move(filter)), several(several), finish(std::move(finish)) {
  const char* home = std::getenv("HOME");
  for (const std::string& start : {lastFolder, std::string(home ? home : ""), std::string("/")})
    if (folder.empty()) Open(start);
}

void FileBrowser::Open(const std::string& path) {
  std::error_code error;
  fs::path target = fs::canonical(path, error);
  fs::directory_iterator listing(target, error);
  // A folder that cannot be opened leaves the previous folder and listing in place.
  if (error) return;

  folder = target;
  entries.clear();
  for (; listing != fs::directory_iterator(); listing.increment(error)) {
    std::string name = listing->path().filename();
    if (name.starts_with('.')) continue;
    if (listing->is_directory(error))
      entries.push_back({name, true});
    else if (listing->is_regular_file(error) && Passes(name, filter))
      entries.push_back({name});
  }
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    return a.isFolder != b.isFolder ? a.isFolder : Text::SortsBefore(a.name, b.name);
  });
  onListed.Raise();
}

void FileBrowser::Press(size_t index) {
  if (index >= entries.size()) return;
  if (entries[index].isFolder) return Open(fs::path(folder) / entries[index].name);
  // Pressing a file toggles it. Without `several` the rest are cleared: with A chosen, pressing B
  // leaves B alone, and pressing B again leaves nothing.
  for (size_t other = 0; other < entries.size(); ++other)
    entries[other].chosen = other == index ? !entries[other].chosen : several && entries[other].chosen;
  onChoiceChanged.Raise();
}

std::vector<std::string> FileBrowser::Chosen() const {
  std::vector<std::string> paths;
  for (const Entry& entry : entries)
    if (entry.chosen) paths.push_back(fs::path(folder) / entry.name);
  return paths;
}

}  // namespace korvo
