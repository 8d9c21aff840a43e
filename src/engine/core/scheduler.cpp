/*
 * Runs routines and timed calls on behalf of the objects that own them. `Start` runs a routine up
 * to its first pause, and `Resume` then continues those whose wait is over in the given phase.
 * Whatever has ended stays in its list, skipped by the passes, until `Sweep` deletes it.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace tarvelo::engine {
namespace {

// Frame times do not add up exactly; without this a wait of one second could take 61 frames.
constexpr double TimeTolerance = 1e-5;

}  // namespace

bool Wait::IsOver(Phase phase) const {
    if (phase != _phase) return false;
    if (phase != Phase::Frame) return true;
    // Holds even a wait of zero seconds, or a condition that has just come true, until a later
    // frame than the one it was made in.
    if (Time().Frame() == _frame) return false;
    return _condition ? _condition() : Time().Now(_base) + TimeTolerance >= _until;
}

// The bottom of the stack is the routine that was started; the back is the innermost one, the only
// one that is resumed.
Coroutine::Coroutine(Component& host, Routine routine) : _host(host) { _stack.push_back(std::move(routine)); }

Coroutine::~Coroutine() {
    // Innermost first: its locals may refer to those of the routines that await it.
    while (!_stack.empty()) _stack.pop_back();
}

// One lost owner anywhere on the stack ends the whole chain. A routine without an owner, such as a
// free function, depends on the host alone.
bool Coroutine::HasLostAnOwner() const {
    return !_host || std::ranges::any_of(_stack, [](const Routine& routine) {
        const auto& promise = routine._handle.promise();
        return promise.Owner && !promise.Owner->IsAlive();
    });
}

void Coroutine::ResumeIfDue(Wait::Phase phase) {
    if (!Life().IsAlive()) return;
    if (HasLostAnOwner()) return Stop();
    try {
        // The catch is for a wait's condition, which is game code and may throw; what a routine
        // itself throws is kept in its promise and handled in `Resume`.
        if (_stack.back()._handle.promise().Awaited.IsOver(phase)) Resume();
    } catch (const std::exception& failure) {
        LogFailure(_host.Get(), failure);
        Stop();
    }
}

// Runs until a wait pauses the innermost routine or nothing is left. If A awaits B and B waits a
// second, B is pushed and started at once, and the call returns at B's wait. When B later finishes
// it is popped, and A continues in the same call.
void Coroutine::Resume() {
    while (Life().IsAlive() && !_stack.empty() && !HasLostAnOwner()) {
        const Routine::Handle handle = _stack.back()._handle;
        handle.resume();

        // Still readable after the routine has finished, because `final_suspend` keeps its frame
        // until the stack drops it.
        auto& promise = handle.promise();
        if (promise.Failure) {
            Guarded(_host, [&] { std::rethrow_exception(promise.Failure); });
            // Ends the awaiting routines too; they get no chance to catch the failure of an inner
            // one.
            break;
        }
        if (handle.done()) {
            _stack.pop_back();
        } else if (promise.Inner) {
            _stack.push_back(Routine(std::exchange(promise.Inner, {})));
        } else {
            return;
        }
    }
    Stop();
}

Ref<Coroutine> Scheduler::Start(Component& host, Routine routine) {
    // Held by pointer so that the reference survives growth of the list, as the routine may start
    // others while it first runs.
    Coroutine& coroutine = *_routines.emplace_back(std::make_unique<Coroutine>(host, std::move(routine)));
    coroutine.Resume();
    return coroutine;
}

// Call this before the host expires: afterwards `Get` gives null and nothing matches, and the
// routines end at their next `ResumeIfDue` instead.
void Scheduler::StopRoutinesOf(const Component& host) {
    for (const auto& coroutine : _routines) {
        if (coroutine->_host.Get() == &host) coroutine->Stop();
    }
}

void Scheduler::Resume(Wait::Phase phase) {
    // The count is fixed beforehand, so routines started during the pass, which have already run
    // to their first pause, wait for the next one.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->ResumeIfDue(phase);
}

Ref<TimedCall> Scheduler::Schedule(const Tracked& owner, float delay, float interval, std::function<void()> call) {
    TimedCall& timed = *_calls.emplace_back(std::make_unique<TimedCall>());
    timed._owner = owner;
    timed._call = std::move(call);
    timed._due = Time().Now() + delay;
    timed._interval = interval;
    return timed;
}

void Scheduler::CancelCallsOf(const Tracked& owner) {
    for (const auto& timed : _calls) {
        if (timed->_owner.Get() == &owner) timed->Cancel();
    }
}

void Scheduler::RunDueCalls() {
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        TimedCall& timed = *_calls[i];
        if (!timed._owner) timed.Cancel();
        if (!timed.Life().IsAlive() || Time().Now() + TimeTolerance < timed._due) continue;

        // Counts from the due time, not from now, so lateness does not add up. Due at 1 with an
        // interval of 1, a pass at 3.5 calls once and sets 2; later passes catch up one call at a
        // time.
        timed._due += timed._interval;
        if (timed._interval <= 0) timed.Cancel();
        Guarded(timed._owner, timed._call);
    }
}

// Must not run inside a pass, which walks these lists by index and may be executing one of their
// entries.
void Scheduler::Sweep() {
    std::erase_if(_routines, [](const auto& coroutine) { return !coroutine->Life().IsAlive(); });
    std::erase_if(_calls, [](const auto& timed) { return !timed->Life().IsAlive(); });
}

int Scheduler::RoutineCount() const {
    return static_cast<int>(std::ranges::count_if(_routines, [](const auto& each) { return each->Life().IsAlive(); }));
}

}  // namespace tarvelo::engine
