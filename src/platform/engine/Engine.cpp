/*
 * Drives the game frame by frame: each public way to advance time ends in RunFrame, which delivers
 * job results, runs as many steps as the clock grants, then does the per-frame work and the
 * drawing. The options and the quit and pause flags live at file scope, so the static functions
 * need no pointer to the engine. The constructor sets them before it makes the systems, which are
 * given the options.
 */
#include "platform/engine/Engine.h"

#include <malloc.h>

#include <chrono>
#include <random>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Jobs.h"
#include "platform/core/Log.h"
#include "platform/core/Process.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/net/Net.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneQueue.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"
#include "platform/services/Device.h"
#include "platform/services/Notifications.h"
#include "platform/storage/Config.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "platform/ui/ScreenSystem.h"
#include "platform/voice/VoiceClient.h"
#include "platform/web/Web.h"

namespace korvo {
namespace {

constexpr double kSimulatedFrame = 0.02;  ///< s

EngineOptions currentOptions;
bool quitting = false;
bool pausedNow = false;
// The constructor does not reset this, so a second engine in the same process does not report a
// first frame again.
bool drawnOnce = false;  ///< by this process

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

uint64_t FreshSeed() {
  std::random_device device;
  return static_cast<uint64_t>(device()) << 32 | device();
}

/// In calling order; they are destroyed last to first.
std::vector<std::unique_ptr<System>> MakeSystems() {
  std::vector<std::unique_ptr<System>> systems;
  // The window.
  systems.push_back(MakeRenderSystem(currentOptions));

  // What the player did.
  systems.push_back(MakeInputSystem(currentOptions));
  systems.push_back(ui::MakeScreenSystem(currentOptions));

  // The simulation.
  systems.push_back(MakePhysicsSystem());

  // Sound and the outside world.
  systems.push_back(MakeAudioSystem(currentOptions));
  systems.push_back(Web::MakeSystem(currentOptions));
  systems.push_back(Net::MakeSystem());
  systems.push_back(Voice::MakeSystem(currentOptions));
  systems.push_back(Notifications::MakeSystem());

  return systems;
}

}  // namespace

Engine::Engine(EngineOptions options) {
  // Zones are built on short-lived workers. Each would otherwise keep a heap of its own, whose freed pages
  // stay with the process after the zone goes: ten visits to the menu added half as much again.
  mallopt(M_ARENA_MAX, 2);
  currentOptions = std::move(options);
  quitting = pausedNow = false;
  Clock::Reset(!currentOptions.window);
  // Presence is tested, not value, so a seed of 0 is used as given.
  Random::Shared() = Random(currentOptions.seed ? *currentOptions.seed : FreshSeed());
  Files::UseDataFolder(currentOptions.dataDir);
  Device::UseDesktop(currentOptions.window);
  Config::Load();
  systems = MakeSystems();
  Store::Open(Files::DataFolder() + "/settings.db");
  // Taken last, so that the time spent starting up is not part of the first frame's length.
  lastFrameAt = SteadySeconds();
}

// The quit is announced before the save, so that values stored in answer to it are written. The
// systems outlive the scene, and pop_back fixes their order, which a vector's own destructor does
// not promise.
Engine::~Engine() {
  Stage::AnnounceQuit();
  Store::Save();
  Jobs::Abandon();
  Stage::Clear();
  SceneQueue::Clear();
  Assets::Clear();
  Store::Close();
  while (!systems.empty()) systems.pop_back();
}

void Engine::Each(void (System::*phase)()) {
  for (const auto& system : systems) Guarded([&] { (*system.*phase)(); });
}

void Engine::RunFrame(double seconds, bool shown) {
  Clock::BeginFrame(seconds);
  Jobs::Deliver(!shown || !currentOptions.window);
  SceneQueue::Advance();
  Each(&System::BeginFrame);

  // A frame may hold no step or several, so work that is due once a frame belongs outside this
  // loop.
  while (Clock::BeginStep()) {
    Each(&System::BeforeStep);
    Stage::RunStep();
    Each(&System::Step);
    Scheduler::Run(Scheduler::Phase::Step);
    Clock::EndStep();
  }
  Each(&System::AfterSteps);

  Stage::RunFrame();
  Scheduler::Run(Scheduler::Phase::Frame);
  Stage::RunLateFrame();
  Stage::Sweep();
  Each(&System::Finish);
  if (shown) Each(&System::Draw);
  // The exchange stands last, so skimmed and windowless frames do not use up the one message.
  if (shown && currentOptions.window && !std::exchange(drawnOnce, true))
    Log::Info("First frame shown {:.0f} ms after the process started", Process::SecondsSinceStart() * 1000);
  Scheduler::Run(Scheduler::Phase::EndOfFrame);
  Stage::Sweep();
}

void Engine::Frame(double seconds) { RunFrame(seconds, true); }

void Engine::Skim() {
  RunFrame(kSimulatedFrame, false);
  // Without this the next timed frame would also cover the real time spent skimming.
  lastFrameAt = SteadySeconds();
}

void Engine::Frame() {
  if (!currentOptions.window) return Frame(kSimulatedFrame);
  double now = SteadySeconds();
  Frame(now - std::exchange(lastFrameAt, now));
}

void Engine::RunFor(double seconds) {
  // Simulated frames of 0.02 s add up with rounding: five may end just short of 0.1 s, and the
  // 1e-6 keeps a sixth from running.
  for (double end = Time::RealNow() + seconds - 1e-6; Time::RealNow() < end;) Frame();
}

void Engine::Run() {
  while (!quitting) Frame();
}

const EngineOptions& Engine::Options() { return currentOptions; }
void Engine::Quit() { quitting = true; }
bool Engine::Quitting() { return quitting; }

void Engine::SetPaused(bool paused) {
  // Repeating the present state does nothing, so components hear of each change once.
  if (std::exchange(pausedNow, paused) == paused) return;
  Stage::AnnouncePause(paused);
  if (paused) Store::Save();
}

}  // namespace korvo
