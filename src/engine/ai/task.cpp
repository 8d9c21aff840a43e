/*
 * Carries a task through its runs: Tick starts or resumes one, and End closes it after an answer
 * or an Abort. A run is under way just while _status is Running. End aborts running children
 * before its own OnEnd, so a branch closes from the leaves up.
 */
#include "engine/ai/task.h"

#include "engine/ai/behaviour_tree.h"

namespace tarvelo::engine {

TaskStatus Task::Tick() {
    // Once a task has switched its tree off, this unwinds the tick without running anything more.
    if (_tree->_isStopping) return TaskStatus::Running;
    if (std::exchange(_status, TaskStatus::Running) != TaskStatus::Running) OnStart();
    if (_tree->_isStopping) return TaskStatus::Running;

    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) End(status);
    return status;
}

void Task::Abort() {
    if (_status == TaskStatus::Running) End(TaskStatus::Inactive);
}

void Task::End(TaskStatus status) {
    _status = status;
    for (Task* child : _children) child->Abort();
    if (_tree->Life().IsAlive()) Guarded(_tree, [this] { OnEnd(); });
}

BehaviourTree& Task::Tree() const { return *Ref(_tree); }

GameObject& Task::Object() const { return Tree().Object(); }

bool Conditional::Interrupts(bool isWatched) {
    // Status still holds the answer of the last run, so a condition that failed then and would
    // succeed now interrupts.
    return isWatched && (OnUpdate() == TaskStatus::Success) != (Status() == TaskStatus::Success);
}

}  // namespace tarvelo::engine
