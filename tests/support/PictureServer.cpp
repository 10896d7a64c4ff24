#include "support/PictureServer.h"

#include <httplib.h>

#include "platform/render/Picture.h"
#include "platform/storage/Config.h"

namespace korvo {
namespace {

std::string Stripes() {
  Picture picture(256, 256, Color::Hex(0xFFD21F));
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if ((x + y) / 32 % 2) picture.At(x, y) = Color::Hex(0x6A1FB0);
  return picture.EncodePng();
}

httplib::Server::Handler Answer(const std::string& body, int status = 200, int lateByMs = 0) {
  return [=](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(lateByMs));
    response.status = status;
    response.set_content(body, "application/octet-stream");
  };
}

}  // namespace

PictureServer::PictureServer(const std::function<void(httplib::Server&)>& addRoutes)
    : server(std::make_unique<httplib::Server>()) {
  server->set_keep_alive_max_count(1);
  server->Get("/images/red.png", Answer(Picture(64, 64, Color::Hex(0xFF0000)).EncodePng()));
  server->Get("/images/stripes.png", Answer(Stripes()));
  server->Get("/images/slow.png", Answer(Stripes(), 200, 1000));
  server->Get("/images/garbage", Answer("no picture at all"));
  server->Get("/images/broken", Answer("", 500));
  if (addRoutes) addRoutes(*server);

  address = "http://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
  Config::Override("imageBaseAddress", address + "/images/");
}

PictureServer::~PictureServer() {
  server->stop();
  thread.join();
}

}  // namespace korvo
