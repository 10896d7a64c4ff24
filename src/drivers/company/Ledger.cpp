// Every amount that the company earns or spends. Booking does not save; the operation that books does.
#include "drivers/MotoristaManager.h"

namespace korvo {

// Stamps the entry with the current time, so callers pass 0 for ticks. An amount of zero leaves no
// trace, which lets callers book costs that may not apply.
void MotoristaManager::LancarBruto(Lancamento entry) {
  if (entry.valor == 0) return;
  // A save with fewer totals than there are entry kinds is padded with zeros first; otherwise at()
  // below would throw.
  if (std::ssize(save.totaisPorTipo) < QtdTiposLancamento) save.totaisPorTipo.resize(QtdTiposLancamento);
  save.totaisPorTipo.at(static_cast<size_t>(entry.tipo)) += entry.valor;
  entry.ticks = Agora();
  std::vector<Lancamento>& entries = save.lancamentos;
  entries.push_back(std::move(entry));
  // Drops from the front, where the oldest are: with a limit of 500, the 501st entry pushes out
  // the first. The totals were raised above and keep its amount.
  if (std::ssize(entries) > maxLancamentos) entries.erase(entries.begin(), entries.end() - maxLancamentos);
}

// Takes the route from m.frete, so the driver's job must be filled in before a trip entry is
// booked.
void MotoristaManager::LancarViagem(const Motorista& m, TipoLancamento tipo, int valor, int extra) {
  LancarBruto({0, m.id, m.nome, tipo, valor, m.frete.origemNome, m.frete.destinoNome, extra});
}

// Expects a positive cost, and both moves the money and books it. The Lancar methods only book.
void MotoristaManager::Charge(const Motorista& m, TipoLancamento tipo, int cost) {
  Pagar(-cost);
  LancarBruto({0, m.id, m.nome, tipo, -cost});
}

void MotoristaManager::RegistrarFreteJogador(int valor, const std::string& origem,
                                             const std::string& destino) {
  // Books without paying, and calls Mudou itself because no larger operation surrounds it.
  if (valor == 0 || !Instance) return;
  Instance->LancarBruto({0, "jogador", NomeJogador(), TipoLancamento::Frete, valor, origem, destino});
  Instance->Mudou();
}

std::string MotoristaManager::NomeJogador() { return T("Você", "You", "Tú"); }

int64_t MotoristaManager::TotalTipo(TipoLancamento tipo) const {
  // A kind that the stored list does not reach yet counts as 0.
  auto index = static_cast<size_t>(tipo);
  return index < save.totaisPorTipo.size() ? save.totaisPorTipo[index] : 0;
}

int64_t MotoristaManager::LucroTotal() const {
  int64_t total = 0;
  // Sums the drivers hired now; the profit of one who is no longer in the list drops out.
  for (const Motorista& m : save.contratados) total += m.lucroGerado;
  return total;
}

std::string MotoristaManager::NomeLancamento(TipoLancamento tipo) {
  // Rows follow the order of TipoLancamento. A value past the end is clamped to the last row, so
  // 12 reads as row 8.
  static constexpr const char* kNames[QtdTiposLancamento][3] = {
      {"Frete", "Freight", "Flete"},
      {"Comissão", "Commission", "Comisión"},
      {"Salário", "Salary", "Salario"},
      {"Combustível", "Fuel", "Combustible"},
      {"Multa", "Fine", "Multa"},
      {"Avaria", "Damage", "Daño"},
      {"Contratação", "Hiring", "Contratación"},
      {"Rescisão", "Severance", "Indemnización"},
      {"Autoescola", "Driving school", "Autoescuela"}};
  const auto& names = kNames[std::min(static_cast<size_t>(tipo), std::size(kNames) - 1)];
  return T(names[0], names[1], names[2]);
}

}  // namespace korvo
