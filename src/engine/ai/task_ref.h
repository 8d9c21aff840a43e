#pragma once

#include "engine/ai/behaviour_tree.h"
#include "engine/content/fields.h"

namespace tarvelo::engine {

/// A task's field that refers to another task of its tree. In content: that one's label, or its class for the first
/// of a class. Using an empty one throws.
template <class T>
class TaskRef {
public:
    T* operator->() const { return static_cast<T*>(_tree->Tasks().All()[_index].get()); }
    explicit operator bool() const { return static_cast<bool>(_tree); }

    friend void ReadValue(const Value& value, TaskRef& result) {
        const auto matches = [](Task& task) { return dynamic_cast<T*>(&task) != nullptr; };
        result._tree = value.FindObject(".").GetComponent<BehaviourTree>();
        result._index = result._tree->Tasks().IndexOf(value, typeid(T), matches);
    }

    friend void CopyValue(TaskRef& from, TaskRef& to, const ObjectCopier& copier) {
        CopyValue(from._tree, to._tree, copier);
        to._index = from._index;
    }

private:
    Ref<BehaviourTree> _tree;
    int _index = 0;
};

}  // namespace tarvelo::engine
