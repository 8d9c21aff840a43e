/*
 * Declares a queue of routine makers that is played in order, and a builder that fills one. A
 * sequence can be extended and started again after it has finished or been killed.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {
class Coroutine;
}

namespace tarvelo::drumfire {

using RoutineQueue = std::deque<std::function<engine::Routine()>>;

/// Runs routines one after another on the scene's routine host.
class EnumeratorSequance : public engine::Tracked {
public:
    explicit EnumeratorSequance(RoutineQueue queue = {}) : _enemuratorsQueue(std::move(queue)) {}

    EnumeratorSequance& AddEnumerator(std::function<engine::Routine()> routine);
    void AddSequance(EnumeratorSequance& other);
    void Start(std::function<void()> onEnd = {});
    /// Drops what is queued and stops what runs.
    void Kill();

    // Also true before the first Start, as nothing is running then.
    bool IsFinished() const { return _isFinished; }
    bool IsInSequance() const { return !_isFinished; }

private:
    engine::Routine Executing(std::function<void()> onEnd);

    RoutineQueue _enemuratorsQueue;
    // Both handles are kept because Kill has to stop the loop and the routine it waits for.
    engine::Ref<engine::Coroutine> _sequanceCoroutine;
    engine::Ref<engine::Coroutine> _currentCoroutine;
    bool _isFinished = true;
    // Lets Kill skip the provider when there is nothing to stop.
    bool _wasStarted = false;
};

/// Collects routines and waits into a sequence.
class SequanceBuilder {
public:
    SequanceBuilder& AddEnumerator(std::function<engine::Routine()> routine) {
        _enumerators.push_back(std::move(routine));
        return *this;
    }
    SequanceBuilder& AddWait(float seconds);
    // Hands over a copy of the queue, so the builder can build again.
    std::unique_ptr<EnumeratorSequance> Build() const { return std::make_unique<EnumeratorSequance>(_enumerators); }

private:
    RoutineQueue _enumerators;
};

}  // namespace tarvelo::drumfire
