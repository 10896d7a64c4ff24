/*
 * Keeps notices in a map by key, and in BeginFrame hands those whose UTC time has come to the
 * notify-send command, dropping each in the same pass.
 */
#include "platform/services/Notifications.h"

#include "platform/core/Text.h"
#include "platform/services/Device.h"

namespace korvo::Notifications {
namespace {

std::map<std::string, Notice> waiting;

// The ampersand goes first, since a later pass would escape the one that stands for "<" again.
void Post(const Notice& notice) {
  // The service reads the body as markup.
  std::string body = Text::Replace(Text::Replace(notice.text, "&", "&amp;"), "<", "&lt;");
  // The bare "--" ends the options, so a title that begins with a dash is still text.
  Device::Launch(
      {"notify-send", "--app-name=Korvo", "--category=" + notice.channel, "--", notice.title, body});
}

class NotificationSystem : public System {
 public:
  ~NotificationSystem() override { waiting.clear(); }

  void BeginFrame() override {
    std::erase_if(waiting, [](const auto& entry) {
      bool due = entry.second.at <= DateTime::UtcNow();
      if (due) Post(entry.second);
      return due;
    });
  }
};

}  // namespace

void Schedule(const std::string& key, Notice notice) { waiting[key] = std::move(notice); }
void Cancel(const std::string& key) { waiting.erase(key); }
const std::map<std::string, Notice>& Waiting() { return waiting; }

std::unique_ptr<System> MakeSystem() { return std::make_unique<NotificationSystem>(); }

}  // namespace korvo::Notifications
