#pragma once

#include <functional>
#include <queue>

#include "engine/core/routine.h"

namespace tarvelo::shell {
class ICoroutine;
}  // namespace tarvelo::shell

namespace tarvelo::sandbox {

class IDestructionQueueHandler {
public:
    virtual ~IDestructionQueueHandler() = default;

    /// `onReady` may run much later, so it must check that what it works on is still there.
    virtual void AddEvent(std::function<void()> onReady) = 0;
};

/// Spreads heavy breaking over time: the first job runs at once, and those behind it one by one, in real time.
class DestructionQueueHandler : public engine::Tracked, public IDestructionQueueHandler {
public:
    explicit DestructionQueueHandler(shell::ICoroutine& host) : _coroutine(host) {}

    void AddEvent(std::function<void()> onReady) override;

private:
    engine::Routine Drain();

    shell::ICoroutine& _coroutine;
    std::queue<std::function<void()>> _destructables;
    bool _isDraining = false;
};

}  // namespace tarvelo::sandbox
