// One change of a company with ten drivers and a full ledger, written through to the disk. Budget: 5 ms.
#include <benchmark/benchmark.h>

#include "drivers/MotoristaManager.h"
#include "platform/engine/Engine.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

void CompanyChange(benchmark::State& state) {
  TempFolder profile;
  Engine engine({.dataDir = profile.Path()});
  auto& company = Object::Create("Company").Add<MotoristaManager>();
  while (std::ssize(company.save.contratados) < company.maxContratados) {
    company.GerarCandidatos();
    company.save.contratados.push_back(company.save.candidatos.at(0));
  }
  const Motorista& m = company.save.contratados[0];
  const Lancamento entry{
      0, m.id, m.nome, TipoLancamento::Frete, 1500, "Cooperativa do Cerrado", "Armazém Boa Safra"};
  for (int i = 0; i < company.maxLancamentos; ++i) company.LancarBruto(entry);
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark library's loop
  for (auto _ : state) {
    company.LancarBruto(entry);
    company.Mudou();
  }
}
BENCHMARK(CompanyChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvo
