/*
 * Adds a hidden dialog to a screen, and a component that compares Store::Problem() each frame with
 * the text it last saw. A change to a non-empty text opens the dialog; once closed, it stays
 * closed until the text changes again.
 */
#include "content/screens/StorageNotice.h"

#include <fmt/format.h>

#include "content/screens/Widgets.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"

namespace korvo {

using namespace Widgets;

namespace {

/// Opens the dialog once for each new trouble; a save that works again ends it.
class StorageWatch : public Component {
 public:
  Ref<Object> dialog;
  Ref<ui::Label> text;

 protected:
  void OnFrame() override {
    const std::string& problem = Store::Problem();
    if (problem == told) return;
    // Stored before the checks below, so an empty text is remembered too and the same problem
    // counts as new when it returns.
    told = problem;
    if (problem.empty() || !dialog || !text) return;
    text->text = fmt::format(fmt::runtime(Say("service.storage.text").Now()), Files::DataFolder(), problem);
    dialog->SetActive(true);
  }

 private:
  std::string told;
};

}  // namespace

void BuildStorageNotice(Object& screen) {
  DialogParts dialog = Dialog(screen, "StorageNotice", Say("service.storage"));
  ui::Label& text = Paragraph(dialog.body, Words(""));
  // The folder path and the problem are shown literally, with no markup read in them.
  text.richText = false;
  ui::Button& close = TextButton(dialog.body, "closeStorageNotice", Say("close"), Tone::Primary);
  close.onClick.Bind(screen, [&root = dialog.root] { root.SetActive(false); });
  Shortcut(close, "Escape");
  // The watch sits on the screen and not on the dialog it has to open, which starts switched off.
  auto& watch = screen.Add<StorageWatch>();
  watch.dialog = dialog.root;
  watch.text = text;
}

}  // namespace korvo
