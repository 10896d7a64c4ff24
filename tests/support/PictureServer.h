// A web server on loopback, as the game's image service. Under "/images/" it has "red.png" and "stripes.png",
// "garbage" (no picture), "broken" (status 500) and "slow.png" (a second late); anything else is a 404.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace korvo {

class PictureServer {
 public:
  /// Points the setting "imageBaseAddress" at itself. `addRoutes` may give it more to serve.
  explicit PictureServer(const std::function<void(httplib::Server&)>& addRoutes = {});
  ~PictureServer();

  /// Without a slash at the end.
  const std::string& Address() const { return address; }

 private:
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::string address;
};

}  // namespace korvo
