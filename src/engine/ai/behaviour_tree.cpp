/*
 * Runs a tree's root task while the tree has a seat in the roster, and puts off an abort asked for
 * in mid-tick until the tick is over.
 */
#include "engine/ai/behaviour_tree.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {

void BehaviourTree::TickAll() {
    BehaviourTrees().ForEach([](BehaviourTree& tree) { tree.Tick(); });
}

void BehaviourTree::Describe(Fields& fields) { fields.Required("root", _tasks); }

void BehaviourTree::OnCreate() {
    for (const auto& task : _tasks.All()) task->_tree = this;
}

void BehaviourTree::OnEnable() {
    if (!_tasks.All().empty()) BehaviourTrees().Join(*this, _seat);
}

void BehaviourTree::OnDisable() {
    BehaviourTrees().Leave(_seat);
    StopAllCoroutines();
    _isStopping = true;
    if (!_isTicking) AbortRun();
}

void BehaviourTree::Tick() {
    _isTicking = true;
    CreateTasksOnce();
    Guarded(this, [this] {
        const bool hasEnded = _tasks.All().front()->Tick() != TaskStatus::Running;
        // After a disable in this tick the seat is already given up, or taken anew by an enable,
        // which leaving here would undo.
        if (hasEnded && !_isStopping) BehaviourTrees().Leave(_seat);
    });
    _isTicking = false;
    if (_isStopping) AbortRun();
}

void BehaviourTree::CreateTasksOnce() {
    // Marked before the loop, so a task whose `OnCreate` fails is not created again.
    if (std::exchange(_areTasksCreated, true)) return;
    for (const auto& task : _tasks.All()) Guarded(this, [&] { task->OnCreate(); });
}

void BehaviourTree::AbortRun() {
    if (!_tasks.All().empty()) _tasks.All().front()->Abort();
    _isStopping = false;
}

}  // namespace tarvelo::engine
