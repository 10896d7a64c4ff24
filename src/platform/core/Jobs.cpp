/*
 * Starts each job on its own thread and holds it in a list until Deliver finds it finished. The
 * list has no lock, so Run, Deliver and Abandon belong on one thread.
 */
#include "platform/core/Jobs.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace korvo::Jobs {
namespace {

struct Job {
  Ref<const Living> owner;
  bool owned;
  std::function<void()> done;
  std::future<void> result;
};

std::vector<Job> running;

}  // namespace

// Jobs are few and long, so each has a thread of its own.
void Run(const Living* owner, std::function<void()> work, std::function<void()> done) {
  auto guardedWork = [work = std::move(work)] { Guarded(work); };
  running.push_back(
      {owner, owner != nullptr, std::move(done), std::async(std::launch::async, std::move(guardedWork))});
}

void ForEach(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  auto takeTurns = [&] {
    for (int index = next++; index < count; index = next++) work(index);
  };
  std::vector<std::future<void>> others;
  // The caller is one of the threads. If the core count reads 0, no others start and it does all
  // the work.
  int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()));
  for (int i = 1; i < threads; ++i) others.push_back(std::async(std::launch::async, takeTurns));
  takeTurns();
  for (auto& other : others) other.get();
}

void Deliver(bool wait) {
  // The list is emptied first, so a job started by a `done` callback waits for a later Deliver.
  for (Job& job : std::exchange(running, {})) {
    if (wait) job.result.wait();
    if (job.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      running.push_back(std::move(job));
    else if (job.done && (!job.owned || job.owner))
      Guarded(job.done);
  }
}

// A future from std::async blocks in its destructor until the work ends.
void Abandon() { running.clear(); }

}  // namespace korvo::Jobs
