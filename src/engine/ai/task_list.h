#pragma once

#include <memory>
#include <vector>

#include "engine/ai/task.h"

namespace tarvelo::engine {

class ObjectCopier;
class Value;

/// The tasks of one tree, the root first and in the order of their file. See docs/content.md for how it is written.
class TaskList {
public:
    const std::vector<std::unique_ptr<Task>>& All() const { return _tasks; }

    /// The first that `name` names, by label or by class, and that `matches`.
    int IndexOf(const Value& name, const std::type_info& wanted, bool (*matches)(Task&)) const;

    void Read(const Value& source);
    void CopyTo(TaskList& copy, const ObjectCopier& copier) const;

private:
    /// A task whose fields wait until all tasks exist, as they may refer to each other.
    struct Unread;

    Task& Build(const Value& description, std::vector<Unread>& unread);
    Task& Add(const TaskClass& taskClass);
    Task& CopyBranch(const Task& original);

    std::vector<std::unique_ptr<Task>> _tasks;
};

inline void ReadValue(const Value& value, TaskList& result) { result.Read(value); }
inline void CopyValue(TaskList& from, TaskList& to, const ObjectCopier& copier) { from.CopyTo(to, copier); }

}  // namespace tarvelo::engine
