#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace tarvelo::engine {

class BehaviourTree;
class Task;

/// The engine's composites take `Inactive` as they take `Failure`.
enum class TaskStatus { Inactive, Failure, Success, Running };

/// What the engine knows of one class of task.
struct TaskClass {
    std::string Name;
    std::string Namespace;
    std::unique_ptr<Task> (*Create)();
};

/// A node of a behaviour tree; an action derives from this directly. Each copy of a tree has tasks of its own,
/// which keep their fields from run to run. The callbacks may be overridden privately.
class Task : public Tracked {
public:
    template <class T>
    static const TaskClass& ClassOf() {
        static const TaskClass described{ClassName(typeid(T)), NamespaceName(typeid(T)),
                                         []() -> std::unique_ptr<Task> { return std::make_unique<T>(); }};
        return described;
    }

    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    /// As a component's. References to objects are written as seen from the tree's object.
    virtual void Describe(Fields& /*fields*/) {}

    // The rest is for composites, about their children.

    /// Starts a run or goes on with it.
    TaskStatus Tick();

    /// Ends a run that is under way.
    void Abort();

    TaskStatus Status() const { return _status; }

    /// Asked while a later sibling runs: whether the parent should come back to this one.
    /// `isWatched` says that the parent watches its own conditions.
    virtual bool Interrupts(bool /*isWatched*/) { return false; }

protected:
    /// Once, before the tree's first tick.
    virtual void OnCreate() {}

    // A run is `OnStart`, then `OnUpdate` each frame for as long as that says `Running`, then `OnEnd`.
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    /// Also for a run that is aborted.
    virtual void OnEnd() {}

    /// The host for a task's routines, which stop when it is disabled.
    BehaviourTree& Tree() const;
    GameObject& Object() const;

    /// What all tasks of a tree share: the component that it drives, on its object or above.
    template <class T>
    Ref<T> Self() const {
        return Object().GetComponentInParent<T>();
    }

private:
    friend class BehaviourTree;
    friend class Composite;
    friend class TaskList;

    void End(TaskStatus status);

    const TaskClass* _class = nullptr;
    BehaviourTree* _tree = nullptr;
    std::string _label;
    std::vector<Task*> _children;
    TaskStatus _status = TaskStatus::Inactive;
};

/// A task that answers at once. A composite with an `abort` asks it again each frame, through `OnUpdate` alone.
class Conditional : public Task {
public:
    bool Interrupts(bool isWatched) override;
};

/// A task with children, which it ticks from its `OnUpdate`. Those still running when it ends are aborted.
class Composite : public Task {
protected:
    /// At least one.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Task& Child(int index) const { return *_children.at(index); }
};

}  // namespace tarvelo::engine
