/*
 * Offers one shared component on which objects without routines of their own can run them;
 * Instance is null until Construct has registered it.
 */
#include "modes/drumfire/game/coroutine_provider.h"

#include "engine/core/game_object.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {
Ref<CoroutineProvider> stored;  // NOLINT: a weak reference, which empties with its scene
}

Ref<CoroutineProvider> CoroutineProvider::Instance() { return stored; }

void CoroutineProvider::Construct() {
    // A second provider destroys its whole object, not just itself, and the first stays
    // registered.
    if (stored && stored.Get() != this) {
        Destroy(Object());
        return;
    }
    stored = this;
}

Ref<Coroutine> CoroutineProvider::Wait(Ref<Coroutine> routine, std::function<void()> atEnd) {
    return StartCoroutine(Waiting(routine, std::move(atEnd)));
}

Routine CoroutineProvider::Waiting(Ref<Coroutine> routine, std::function<void()> atEnd) {
    co_await Finished(routine);
    if (atEnd) atEnd();
}

}  // namespace tarvelo::drumfire
