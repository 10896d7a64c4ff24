// Candidates, hiring, firing and the driving school.
#include "drivers/MotoristaManager.h"
#include "drivers/Wording.h"
#include "platform/core/Random.h"

namespace korvo {

using namespace Wording;

namespace {

constexpr const char* Nomes[] = {
    "João",  "José",  "Carlos",   "Paulo",    "Marcos",  "Luiz",     "Pedro",   "Antônio", "Rafael", "Lucas",
    "Diego", "André", "Fernando", "Rodrigo",  "Márcio",  "Sérgio",   "Adriano", "Gilmar",  "Valdir", "Edson",
    "Ana",   "Maria", "Juliana",  "Patrícia", "Cláudia", "Fernanda", "Simone",  "Roberta"};
constexpr const char* Sobrenomes[] = {"Silva",      "Santos",   "Oliveira", "Souza",     "Lima",
                                      "Pereira",    "Ferreira", "Costa",    "Rodrigues", "Almeida",
                                      "Nascimento", "Carvalho", "Gomes",    "Martins",   "Rocha",
                                      "Ribeiro",    "Barbosa",  "Moura",    "Cardoso",   "Teixeira"};
/// How far beyond the top level's start a candidate's experience may lie.
constexpr int kTopLevelXpSpan = 3000;

// Draws a level by weight: with weights 5, 3 and 2, a value of 0.6 leaves 6, then 1, then -2, so
// the second is taken. The last line catches a remainder that rounding leaves above zero.
const NivelMotoristaConfig& SortearNivel(const std::vector<NivelMotoristaConfig>& levels) {
  float total = 0;
  for (const NivelMotoristaConfig& level : levels) total += level.pesoCandidato;
  float left = Random::Shared().Value() * total;
  for (const NivelMotoristaConfig& level : levels)
    if ((left -= level.pesoCandidato) <= 0) return level;
  return levels.at(0);
}

// The limits are cumulative: for Junior, 0.1 gives B, 0.5 gives C and 0.9 gives E. From Pleno up,
// nobody is drawn with a B.
CNH SortearCNH(NivelMotorista level) {
  float v = Random::Shared().Value();
  switch (level) {
    case NivelMotorista::Novato:
      return v < 0.5f ? CNH::B : CNH::C;
    case NivelMotorista::Junior:
      return v < 0.2f ? CNH::B : v < 0.8f ? CNH::C : CNH::E;
    case NivelMotorista::Pleno:
      return v < 0.55f ? CNH::C : CNH::E;
    default:
      return v < 0.25f ? CNH::C : CNH::E;
  }
}

}  // namespace

// Replaces the whole list, so Contratar no longer finds the ids of the former one. Calling Mudou
// is left to the caller.
void MotoristaManager::GerarCandidatos() {
  save.candidatos.clear();
  for (int i = 0; i < qtdCandidatos; ++i) save.candidatos.push_back(GerarCandidato());
}

Motorista MotoristaManager::GerarCandidato() const {
  Random& random = Random::Shared();
  const NivelMotoristaConfig& level = SortearNivel(niveis);
  const int next = ProximoXp(level.nivel), rank = static_cast<int>(level.nivel);
  Motorista m;
  // Nivel derives the level from xp, so the draw starts at the level's own threshold. The top
  // level has no next one to end at, and a threshold of 5,000 there draws up to about 8,000.
  m.xp = random.Range(level.xpNecessario, next == kNoNextLevel ? level.xpNecessario + kTopLevelXpSpan : next);
  m.id = random.Id();
  m.nome = random.Pick(Nomes);
  m.nome += std::string(" ") + random.Pick(Sobrenomes);
  // Rank 0 gives ages from 21 to about 32, and rank 4 from 37 to about 60.
  m.idade = random.Range(4 * rank + 21, 7 * rank + 32);
  m.cnh = SortearCNH(level.nivel);
  m.fatorSalario = random.Range(variacaoSalario.x, variacaoSalario.y);
  DrawSeed(m);
  return m;
}

// The refusals all come before the first change, so a refused hire leaves the lists and the money
// as they were.
Refusal MotoristaManager::Contratar(const std::string& id) {
  auto candidate = std::ranges::find(save.candidatos, id, &Motorista::id);
  if (candidate == save.candidatos.end())
    return T("Candidato indisponível", "Candidate unavailable", "Candidato no disponible");
  if (std::ssize(save.contratados) >= maxContratados)
    return T("Limite de motoristas atingido", "Driver limit reached", "Límite de conductores alcanzado");
  if (exigirCaminhaoLivre && CaminhoesLivres() <= 0) return SemCaminhaoLivre();
  const int fee = TaxaContratacao(*candidate);
  if (Dinheiro() < fee) return SemDinheiro();

  // The fee was worked out before this move empties the candidate. The iterator stays valid for
  // the erase, because the hire goes into a different list.
  Motorista& m = save.contratados.emplace_back(std::move(*candidate));
  save.candidatos.erase(candidate);
  Charge(m, TipoLancamento::Contratacao, fee);
  m.estado = EstadoMotorista::Livre;
  m.truckIndex = -1;
  m.ultimoPagamentoTicks = Agora();
  m.diasAtrasados = 0;
  Avisar(Phrase("{} contratado!", "{} hired!", "¡{} contratado!", m.nome));
  Mudou();
  return {};
}

Refusal MotoristaManager::SemCaminhaoLivre() {
  return T("Nenhum caminhão livre. Compre outro caminhão pra contratar.",
           "No spare truck. Buy another truck to hire.",
           "Sin camión libre. Compra otro camión para contratar.");
}

// The id is taken by value: a reference to the driver's own id could change under erase_if while
// it is still being compared.
Refusal MotoristaManager::Demitir(std::string id) {
  const Motorista* m = Find(id);
  if (Refusal refusal = RefuseOnTheRoad(m); !refusal.empty()) return refusal;
  const int fee = Rescisao(*m);
  if (Dinheiro() < fee) return SemDinheiro();

  // The charge, the cancelling and the notice all need the driver, so they come before the erase,
  // after which m must not be used.
  Charge(*m, TipoLancamento::Rescisao, fee);
  CancelarNotificacoes(*m);
  const std::string notice = m->nome + T(" foi demitido", " was fired", " fue despedido");
  std::erase_if(save.contratados, [&](const Motorista& other) { return other.id == id; });
  Avisar(notice);
  Mudou();
  return {};
}

Refusal MotoristaManager::TirarCNH(const std::string& id) {
  Motorista* m = Find(id);
  if (Refusal refusal = RefuseUnlessFree(m); !refusal.empty()) return refusal;
  const std::optional<CNH> next = ProximaCNH(*m);
  if (!next)
    return T("Já possui a CNH máxima", "Already has the highest license", "Ya tiene la licencia máxima");
  if (Dinheiro() < CustoCNH(*next)) return SemDinheiro();

  Charge(*m, TipoLancamento::Autoescola, CustoCNH(*next));
  // Only the licence aimed at is recorded; cnh itself is not touched here.
  m->cursoCNH = *next;
  BeginPhase(*m, EstadoMotorista::Curso, duracaoCursoSegundos);
  Mudou();
  return {};
}

int MotoristaManager::CustoDiarioTotal() const {
  int total = 0;
  // SalarioDia stands for an average trip when salaries run per trip, so the total is then no bill
  // for a day or cycle.
  for (const Motorista& m : save.contratados) total += SalarioDia(m);
  return total;
}

}  // namespace korvo
