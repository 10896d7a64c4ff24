// The drivers' timed states, their salary cycles, the notices of their ends, and skipping them for an ad.
#include "drivers/MotoristaManager.h"
#include "drivers/Wording.h"
#include "platform/core/Log.h"

namespace korvo {

using namespace Wording;
using enum EstadoMotorista;

namespace {

// A notice's key is the driver's id and one of these.
constexpr char kTripNotice[] = "_viagem", kRestNotice[] = "_descanso", kCourseNotice[] = "_cnh";

// The states that end by the clock. EntregaPronta is left out because it waits for Receber to
// collect it.
bool IsTimed(const Motorista& m) { return m.estado != Livre && m.estado != EntregaPronta; }

}  // namespace

bool MotoristaManager::EmViagem(const Motorista& m) {
  return m.estado == Viajando || m.estado == EntregaPronta;
}

int MotoristaManager::QtdProntas() const {
  return static_cast<int>(std::ranges::count(save.contratados, EntregaPronta, &Motorista::estado));
}

float MotoristaManager::Progresso(const Motorista& m) {
  if (m.estado == Livre) return 0;
  // A phase without length counts as complete, which also keeps the division below from dividing
  // by zero.
  if (m.estado == EntregaPronta || m.fimTicks <= m.inicioTicks) return 1;
  return Clamp01(static_cast<float>(Agora() - m.inicioTicks) /
                 static_cast<float>(m.fimTicks - m.inicioTicks));
}

// Whatever the notice mentions has to be set before this call: frete for a trip, cursoCNH for a
// course. Notificar also picks its text by estado, so it comes last.
void MotoristaManager::BeginPhase(Motorista& m, EstadoMotorista estado, double seconds) {
  m.estado = estado;
  m.inicioTicks = Agora();
  m.fimTicks = m.inicioTicks + Seg(seconds);
  Notificar(m, seconds);
}

// Moves a driver on by one state at most and tells whether it did; saving is left to the caller. A
// phase ends at the very tick of fimTicks.
bool MotoristaManager::AtualizarEstado(Motorista& m, int64_t now) {
  if (!IsTimed(m) || now < m.fimTicks) return false;
  // A trip ends in EntregaPronta, while a rest or a course ends in Livre. The old state is kept to
  // choose the message; a rest ends without one.
  const EstadoMotorista ended = std::exchange(m.estado, m.estado == Viajando ? EntregaPronta : Livre);
  if (ended == Viajando)
    Avisar(Phrase("{} entregou em {}!", "{} delivered to {}!", "¡{} entregó en {}!", m.nome,
                  Tr(m.frete.destinoNome)));
  if (ended == Curso) {
    m.cnh = m.cursoCNH;
    Avisar(Phrase("{} tirou a CNH {}!", "{} got license {}!", "¡{} obtuvo la licencia {}!", m.nome,
                  LetraCNH(m.cnh)));
  }
  return true;
}

// Returns true when the driver's payment record changed, even if no salary could be paid.
bool MotoristaManager::ProcessarSalario(Motorista& m, int64_t now) {
  if (SalarioPorTempo()) return false;
  // With no payment on record the clock starts now, and nothing is owed for the time before.
  if (m.ultimoPagamentoTicks <= 0) {
    m.ultimoPagamentoTicks = now;
    return true;
  }
  // Only whole cycles fall due. If the last payment was 2.5 cycles ago, due is 2 and the clock
  // moves on by 2, so the remaining half counts towards the next one.
  const int64_t cycle = Seg(cicloPagamentoSegundos), due = (now - m.ultimoPagamentoTicks) / cycle;
  if (due <= 0) return false;
  m.ultimoPagamentoTicks += due * cycle;
  const int salary = SalarioDia(m);
  // A long absence is charged for maxCiclosOffline cycles at most: with 10 due and a limit of 3,
  // three are charged and the other seven lapse, as the clock has already passed them.
  for (int i = 0; i < std::min<int64_t>(due, maxCiclosOffline); ++i) {
    // Charge takes the money at once, so each round checks what the previous one left.
    if (salary <= Dinheiro()) {
      Charge(m, TipoLancamento::Salario, salary);
      // One paid cycle clears the whole run of unpaid ones.
      m.diasAtrasados = 0;
    } else {
      ++m.diasAtrasados;
      Avisar(Phrase("Sem dinheiro pro salário de {}!", "Not enough money to pay {}!",
                    "¡Sin dinero para pagar a {}!", m.nome));
    }
  }
  return true;
}

// Schedules one notice for the phase that has just begun. The scheduling hook is optional, and
// phases shorter than a second get none.
void MotoristaManager::Notificar(const Motorista& m, double seconds) {
  if (seconds < 1 || !AgendarNotificacao) return;
  auto schedule = [&](const char* kind, const std::string& title, const std::string& text) {
    AgendarNotificacao.call(m.id + kind, title, text, seconds);
  };
  if (m.estado == Viajando)
    schedule(kTripNotice, T("Entrega concluída!", "Delivery done!", "¡Entrega completada!"),
             Phrase("{} chegou em {}. Toque pra receber.", "{} arrived at {}. Tap to collect.",
                    "{} llegó a {}. Toca para cobrar.", m.nome, Tr(m.frete.destinoNome)));
  if (m.estado == Descansando)
    schedule(
        kRestNotice, T("Motorista pronto", "Driver ready", "Conductor listo"),
        m.nome + T(" descansou e está livre pra um novo frete.", " is rested and ready for a new freight.",
                   " descansó y está listo para un nuevo flete."));
  if (m.estado == Curso)
    schedule(kCourseNotice, T("CNH liberada", "License ready", "Licencia lista"),
             Phrase("{} tirou a CNH {} e voltou pro trabalho.", "{} got license {} and is back to work.",
                    "{} obtuvo la licencia {} y volvió al trabajo.", m.nome, LetraCNH(m.cursoCNH)));
}

void MotoristaManager::CancelarNotificacoes(const Motorista& m) {
  if (!CancelarNotificacao) return;
  // Cancels all three kinds without looking at the state, so it also works after the driver has
  // moved on.
  for (const char* kind : {kTripNotice, kRestNotice, kCourseNotice}) CancelarNotificacao.call(m.id + kind);
}

// Runs the reward for a driver once the ad hook calls back. Without the hook the player is told
// that no ad is available, and no reward is given.
void MotoristaManager::ComAnuncio(const std::string& id, const DriverAction& reward) {
  if (!MostrarRewarded) {
    Log::Error("[Motoristas] MostrarRewarded não configurado. Adicione o RAMotorista na cena.");
    return Avisar(T("Anúncio indisponível", "Ad unavailable", "Anuncio no disponible"));
  }
  MostrarRewarded.call([this, id, reward] {
    // The reward changes game state, so it is passed to the main thread. By then the manager may
    // have been replaced or the driver may have left, hence the check before it runs.
    NaThreadPrincipal([&manager = *this, id, reward] {
      if (Instance == &manager && manager.Find(id)) reward(id);
    });
  });
}

void MotoristaManager::PularComAnuncio(const std::string& id) {
  ComAnuncio(id, std::bind_front(&MotoristaManager::PularTempo, this));
}

void MotoristaManager::PularTempo(const std::string& id) {
  Motorista* m = Find(id);
  if (!m) return;
  // Comes before the state check, so that a pending notice is withdrawn even if the phase has
  // already ended.
  CancelarNotificacoes(*m);
  if (!IsTimed(*m)) return;
  // Ends the phase now and passes the same tick on, so AtualizarEstado is sure to see it as due.
  // For a trip this also shortens the duration that Settle reports.
  m->fimTicks = Agora();
  if (AtualizarEstado(*m, m->fimTicks)) Mudou();
}

void MotoristaManager::AtualizarFretesComAnuncio(const std::string& id, const DriverAction& depois) {
  ComAnuncio(id, [this, depois](const std::string& driver) {
    // The true skips the cooldown. The follow-up runs after the new seed is drawn, so it can read
    // the new offers.
    AtualizarFretes(driver, true);
    if (depois) depois(driver);
  });
}

}  // namespace korvo
