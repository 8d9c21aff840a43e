/*
 * Jobs wait in one queue, and a single coroutine drains it; the flag keeps a second drain from
 * starting beside the first.
 */
#include "sandbox/scene/spawning/destruction_queue_handler.h"

#include "engine/core/log.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float Interval = 0.15F;

}  // namespace

void DestructionQueueHandler::AddEvent(std::function<void()> onReady) {
    _destructables.push(std::move(onReady));
    if (!std::exchange(_isDraining, true)) _coroutine.StartCoroutine(Drain());
}

Routine DestructionQueueHandler::Drain() {
    while (!_destructables.empty()) {
        // One job that fails must not hold up the rest.
        if (_destructables.front()) Guarded(this, _destructables.front());
        _destructables.pop();
        // The wait follows the last job too, so one added 0.1 s after it still waits its turn.
        co_await RealSeconds(Interval);
    }
    _isDraining = false;
}

}  // namespace tarvelo::sandbox
