/*
 * Checks Web against an in-process server whose routes echo a header, redirect to a local file or
 * send a reply that is too large. Fetch turns the callback interface into a plain call by running
 * the engine until the reply comes. The other tests hold on to the request itself and wait until
 * it has stopped running.
 */
#include <httplib.h>

#include "platform/storage/Files.h"
#include "platform/web/Web.h"
#include "support/EngineTest.h"
#include "support/PictureServer.h"

namespace korvo {
namespace {

class WebTest : public EngineTest {
 protected:
  // If the run ends without a reply, value() throws, so a lost callback fails the test instead of
  // passing as an empty reply.
  Web::Reply Fetch(const std::string& url, const Web::Options& options = {}) {
    std::optional<Web::Reply> answer;
    Web::Get(
        url, nullptr, [&](const Web::Reply& reply) { answer = reply; }, options);
    RunUntil([&] { return answer.has_value(); }, 600);
    return answer.value();
  }

  // Declared before the server, so that it is built before and destroyed after it: the /toFile
  // route reads it through `this`.
  std::string secret = profile.Path() + "/secret";
  PictureServer server{[this](httplib::Server& routes) {
    routes.Get("/agent", [](auto& request, auto& response) {
      response.set_content(request.get_header_value("User-Agent"), "text/plain");
    });
    routes.Get("/toFile", [this](auto&, auto& response) { response.set_redirect("file://" + secret); });
    routes.Get("/endless", [](auto&, auto& response) {
      // Sends 1 MiB a call and returns false once twice kLargestReply has gone out, so the route
      // ends even if the client never cuts it off.
      response.set_chunked_content_provider("text/plain", [](size_t sent, httplib::DataSink& sink) {
        return sent < 2 * Web::kLargestReply && sink.write(std::string(1 << 20, 'x').data(), 1 << 20);
      });
    });
  }};
};

TEST_F(WebTest, SendsHeadersAndRefusesOtherSchemesOversizedRepliesAndLateOnes) {
  // The file really exists, so following a file URL would show up as a body that is not empty.
  Files::Write(secret, "secret");
  EXPECT_EQ(Fetch(server.Address() + "/agent", {.headers = {"User-Agent: lorry"}}).body, "lorry");
  for (const std::string& url : {"file://" + secret, server.Address() + "/toFile", std::string()}) {
    Web::Reply reply = Fetch(url);
    EXPECT_FALSE(reply.Ok()) << url;
    EXPECT_EQ(reply.body, "") << url;
  }
  EXPECT_NE(Fetch(server.Address() + "/endless").error.find("writing"), std::string::npos);
  EXPECT_FALSE(Fetch(server.Address() + "/images/slow.png", {.timeout = 0.1f}).Ok());
}

TEST_F(WebTest, TellsAMissingPictureFromAFailingService) {
  // Each case gives the picture's name, whether a texture arrives and whether the reply calls it
  // missing. "broken" gives neither, which is what sets a failing service apart.
  const std::tuple<const char*, bool, bool> cases[] = {
      {"red.png", true, false}, {"none", false, true}, {"garbage", false, true}, {"broken", false, false}};
  for (auto [code, arrives, missing] : cases) {
    Web::PictureReply picture;
    auto request = Web::GetPicture(server.Address() + "/images/" + code, nullptr,
                                   [&](const auto& reply) { picture = reply; });
    ASSERT_TRUE(RunUntil([&] { return !request.Running(); }));
    EXPECT_EQ(picture.texture != nullptr, arrives) << code;
    EXPECT_EQ(picture.missing, missing) << code;
  }
}

TEST_F(WebTest, ARequestEndsWithItsOwner) {
  Object& owner = Object::Create("Owner");
  auto request = Web::Get(server.Address() + "/images/slow.png", &owner, [](const Web::Reply&) { FAIL(); });
  // Destroying the owner has to end the request without its callback, which would fail the test.
  owner.Destroy();
  EXPECT_TRUE(RunUntil([&] { return !request.Running(); }));
}

}  // namespace
}  // namespace korvo
