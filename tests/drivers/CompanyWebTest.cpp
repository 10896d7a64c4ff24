/*
 * Runs the drivers' name translation and company logo download against a local HTTP server that
 * can answer well, late or with rubbish. The fixture points the configuration at that server, and
 * a manager opened afterwards sends its requests there. Results arrive while frames run, so the
 * tests wait for OnMudou, a notice or the logo itself. Opening a second manager shows what was
 * stored rather than just held in memory.
 */
#include <httplib.h>

#include <atomic>

#include "drivers/CompanyTest.h"
#include "platform/storage/Config.h"
#include "platform/storage/Files.h"
#include "support/PictureServer.h"

namespace korvo {
namespace {

using Manager = MotoristaManager;

// The order of the members matters. The counter is declared before the server, so it exists before
// a handler can run and is destroyed after the server. Both are ready when the constructor body
// asks for the address.
class DriversWeb : public CompanyTest {
 protected:
  DriversWeb() { Config::Override("translationAddress", server.Address()); }

  // Runs on the server's side, which is why the counter is atomic. The requested name picks the
  // failure: "lento" sleeps past the one-second timeout the test sets, "lixo" gets a broken body,
  // and "erro" gets status 500 with a well-formed body, so the status alone has to cause its
  // rejection.
  void Translate(const httplib::Request& request, httplib::Response& response) {
    ++requests;
    const std::string name = request.get_param_value("q");
    if (name == "lento") std::this_thread::sleep_for(std::chrono::seconds(2));
    if (name == "erro" || request.get_header_value("User-Agent") != "Mozilla/5.0") response.status = 500;
    response.body = name == "lixo"
                        ? "<html>[\""
                        : "[[[\"" + request.get_param_value("tl") + ":" + name + "\",\"x\"]],null]";
  }

  std::atomic<int> requests = 0;
  PictureServer server{[this](httplib::Server& routes) {
    routes.Get("/translate_a/single", std::bind_front(&DriversWeb::Translate, this));
    routes.Get("/images/garbage.png", [](auto&, auto& response) { response.body = "no picture"; });
  }};
};

TEST(DriversText, ReadsRepliesAndImageCodes) {
  // The first strings of the leading array's pairs are joined and trimmed, and later arrays such
  // as the one with "no" are ignored. A pair without its second string or a cut-off escape yields
  // empty text, as does an unterminated string of 1,048,576 backslashes.
  const std::pair<std::string, std::string> kReplies[] = {
      {R"([[[" Corn ","Milho",null],["mill ","moinho"]],null,[["no","não"]]])", "Corn mill"},
      {R"([[["Az\u00facar \"A\"","x"]]])", "Azúcar \"A\""},
      {R"([[["half",null]]])", ""},
      {R"([[["\u12","x"]]])", ""},
      {"[\"" + std::string(1 << 20, '\\'), ""},
      {"", ""}};
  for (const auto& [reply, text] : kReplies)
    EXPECT_EQ(Manager::LerResposta(reply), text) << reply.substr(0, 60);
  // The slash inside the query must not count as a path separator, or the code would come out as
  // "y" instead of "abc.PNG".
  EXPECT_EQ(Manager::LimparCodigo(" http://host/a/abc.PNG?x=/y#z "), "abc.PNG");
  EXPECT_TRUE(Manager::CodigoValido("abc.PNG"));
}

TEST_F(DriversWeb, UnknownNamesAreAskedForOnceAndRemembered) {
  Open([](auto& manager) {
    manager.translationTimeout = 1;
    manager.traducoes = {{"Porto", "Harbour"}};
  });
  EXPECT_EQ(Manager::Tr("Moinho"), "Moinho");
  Speak("en");
  EXPECT_EQ(Manager::Tr(" Porto "), "Harbour");
  bool changed = false;
  Manager::OnMudou.Add(&listener, [&] { changed = true; });
  const std::vector<std::string> failing = {"lento", "lixo", "erro"};
  // The good name is asked for after the three bad ones. When its answer raises OnMudou, their
  // failures are expected to be in the log already.
  for (const std::string& name : failing) Manager::Tr(name);
  EXPECT_EQ(Manager::Tr("Grãos & Cia"), "Grãos & Cia");
  ASSERT_TRUE(RunUntil([&] { return changed; }));

  for (const std::string& name : failing) {
    EXPECT_TRUE(TakeLog("falhou '" + name + "' (en)"));
    // Asking again for a failed name gives it back unchanged and must not send another request;
    // the total of 4 below is three failures and one success.
    EXPECT_EQ(Manager::Tr(name), name);
  }
  RunFor(0.5);
  Open();
  EXPECT_EQ(Manager::Tr("Grãos & Cia"), "en:Grãos & Cia");
  EXPECT_EQ(requests, 4);
}

TEST_F(DriversWeb, TheLogoIsKeptInAFileThatNeverOutlivesItsCode) {
  EXPECT_EQ(Open().DefinirEmpresa(" Transportes São João do Sul ", "http://host/red.png?1"), "");
  // Trimming comes before cutting: 24 characters are kept, with the space after "do" as the last.
  // They take 26 bytes, so the limit counts characters and does not split an "ã".
  EXPECT_EQ(company->NomeEmpresa(), "Transportes São João do ");
  ASSERT_TRUE(RunUntil([&] { return company->Logo != nullptr; }));
  // A refused code keeps the old logo, while the name given with it is stored at once.
  EXPECT_NE(company->DefinirEmpresa("Rota do Sol", "moving.gif"), "");
  EXPECT_EQ(company->LogoCodigo(), "red.png");
  // With no address to download from, the next manager can show the logo just by reading its file.
  Config::Override("imageBaseAddress", "");
  EXPECT_TRUE(Open().Logo);
  EXPECT_EQ(company->NomeEmpresa(), "Rota do Sol");

  Config::Override("imageBaseAddress", server.Address() + "/images/");
  company->logoTimeout = 0.3f;
  for (const char* code : {"garbage.png", "slow.png", "..%2Fimages%2Fred.png"}) {
    notice.clear();
    company->DefinirEmpresa("", code);
    ASSERT_TRUE(RunUntil([&] { return !notice.empty(); })) << code;
    EXPECT_EQ(notice, "Não consegui baixar a imagem");
    // Once a new code has been accepted, the former red.png must be gone from memory and from
    // disk, even though nothing could replace it.
    EXPECT_FALSE(company->Logo || Manager::CaminhoArquivoLogo());
  }
}

TEST_F(DriversWeb, ALateLogoReplacesNothing) {
  Open().DefinirEmpresa("", "slow.png");
  company->DefinirEmpresa("", "red.png");
  // Real time is used because the server answers in real time. The loop goes on for the full two
  // seconds even if red.png is there at once, giving the earlier request time to come back and do
  // harm.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < end || !company->Logo) Frames();
  EXPECT_EQ(company->Logo->Size().x, 64);
  EXPECT_EQ(Picture::Decode(*Files::Read(Manager::CaminhoLogo()))->width, 64);
}

}  // namespace
}  // namespace korvo
