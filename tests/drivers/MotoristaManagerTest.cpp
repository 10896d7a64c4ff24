/*
 * Exercises the driver company's rules: hiring, trucks, trips, salaries, licences, saving and
 * rewards. Tests open a manager on whatever the store holds, hire through the fixture and move the
 * clock with Pass, which skips time and then ticks the manager. Refusals come back as text, with
 * an empty one meaning success, and the wallet and the booked totals are compared as two accounts
 * of the same money. Reopening a manager shows which state survives in the store.
 */
#include <thread>

#include "drivers/CompanyTest.h"
#include "drivers/RAMotorista.h"
#include "platform/storage/Config.h"
#include "shell/trucks/TruckManager.h"

namespace korvo {
namespace {

using enum EstadoMotorista;
using Drivers = CompanyTest;

// Adds the running totals by type rather than the entries, because the list of entries is cut at
// 500 while the totals go on counting.
int64_t Booked(const MotoristaManager& company) {
  int64_t sum = 0;
  for (int type = 0; type < QtdTiposLancamento; ++type) sum += company.TotalTipo(TipoLancamento(type));
  return sum;
}

TEST_F(Drivers, SharesOfThePayByLevel) {
  // All three columns are fractions of a trip's pay, one row per level from rank 0 up.
  const struct {
    float fines, variable, salary;
  } kShares[] = {{0.0185f, 0.8253f, 0.4293f},
                 {0.0139f, 0.8324f, 0.3764f},
                 {0.0116f, 0.8205f, 0.3045f},
                 {0.0069f, 0.8041f, 0.2281f},
                 {0.0035f, 0.7943f, 0.1583f}};
  Open();
  for (int rank = 0; rank < 5; ++rank) {
    SCOPED_TRACE(rank);
    const auto level = NivelMotorista(rank);
    EXPECT_NEAR(company->FracaoSalario(level), kShares[rank].salary,
                1e-4);  // before any fuel price was asked for
    EXPECT_NEAR(company->MultaEsperada(level), kShares[rank].fines, 1e-4);
    EXPECT_NEAR(company->FatorVariavel(level), kShares[rank].variable, 1e-4);
    // However dear the driver, the company keeps its least margin.
    const Motorista greedy{.xp = company->Cfg(level).xpNecessario, .fatorSalario = 50};
    EXPECT_NEAR(company->CustoSalarioViagem(greedy, 1'000'000, 1) / 1e6, kShares[rank].variable - 0.156,
                1e-4);
  }
}

TEST_F(Drivers, WithoutJobsSalariesAreFixedAndFuelIsFree) {
  // A folder without jobs leaves nothing to derive a salary or fuel price from. The fixed amounts
  // change at 400 XP, from 150 to 250, and the driver's own factor still applies: 250 * 1.08 =
  // 270.
  Open([](auto& manager) { manager.pastaFretes = "Nowhere"; });
  EXPECT_EQ(company->SalarioDia({.xp = 399}), 150);
  EXPECT_EQ(company->SalarioDia({.xp = 400, .fatorSalario = 1.08f}), 270);
  EXPECT_EQ(company->CustoCombustivel({}, 10, 20), 0);
}

TEST_F(Drivers, ACleanTripFromDispatchToRest) {
  Open([](auto& manager) {
    // With chance taken out, the amounts below can be exact. Dropping fines and damage would leave
    // more for the salary, so the next line raises the margin to make up for it; 0.01155 is this
    // level's expected share of fines, 0.0116 in the table above.
    for (auto& level : manager.niveis) level.chanceAvaria = level.multMultas = 0;
    manager.niveis[2].margemLucro += 0.018f + 0.01155f;  // keeps the usual salary
  });
  const std::string id = Hire();
  const Motorista& m = *company->Find(id);
  SetMoney(413);
  // The trip costs 110 and 304 up front. The second is the 0.3045 salary share of 1000, without
  // its fraction. One unit less than the sum of 414 must refuse the trip.
  EXPECT_EQ(company->EnviarFrete(id, job), "Dinheiro insuficiente: precisa de R$ 414");
  SetMoney(414);
  ASSERT_EQ(company->EnviarFrete(id, job), "");
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(m.litrosViagem, 18);
  EXPECT_EQ(company->Demitir(id), "Motorista ocupado");
  EXPECT_EQ(Notifications::Waiting().at(id + "_viagem").text, "Ana chegou em Porto. Toque pra receber.");

  // Four units of distance take 360 seconds. One second earlier there is nothing to collect.
  Pass(359);
  EXPECT_EQ(company->Receber(id), 0);
  Pass(1);
  EXPECT_EQ(notice, "Ana entregou em Porto!");
  // The result is the trip's net gain, 1000 - 150 - 414 = 436, while the wallet receives 1000 -
  // 150 = 850 because the 414 left it at departure. The second call returns 0, so a trip can't be
  // paid out twice.
  EXPECT_EQ(company->Receber(id), 436);
  EXPECT_EQ(company->Receber(id), 0);
  EXPECT_EQ(Money(), 850);
  EXPECT_EQ(m.xp, kPlenoXp + 80);
  std::vector<int> amounts;
  for (const Lancamento& entry : company->Lancamentos()) amounts.push_back(entry.valor);
  // Entries are in the order they were booked, the hiring fee first.
  EXPECT_EQ(amounts, (std::vector{-company->TaxaContratacao(m), -110, -304, 1000, -150}));
  Pass(119);
  EXPECT_EQ(m.estado, Descansando);
  Pass(1);
  EXPECT_EQ(m.estado, Livre);
}

TEST_F(Drivers, OffersSuitTheDriverAndStayUntilRenewed) {
  Open();
  const std::string id = Hire();
  const Motorista& m = *company->Find(id);
  EXPECT_EQ(company->FaixaLucro(m, job).min, 362);
  EXPECT_EQ(company->FaixaLucro(m, job).max, 436);
  const std::vector<Frete> offers = company->FretesPara(m);
  // The fixture makes 24 jobs, two cargoes over distances 2 to 13. Two lie at 13, beyond the
  // limit. Of the 22 left, the 11 with soy don't fit a box truck, and the 11 with boxes do.
  EXPECT_EQ(company->Diagnostico,
            "Resources/Fretes: 2 empresas | 24 fretes | 0 sem carga/origem/destino | 2 acima de 12 km | 11 "
            "incompatíveis com Bau | 0 com prejuízo | 11 ok");
  // Eight of the eleven suitable jobs are offered, best paid first. A second call must give the
  // same list, as a player may pick from what was shown before.
  EXPECT_EQ(offers.size(), 8u);
  EXPECT_TRUE(std::ranges::is_sorted(offers, std::greater(), &Frete::premio));
  EXPECT_EQ(company->FretesPara(m), offers);

  const int seed = m.seedFretes;
  EXPECT_EQ(company->AtualizarFretes(id, false), "");
  EXPECT_NE(m.seedFretes, seed);
  Pass(55);
  // The wait is 180 seconds: after 55 there are 125 left, shown as 02:05. From an hour up the
  // seconds are dropped, so 3725 becomes 1h02m.
  EXPECT_EQ(company->AtualizarFretes(id, false), "Aguarde 02:05");
  EXPECT_EQ(MotoristaManager::Tempo(3725), "1h02m");
  // The dearest job pays 3250, so no offer can reach this least profit.
  company->lucroMinimoFrete = 100'000;
  EXPECT_TRUE(company->FretesPara(m).empty());
}

TEST_F(Drivers, OverAMonthTheWalletMovesByWhatWasBooked) {
  Open();
  // Taken before the hiring, so that the fees count on both sides of the comparison below.
  const int before = Money();
  for (int truck = 1; truck < kTrucks; ++truck)
    if (truck != kTractor) Hire(truck);
  // Leaving out the starter and the tractor, ten of the twelve trucks have a driver now, which is
  // the limit.
  EXPECT_EQ(company->Contratar(company->Candidatos()[0].id), "Limite de motoristas atingido");
  for (int shift = 0; shift < 30 * 3; ++shift) {
    for (const Motorista& m : company->Contratados()) {
      company->Receber(m.id);
      // A non-empty answer from TirarCNH means no course was started, and the driver takes the
      // best paid offer instead. A course therefore comes before work whenever one can be had.
      if (m.estado == Livre && !company->TirarCNH(m.id).empty())
        company->EnviarFrete(m.id, company->FretesPara(m).at(0));
    }
    Pass(8 * 3600);
  }
  EXPECT_EQ(Money() - before, Booked(*company));
  EXPECT_GT(Money(), before);
  EXPECT_EQ(company->Lancamentos().size(), 500u);
  EXPECT_LT(company->TotalTipo(TipoLancamento::Multa), 0);
  EXPECT_LT(company->TotalTipo(TipoLancamento::Avaria), 0);
  // Ten drivers with licence C take one course each at 4000. Asking again in later shifts must not
  // cost anything.
  EXPECT_EQ(company->TotalTipo(TipoLancamento::Autoescola), -10 * 4000);
}

TEST_F(Drivers, CandidatesFitTheirLevel) {
  Open([](auto& manager) { manager.qtdCandidatos = 2000; });
  int rookies = 0;
  for (const Motorista& m : company->Candidatos()) {
    const int rank = static_cast<int>(company->Nivel(m));
    rookies += rank == 0;
    // The age range moves up and widens with the level: 21 to 31 at rank 0, 37 to 59 at rank 4.
    ASSERT_TRUE(m.idade >= 4 * rank + 21 && m.idade < 7 * rank + 32 && m.xp < 10'000);
    // Beginners never hold licence E, rank 1 may hold any, and from rank 2 on B no longer occurs.
    ASSERT_TRUE(rank == 0 ? m.cnh != CNH::E : rank == 1 || m.cnh != CNH::B);
  }
  // Beginners should make up about 45% of the 2000 candidates; the margin of 90 allows for chance.
  EXPECT_NEAR(rookies, 900, 90);
  const std::string first = company->Candidatos()[0].id;
  EXPECT_EQ(company->Contratar(first), MotoristaManager::SemCaminhaoLivre());
  // After 900 seconds the list has been renewed, so an id remembered from the old one can't be
  // hired any more.
  Pass(900);
  EXPECT_EQ(company->Contratar(first), "Candidato indisponível");
}

TEST_F(Drivers, WhichTruckADriverMayTake) {
  Open();
  Hire();
  const std::string id = Hire(3);
  for (int truck : {kTractor, 4}) Store::SetInt(TruckKeys::Buyed(truck), 1);
  // Index 99 lies outside the fixture's twelve trucks and must be refused like one that isn't
  // owned.
  const std::pair<int, const char*> kRefused[] = {{0, "Caminhão inicial, sempre seu"},
                                                  {5, "Não é seu"},
                                                  {99, "Não é seu"},
                                                  {kBoxTruck, "Com Ana"},
                                                  {kTractor, "Exige CNH E"}};
  for (auto [truck, reason] : kRefused) EXPECT_EQ(company->Vincular(id, truck), reason);
  EXPECT_TRUE(TruckManager::HeldByDriver(3));

  // With no truck selected, handing over number 4 is refused. Once 4 is the selected one it may
  // go, and the selection moves to truck 0 so that the player is not left in a truck a driver
  // holds.
  Store::SetInt(TruckKeys::Selected(0), 0);
  Store::SetInt(TruckKeys::Buyed(kTractor), 0);
  EXPECT_EQ(company->Vincular(id, 4), "Guarde um pra você");
  Store::SetInt(TruckKeys::Selected(4), 1);
  EXPECT_EQ(company->Vincular(id, 4), "");
  EXPECT_TRUE(company->SelecionadoPeloJogador(0) && !company->SelecionadoPeloJogador(4));

  // The truck is taken away while the driver is still linked to it. The next trip is refused, and
  // the truck no longer counts as held.
  Store::SetInt(TruckKeys::Buyed(4), 0);
  EXPECT_EQ(company->EnviarFrete(id, job), "Não é seu");
  EXPECT_FALSE(TruckManager::HeldByDriver(4));
}

TEST_F(Drivers, AnUnpaidDriverResignsAndLeavesNothingBehind) {
  Open([](auto& manager) {
    manager.modoSalario = ModoSalario::PorCiclo;
    // A course of 100 hours outlasts the whole test, so the driver earns nothing and salaries are
    // what moves the wallet.
    manager.duracaoCursoSegundos = 100 * 3600;
  });
  const std::string id = Hire();
  ASSERT_EQ(company->TirarCNH(id), "");
  const int before = Money(), salary = company->SalarioDia(*company->Find(id));
  Pass(10.5 * 3600);
  // Three salaries fall due within 10.5 hours. The next comes within the following half hour,
  // finds the wallet empty and is counted as overdue.
  EXPECT_EQ(before - Money(), 3 * salary);

  SetMoney(0);
  Pass(0.5 * 3600);
  EXPECT_EQ(company->Find(id)->diasAtrasados, 1);
  EXPECT_EQ(Notifications::Waiting().size(), 1u);
  Pass(3600);
  EXPECT_EQ(notice, "Ana pediu demissão por falta de salário");
  // The notice that was still waiting must go with the driver.
  EXPECT_TRUE(Notifications::Waiting().empty());

  SetMoney(9000);
  // The id now belongs to nobody. All four calls must refuse it and leave the 9000 untouched.
  for (const Refusal& answer : {company->Demitir(id), company->TirarCNH(id), company->EnviarFrete(id, job),
                                company->Vincular(id, kBoxTruck)})
    EXPECT_EQ(answer, "Motorista indisponível");
  EXPECT_EQ(Money(), 9000);
}

TEST_F(Drivers, ATripAndItsNoticeOutliveTheManager) {
  Open();
  const std::string id = Hire();
  company->EnviarFrete(id, job);
  const std::string saved = company->save.ToJson();
  const int64_t end = company->Find(id)->fimTicks;
  // A second manager has to remove itself. The pause and resume happen while it may still exist,
  // and the saved trip must come through unchanged.
  Ref duplicate = &Make<MotoristaManager>();
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  Frames();
  EXPECT_FALSE(duplicate);

  // Removing the notice by hand means that the one found after reopening was scheduled anew from
  // the saved trip.
  Notifications::Cancel(id + "_viagem");
  Open();
  EXPECT_EQ(company->save.ToJson(), saved);
  EXPECT_EQ(company->Find(id)->fimTicks, end);
  EXPECT_EQ(Notifications::Waiting().size(), 1u);
  Make<MotoristaNotificacoes>();
  company->PularTempo(id);
  EXPECT_EQ(company->QtdProntas(), 1);
  EXPECT_TRUE(Notifications::Waiting().empty());
}

TEST_F(Drivers, AnUnreadableSaveIsKeptAsideAndASparseOneLoads) {
  // The texts fail in different ways: cut off, a number in place of the list, and an array in
  // place of the object. In each case a new company starts with six candidates and the old text is
  // kept under another key.
  for (const char* text : {R"({"contratados":[{"id":)", R"({"contratados":7})", "[1]"}) {
    Store::SetString(MotoristaManager::SaveKey, text);
    EXPECT_EQ(Open().Candidatos().size(), 6u);
    EXPECT_TRUE(TakeLog("cannot be read"));
    EXPECT_EQ(Store::GetString(MotoristaManager::CorruptSaveKey), text);
  }
  Store::SetString(
      MotoristaManager::SaveKey,
      R"({"contratados":[{"id":"a","estado":2,"frete":{"premio":1000,"distancia":4}}],"totaisPorTipo":[5]})");
  const int before = Money();
  const int net = Open().Receber("a");  // its fuel was not paid at departure
  EXPECT_EQ(Money() - before, net);
  EXPECT_EQ(Booked(*company), 5 + net);
  EXPECT_LT(company->TotalTipo(TipoLancamento::Combustivel), 0);
  EXPECT_EQ(company->Find("a")->truckIndex, -1);
}

TEST_F(Drivers, ARewardFromAnotherThreadWaitsForTheFrameAndFindsItsDriver) {
  Open();
  const std::string stays = Hire(), goes = Hire(3);
  // Nothing is set to show an ad yet, so the request must end in a log entry.
  company->PularComAnuncio(stays);
  EXPECT_TRUE(TakeLog("MostrarRewarded"));

  // The reward runs on another thread, and join makes sure it has been called before
  // PularComAnuncio returns. Any change seen before the next frame would thus have been made off
  // the main thread.
  MotoristaManager::MostrarRewarded = {company.Get(), [](auto reward) { std::thread(reward).join(); }};
  // Queued ahead of the rewards, this shows that an action that throws is logged and doesn't keep
  // the later ones from running.
  MotoristaManager::NaThreadPrincipal([] { throw std::runtime_error("bad action"); });
  for (const std::string& id : {goes, stays}) {
    company->TirarCNH(id);
    company->PularComAnuncio(id);
  }
  // Demitir comes between the reward and the frame that carries it out, so a queued reward can't
  // count on the list of drivers being as it was.
  company->Demitir(goes);
  EXPECT_EQ(company->Find(stays)->cnh, CNH::C);
  Frames();
  EXPECT_TRUE(TakeLog("bad action"));
  EXPECT_EQ(company->Find(stays)->cnh, CNH::E);
}

TEST_F(Drivers, TheAdGivesUpAfterFourFailuresUntilItIsAskedFor) {
  Open();
  Config::Override("PremiadoID_FRETE", "");
  auto& ad = Make<RAMotorista>();
  int failures = 0;
  // The comma makes the condition count a logged failure and then return false, so RunUntil uses
  // up its whole time and extra attempts would be counted too.
  auto failed = [&] { return failures += TakeLog("failed to load"), false; };
  ad.Mostrar({});
  RunUntil(failed, 60);
  EXPECT_EQ(failures, 4);
  EXPECT_EQ(notice, "Anúncio carregando, tente de novo");
  // A new request after giving up makes one further attempt, the fifth, within these five seconds.
  ad.Mostrar({});
  RunUntil(failed, 5);
  EXPECT_EQ(failures, 5);
}

}  // namespace
}  // namespace korvo
