/*
 * Plays queued routines one after another on the shared provider, each starting once the one
 * before has finished. The queue holds functions, so a routine is made only when its turn comes.
 */
#include "modes/drumfire/game/enumerator_sequance.h"

#include "modes/drumfire/game/coroutine_provider.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {
Routine Waiting(float seconds) { co_await Seconds(seconds); }
}  // namespace

SequanceBuilder& SequanceBuilder::AddWait(float seconds) {
    _enumerators.emplace_back([seconds] { return Waiting(seconds); });
    return *this;
}

EnumeratorSequance& EnumeratorSequance::AddEnumerator(std::function<Routine()> routine) {
    _enemuratorsQueue.push_back(std::move(routine));
    return *this;
}

// Copies the entries, so the other sequence keeps its own queue.
void EnumeratorSequance::AddSequance(EnumeratorSequance& other) {
    for (auto& routine : other._enemuratorsQueue) _enemuratorsQueue.push_back(routine);
}

void EnumeratorSequance::Start(std::function<void()> onEnd) {
    const Ref<CoroutineProvider> provider = CoroutineProvider::Instance();
    // Without a provider the queue stays as it is and onEnd is not called.
    if (!provider) return;
    _wasStarted = true;
    _sequanceCoroutine = provider->StartCoroutine(Executing(std::move(onEnd)));
}

Routine EnumeratorSequance::Executing(std::function<void()> onEnd) {
    _isFinished = false;
    while (!_enemuratorsQueue.empty()) {
        const std::function<Routine()> next = std::move(_enemuratorsQueue.front());
        // Taken off before it runs, so entries added meanwhile are played by this same loop.
        _enemuratorsQueue.pop_front();
        const Ref<CoroutineProvider> provider = CoroutineProvider::Instance();
        if (!provider) break;
        _currentCoroutine = provider->StartCoroutine(next());
        co_await Finished(_currentCoroutine);
    }
    _isFinished = true;
    if (onEnd) onEnd();
}

void EnumeratorSequance::Kill() {
    _enemuratorsQueue.clear();
    if (!_wasStarted) return;
    if (const Ref<CoroutineProvider> provider = CoroutineProvider::Instance()) {
        // Stopping the outer routine also means that onEnd is not called after a Kill.
        provider->StopCoroutine(_sequanceCoroutine);
        provider->StopCoroutine(_currentCoroutine);
    }
    _isFinished = true;
}

}  // namespace tarvelo::drumfire
