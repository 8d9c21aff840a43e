/*
 * Moves a component through its callbacks by comparing what its flags call for with what was last
 * sent. `SyncWithFlags` is the one place that does this, so repeated calls with unchanged flags
 * send nothing. Coroutines and timed calls are handed to the scheduler with the component as their
 * owner.
 */
#include "engine/core/component.h"

#include <atomic>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace tarvelo::engine {

// The list must follow the order of `Hook`, because `Has` shifts by the enum's value. A class that
// overrides only `OnUpdate` passes true, false, true and so on, which gives a mask of 2.
ComponentClass detail::MakeComponentClass(const std::type_info& type, std::unique_ptr<Component> (*create)(),
                                          std::initializer_list<bool> inheritsHook) {
    unsigned hooks = 0;
    unsigned bit = 1;
    for (const bool inherits : inheritsHook) {
        if (!inherits) hooks |= bit;
        bit <<= 1U;
    }
    static std::atomic<std::size_t> classCount = 0;
    return {ClassName(type), NamespaceName(type), create, hooks, NamespaceName(type) == "engine", classCount++};
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_isCreated) SyncWithFlags();
}

void Component::CreateOnce() {
    if (_isCreated || _isEnding || !_object->IsActive()) return;
    // Raised before the callback, so an `OnCreate` that calls `SetEnabled` does not start a second
    // one.
    _isCreated = true;
    Guarded(this, [this] { OnCreate(); });
}

void Component::SyncWithFlags() {
    CreateOnce();

    // Read after `CreateOnce`, since `OnCreate` may have disabled the component; `OnEnable` is
    // then skipped.
    const bool isPresent = _object->IsActive() && !_isEnding;
    const bool shouldRun = isPresent && _isEnabled;
    // The new state is stored before the callbacks, so a `SetEnabled(false)` inside `OnEnable`
    // comes back here and sends its own `OnDisable`.
    if (std::exchange(_isRunning, shouldRun) != shouldRun) {
        if (shouldRun) {
            Objects().BeginUpdating(*this);
            Guarded(this, [this] { OnEnable(); });
        } else {
            Objects().EndUpdating(*this);
            Guarded(this, [this] { OnDisable(); });
        }
    }
    // Disabling the component alone leaves its coroutines running.
    if (!isPresent) StopAllCoroutines();
}

Ref<Coroutine> Component::StartCoroutine(Routine routine) {
    if (!_object->IsActive() || _isEnding) return nullptr;
    _hasRoutines = true;
    return Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Ref<Coroutine> coroutine) {
    if (coroutine) coroutine->Stop();
}

void Component::StopAllCoroutines() {
    if (std::exchange(_hasRoutines, false)) Routines().StopRoutinesOf(*this);
}

Ref<TimedCall> Component::Invoke(float delay, std::function<void()> call) {
    return Routines().Schedule(*this, delay, 0, std::move(call));
}

Ref<TimedCall> Component::InvokeRepeating(float delay, float interval, std::function<void()> call) {
    return Routines().Schedule(*this, delay, interval, std::move(call));
}

void Component::CancelInvoke(Ref<TimedCall> call) {
    if (call) call->Cancel();
}

void Component::CancelInvoke() { Routines().CancelCallsOf(*this); }

}  // namespace tarvelo::engine
