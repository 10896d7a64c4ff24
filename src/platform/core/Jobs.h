// Work off the main thread. A job must not touch objects, components or the store.
#pragma once

#include <functional>

#include "platform/core/Ref.h"

namespace korvo::Jobs {

/// Runs `work` on a worker, then `done` on the main thread at the start of a later frame, unless `owner`
/// has gone by then (a null owner never goes). In simulated time that is always the next frame.
void Run(const Living* owner, std::function<void()> work, std::function<void()> done);
/// Runs `work(0)` to `work(count - 1)` across the cores and returns when all have ended.
void ForEach(int count, const std::function<void(int)>& work);

/// For the engine: delivers finished jobs, after waiting for all running ones if asked to.
void Deliver(bool wait);
/// For the engine: waits for the running jobs and drops their results.
void Abandon();

}  // namespace korvo::Jobs
