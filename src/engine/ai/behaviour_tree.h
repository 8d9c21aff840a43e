#pragma once

#include "engine/ai/task_list.h"

namespace tarvelo::engine {

/// Ticks its tasks once a frame, after the frame callbacks, until the root ends. Disabling it aborts what runs,
/// also from inside a task, and enabling it starts from the root. An object has at most one.
class BehaviourTree : public Component {
public:
    /// For the engine.
    static void TickAll();

    void Describe(Fields& fields) override;

    const TaskList& Tasks() const { return _tasks; }

    /// The first of that class; empty without one.
    template <class T>
    Ref<T> FindTask() const {
        for (const auto& task : _tasks.All()) {
            if (auto* found = dynamic_cast<T*>(task.get())) return found;
        }
        return nullptr;
    }

private:
    friend class Task;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Tick();
    void CreateTasksOnce();
    void AbortRun();

    TaskList _tasks;

    RosterSeat _seat;
    bool _areTasksCreated = false;
    bool _isTicking = false;
    bool _isStopping = false;  // disabled in mid-tick
};

/// Those that are running.
Roster<BehaviourTree>& BehaviourTrees();

}  // namespace tarvelo::engine
