/*
 * Passes ticks down to child tasks and turns their answers into one answer for the parent.
 * Composites call Tick on their children from OnUpdate, and a child that is still Running is
 * resumed there on the next frame. SerialComposite also asks the children it has passed, through
 * Interrupts, whether to go back to them.
 */
#include "engine/ai/standard_tasks.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {

void SerialComposite::Describe(Fields& fields) { fields.Optional("abort", _abort); }

bool SerialComposite::Interrupts(bool /*isWatched*/) {
    if (_abort != AbortType::LowerPriority && _abort != AbortType::Both) return false;
    // Includes _current, which after a run is still the child that decided the result.
    for (int i = 0; i <= _current; ++i) {
        if (Child(i).Interrupts(true)) return true;
    }
    return false;
}

TaskStatus SerialComposite::OnUpdate() {
    GoBackIfInterrupted();
    for (;; ++_current) {
        const TaskStatus status = Child(_current).Tick();
        if (status == TaskStatus::Running) return status;

        const bool hasSucceeded = status == TaskStatus::Success;
        // A Sequence stops at the first failure, a Selector at the first success. If no child
        // stops it, the last one's answer is the result.
        if (hasSucceeded != _goesOnAfterSuccess || _current + 1 == ChildCount()) {
            return hasSucceeded ? TaskStatus::Success : TaskStatus::Failure;
        }
    }
}

void SerialComposite::GoBackIfInterrupted() {
    const bool watchesOwn = _abort == AbortType::Self || _abort == AbortType::Both;
    for (int i = 0; i < _current; ++i) {
        // Moving _current to i also ends the loop. OnUpdate then ticks child i, which starts a new
        // run as its last one has ended.
        if (Child(i).Interrupts(watchesOwn)) Child(std::exchange(_current, i)).Abort();
    }
}

void Parallel::Describe(Fields& fields) { fields.Optional("race", _isRace); }

TaskStatus Parallel::OnUpdate() {
    const bool isStarting = std::exchange(_isStarting, false);
    TaskStatus result = TaskStatus::Success;
    for (int i = 0; i < ChildCount(); ++i) {
        // After the first frame only running children are ticked, since Tick would start an ended
        // one over again.
        if (!isStarting && Child(i).Status() != TaskStatus::Running) continue;

        const TaskStatus status = Child(i).Tick();
        if (status == TaskStatus::Running) {
            result = status;
        } else if (status != TaskStatus::Success) {
            return TaskStatus::Failure;
        } else if (_isRace) {
            return status;
        }
    }
    return result;
}

TaskStatus Repeater::OnUpdate() {
    for (int i = 0; i < ChildCount(); ++i) Child(i).Tick();
    return TaskStatus::Running;
}

TaskStatus Inverter::OnUpdate() {
    const TaskStatus status = Child(0).Tick();
    if (status == TaskStatus::Running) return status;
    return status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
}

void WaitTask::Describe(Fields& fields) { fields.Optional("time", _waitTime); }

void WaitTask::OnStart() { _startedAt = Time().Now(); }

TaskStatus WaitTask::OnUpdate() {
    return Time().Now() - _startedAt >= _waitTime ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace tarvelo::engine
