/*
 * Checks how a job saved for a truck is read back, refused or deleted, and how the save button
 * recovers from its message. Records are JSON text in the store under a key per truck, and they
 * are resolved against the installed catalogue, so the fixture loads that and the trucks first.
 * The load test writes the text straight into the store, which lets it include records that saving
 * would not produce.
 */
#include "freight/saving/FreteSalvo.h"

#include "freight/saving/BotaoSalvarFrete.h"

#include "content/Catalogue.h"
#include "platform/core/Build.h"
#include "platform/storage/Store.h"
#include "shell/trucks/TruckManager.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

class FreteSalvoTest : public EngineTest {
 protected:
  FreteSalvoTest() {
    InstallCatalogue();
    Data::Instance()->LoadTrucks();
  }

  // Starts from a record that loads and lets the caller spoil one part, so the outcome of a case
  // can be put down to that part alone.
  static std::string Record(const std::function<void(FreteSalvoData&)>& change) {
    FreteSalvoData record{.truckId = "0",
                          .origemId = "GraosDoVale",
                          .destinoId = "AtacadoTucano",
                          .cargaId = "farinha",
                          .indice = 0,
                          .premio = 777,
                          .salvoTicks = 639'000'000'000'000'001,
                          .appVersion = Build::Version()};
    change(record);
    return record.ToJson();
  }
};

TEST_F(FreteSalvoTest, LoadsRefusesOrDiscardsARecord) {
  // Kept means refused but left in the store, as for a record that names truck 4 under truck 0's
  // key. Deleted means the refusal also removes the key.
  enum Outcome { Loaded, Kept, Deleted };
  // An index that is wrong or far out of range doesn't spoil a record, because the job can still
  // be found by its origin, destination and cargo. An id that no longer leads to such a job,
  // another app version or a field of the wrong type does.
  const std::pair<std::string, Outcome> cases[] = {
      {Record([](auto&) {}), Loaded},
      {Record([](auto& record) { record.truckId = ""; }), Loaded},
      {Record([](auto& record) { record.indice = 3; }), Loaded},
      {Record([](auto& record) { record.indice = 9999; }), Loaded},
      {Record([](auto& record) { record.truckId = "4"; }), Kept},
      {Record([](auto& record) { record.appVersion = "0.1"; }), Deleted},
      {Record([](auto& record) { record.origemId = "ClosedDown"; }), Deleted},
      {Record([](auto& record) { record.destinoId = "ClosedDown"; }), Deleted},
      {Record([](auto& record) { record.cargaId = "gado"; }), Deleted},
      {R"({"premio": "much"})", Deleted},
      {R"({"truckPos": 3})", Deleted},
      {"[1, 2]", Deleted},
      {"{", Deleted},
      {"", Deleted}};
  for (const auto& [text, outcome] : cases) {
    SCOPED_TRACE(text);
    Store::SetString("FreteSalvo_Truck_0", text);
    auto saved = FreteSalvo::TentarCarregar(0);
    ASSERT_EQ(saved.has_value(), outcome == Loaded);
    EXPECT_EQ(FreteSalvo::Existe(0), outcome != Deleted);
    // The refused cases end here, as there is no job to look into.
    if (!saved) continue;
    EXPECT_EQ(saved->job.destino, JJFrete::Find("AtacadoTucano"));
    // The pay comes from the record, so a job loaded through a wrong index still has its 777.
    EXPECT_EQ(saved->job.premio, 777);
    EXPECT_EQ(saved->record.salvoTicks, 639'000'000'000'000'001);
  }
}

TEST_F(FreteSalvoTest, SellingATruckDeletesItsJobAlone) {
  // The content doesn't matter here, since Existe is asked about the keys and nothing is loaded.
  for (int truck : {0, 3}) Store::SetString(FreteSalvo::Key(truck), "{}");
  TruckManager::OnSold.Raise(3);
  EXPECT_TRUE(FreteSalvo::Existe(0));
  EXPECT_FALSE(FreteSalvo::Existe(3));
}

TEST_F(FreteSalvoTest, TheSaveButtonComesBackAfterItsScreenWasHiddenDuringTheMessage) {
  auto& saver = Make<BotaoSalvarFrete>([](BotaoSalvarFrete& made) {
    made.botao = Object::Create("saveJob").Add<ui::Button>();
    made.texto = made.botao->Owner().AddChild("Label").Add<ui::Label>();
  });
  Frames();
  // There is no job to save, so the button shows its message and is locked for the time being.
  saver.Salvar();
  EXPECT_FALSE(saver.botao->interactable);
  EXPECT_EQ(saver.texto->text, "Nada para salvar");
  // Hiding the screen would stop a timer that runs only while its object is active. The label and
  // the button must be restored all the same once it is shown again.
  saver.Owner().SetActive(false);
  RunFor(0.5);
  saver.Owner().SetActive(true);
  RunFor(0.5);
  EXPECT_TRUE(saver.botao->interactable);
  EXPECT_EQ(saver.texto->text, "Salvar frete");
}

}  // namespace
}  // namespace korvo
