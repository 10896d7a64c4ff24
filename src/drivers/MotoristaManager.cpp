/*
 * Runs the company from a single manager, by comparing saved times with the current time. OnCreate
 * claims the instance, opens the action queue and loads the save; OnFrame then drains the queue
 * and ticks about once a second. Tick renews the offers, updates each driver's state and wages and
 * lets unpaid drivers go, and reports any change through Mudou, which saves before it tells the
 * listeners.
 */
#include "drivers/MotoristaManager.h"

#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/Store.h"
#include "shell/language/TraducaoNomes.h"
#include "shell/profile/UserState.h"
#include "shell/trucks/TruckManager.h"

namespace korvo {
namespace {

constexpr float kTickPeriod = 1;  ///< s of real time

/// Apart from the manager, so that other threads never touch a component that may be going away.
class ActionQueue {
 public:
  void SetOpen(bool value) {
    std::scoped_lock lock(mutex);
    open = value;
    // Opening and closing both drop what was waiting, so nothing queued for one manager runs under
    // the next.
    actions.clear();
  }
  void Push(MotoristaManager::Action action) {
    std::scoped_lock lock(mutex);
    // An empty action is not stored, because OnFrame takes one as the end of the queue.
    if (open && action) actions.push_back(std::move(action));
  }
  // The action is handed out and runs after the lock is released, so it can push further actions
  // without a deadlock.
  MotoristaManager::Action Pop() {
    std::scoped_lock lock(mutex);
    if (actions.empty()) return {};
    MotoristaManager::Action first = std::move(actions.front());
    actions.pop_front();
    return first;
  }

 private:
  std::mutex mutex;
  std::deque<MotoristaManager::Action> actions;
  bool open = false;
} filaPrincipal;

}  // namespace

void MotoristaManager::OnCreate() {
  // A duplicate leaves before it touches the queue, the truck hooks or the save.
  if (Instance) {
    SetEnabled(false);
    return Owner().Destroy();
  }
  Instance = this;
  if (naoDestruirAoCarregar) Owner().KeepAcrossScenes();
  filaPrincipal.SetOpen(true);
  TruckManager::HeldByDriver = CaminhaoOcupado;
  TruckManager::OnRefused.Add(this, Avisar);
  Carregar();
  CarregarLogo();
}

void MotoristaManager::OnStart() {
  // Ticks first, so that the notices below are scheduled from up-to-date drivers.
  Tick();
  // Waiting notices do not outlive the process.
  for (const Motorista& m : save.contratados) Notificar(m, Restante(m));
}

void MotoristaManager::OnFrame() {
  while (Action action = filaPrincipal.Pop()) Guarded(action);
  if ((timerTick -= Time::RealDelta()) > 0) return;
  timerTick = kTickPeriod;
  Tick();
}

void MotoristaManager::OnDestroy() {
  // The end of a duplicate must not close the queue of the manager in charge.
  if (Instance != this) return;
  Instance = nullptr;
  filaPrincipal.SetOpen(false);
}

void MotoristaManager::NaThreadPrincipal(Action action) { filaPrincipal.Push(std::move(action)); }

void MotoristaManager::Tick() {
  if (Instance != this) return;
  const int64_t now = Agora();
  // An empty list is refilled at once, even when the renewal is not due yet.
  bool changed = now >= save.renovarCandidatosTicks || save.candidatos.empty();
  if (changed) {
    GerarCandidatos();
    save.renovarCandidatosTicks = now + Seg(renovarCandidatosSegundos);
  }
  // Backwards, because an erase shifts only the places already visited.
  for (auto i = std::ssize(save.contratados) - 1; i >= 0; --i) {
    Motorista& m = save.contratados[i];
    changed |= AtualizarEstado(m, now);
    // Unlike ||, |= makes this call even when changed is already true, so wages are not skipped.
    changed |= ProcessarSalario(m, now);
    // An unpaid driver with a freight under way stays until a tick finds the trip over.
    if (m.diasAtrasados < ciclosAtrasoParaDemissao || EmViagem(m)) continue;
    // m refers into the list, so its name and notices are dealt with before the erase.
    Avisar(m.nome + T(" pediu demissão por falta de salário", " quit due to unpaid salary",
                      " renunció por falta de salario"));
    CancelarNotificacoes(m);
    save.contratados.erase(save.contratados.begin() + i);
    changed = true;
  }
  if (changed) Mudou();
}

void MotoristaManager::Carregar() {
  CarregarCacheTraducao();
  const std::string text = Store::GetString(SaveKey);
  if (text.empty()) return;
  try {
    save = MotoristaSave::FromJson(text);
  } catch (const std::exception& failure) {
    Log::Error("[Motoristas] The saved company cannot be read: {}", failure.what());
    // When reading fails, save stays as it was and the next Salvar overwrites SaveKey, so the text
    // is kept under another key.
    Store::SetString(CorruptSaveKey, text);
  }
}

void MotoristaManager::Salvar() const {
  if (Instance != this) return;  // a duplicate has loaded nothing
  Store::SetString(SaveKey, save.ToJson());
  Store::Save();
}

void MotoristaManager::Mudou() {
  Salvar();
  OnMudou.Raise();
}

Motorista* MotoristaManager::Find(const std::string& id) {
  auto found = std::ranges::find(save.contratados, id, &Motorista::id);
  return found == save.contratados.end() ? nullptr : &*found;
}

void MotoristaManager::DrawSeed(Motorista& m) { m.seedFretes = Random::Shared().Range(INT32_MIN, INT32_MAX); }

double MotoristaManager::Dinheiro() { return UserState::Instance() ? UserState::Instance()->money() : 0; }

void MotoristaManager::Pagar(double valor) {
  if (UserState* wallet = UserState::Instance()) wallet->SetMoney(valor);
}

double MotoristaManager::SecondsUntil(int64_t ticks) {
  // Read once, so that the comparison and the difference use the same moment and the result is not
  // negative.
  const int64_t now = Agora();
  return ticks > now ? static_cast<double>(ticks - now) / DateTime::kTicksPerSecond : 0;
}

std::string MotoristaManager::Tempo(double seconds) {
  // Fractions are dropped: 3599.9 gives 59:59, while 3725 gives 1 hour and 3725 / 60 % 60 = 2
  // minutes.
  int whole = TruncateToInt(seconds);
  if (whole >= 3600) return fmt::format("{}h{:02}m", whole / 3600, whole / 60 % 60);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string MotoristaManager::Idioma() { return TraducaoNomes::Idioma(); }

std::string MotoristaManager::T(const std::string& pt, const std::string& en, const std::string& es) {
  return TraducaoNomes::T(pt, en, es);
}

Refusal MotoristaManager::Ocupado() { return T("Motorista ocupado", "Driver is busy", "Conductor ocupado"); }
Refusal MotoristaManager::SemDinheiro() {
  return T("Dinheiro insuficiente", "Not enough money", "Dinero insuficiente");
}
Refusal MotoristaManager::Gone() {
  return T("Motorista indisponível", "Driver unavailable", "Conductor no disponible");
}

// Null is tested before the state is read, so the result of Find can be passed straight in.
Refusal MotoristaManager::RefuseUnlessFree(const Motorista* m) {
  return !m ? Gone() : m->estado != EstadoMotorista::Livre ? Ocupado() : Refusal();
}

// Looser than RefuseUnlessFree: a driver who is not free but has no freight under way passes.
Refusal MotoristaManager::RefuseOnTheRoad(const Motorista* m) {
  return !m ? Gone() : EmViagem(*m) ? Ocupado() : Refusal();
}

}  // namespace korvo
