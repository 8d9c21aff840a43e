#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace tarvelo::engine {

class Component;

/// A routine that has been started. A `Ref` to it is empty once it has ended.
class Coroutine : public Tracked {
public:
    Coroutine(Component& host, Routine routine);
    ~Coroutine() override;

    void Stop() { Expire(); }

private:
    friend class Scheduler;

    void ResumeIfDue(Wait::Phase phase);
    void Resume();
    bool HasLostAnOwner() const;

    Ref<Component> _host;
    std::vector<Routine> _stack;  // each awaits the next
};

/// A call that is waiting for its time. A `Ref` to it is empty once it has run for the last time.
class TimedCall : public Tracked {
public:
    void Cancel() { Expire(); }

private:
    friend class Scheduler;

    Ref<const Tracked> _owner;
    std::function<void()> _call;
    double _due = 0;
    float _interval = 0;
};

/// Runs routines and timed calls, each kind in the order they were started.
class Scheduler {
public:
    Ref<Coroutine> Start(Component& host, Routine routine);
    void StopRoutinesOf(const Component& host);
    void Resume(Wait::Phase phase);

    /// After `delay` seconds of game time, and then every `interval` if that is above 0.
    Ref<TimedCall> Schedule(const Tracked& owner, float delay, float interval, std::function<void()> call);
    void CancelCallsOf(const Tracked& owner);
    void RunDueCalls();

    /// Frees what has ended. Only for when no routine or call is on the stack.
    void Sweep();

    int RoutineCount() const;

private:
    std::vector<std::unique_ptr<Coroutine>> _routines;
    std::vector<std::unique_ptr<TimedCall>> _calls;
};

Scheduler& Routines();

}  // namespace tarvelo::engine
