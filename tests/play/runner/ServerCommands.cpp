#include <optional>

#include "play/runner/Player.h"
#include "support/PictureServer.h"

namespace korvo {
namespace {

PlayCommand serve(
    "serve",
    [](Player&, const std::string&) {
      static std::optional<PictureServer> server;
      server.emplace();
    },
    PlayCommand::Needs::Nothing);

}  // namespace
}  // namespace korvo
