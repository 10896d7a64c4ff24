// HTTP and HTTPS requests. No other scheme is spoken, also after a redirect.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/engine/System.h"
#include "platform/render/Texture.h"

namespace korvo::Web {

inline constexpr size_t kLargestReply = 16 << 20;  ///< bytes

struct Options {
  float timeout = 15;                ///< s
  std::vector<std::string> headers;  ///< "Name: value"
};

struct Reply {
  int status = 0;  ///< 0 when no whole answer came
  std::string body;
  std::string error;  ///< empty for a status of 200..299

  bool Ok() const { return error.empty(); }
};

struct PictureReply {
  TexturePtr texture;  ///< null on any failure
  /// The service answered that there is no such picture, as opposed to not answering properly.
  bool missing = false;
  std::string error;
};

/// A request on its way. Dropping the handle does not cancel it.
class Request {
 public:
  Request() = default;
  explicit Request(std::shared_ptr<bool> running) : running(std::move(running)) {}
  bool Running() const { return running && *running; }
  /// Its callback will not run.
  void Cancel() {
    if (running) *running = false;
  }

 private:
  std::shared_ptr<bool> running;
};

/// `done` runs at the start of a later frame, unless `owner` has gone by then (a null owner never goes).
Request Get(const std::string& url, const Living* owner, std::function<void(const Reply&)> done,
            const Options& options = {});
Request GetPicture(const std::string& url, const Living* owner, std::function<void(const PictureReply&)> done,
                   const Options& options = {});
/// Blocks; for authoring only.
Reply GetNow(const std::string& url, const Options& options = {});

std::unique_ptr<System> MakeSystem(const EngineOptions& options);

}  // namespace korvo::Web
