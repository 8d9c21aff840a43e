/*
 * Builds a behaviour tree from content and copies it for other objects. Read works in two passes:
 * Build creates all tasks depth first, parents before children, and queues their bodies; then the
 * fields are read, when any task can be found by IndexOf. CopyTo repeats the same order, so that
 * an index means the same task in the original and the copy, which TaskRef relies on.
 */
#include "engine/ai/task_list.h"

#include "engine/content/component_registry.h"
#include "engine/content/content_library.h"
#include "engine/content/document.h"

namespace tarvelo::engine {
namespace {

/// Stands for a member that has been dealt with elsewhere.
struct Skipped {};

void ReadValue(const Value& /*value*/, Skipped& /*result*/) {}

std::vector<Value> ChildrenIn(const Value& body) {
    const std::optional<Value> children = body.IsMap() ? body.Member("children") : body;
    // A list is itself the children, while a map holds them under "children". Text has none.
    return children && (body.IsMap() || body.IsList()) ? children->Items() : std::vector<Value>();
}

}  // namespace

struct TaskList::Unread {
    Task* Target;
    Value Body;
};

int TaskList::IndexOf(const Value& name, const std::type_info& wanted, bool (*matches)(Task&)) const {
    const auto found = std::ranges::find_if(_tasks, [&](const auto& task) {
        return (task->_label == name.Text() || task->_class->Name == name.Text()) && matches(*task);
    });
    if (found == _tasks.end()) name.Fail(fmt::format("the tree has no {} \"{}\"", ClassName(wanted), name.Text()));
    return static_cast<int>(found - _tasks.begin());
}

void TaskList::Read(const Value& source) {
    GameObject& object = source.FindObject(".");
    std::vector<Unread> unread;
    _tasks.clear();
    Build(source.IsText() ? Value(Content().Parse(source.ContentPath(".yaml")), &object, &object) : source, unread);

    for (const auto& [task, body] : unread) {
        // A task that is only named still has its required fields checked.
        const DataNode nothing{.Key = "", .Text = "", .Items = {}, .Path = body.Node().Path, .Line = body.Node().Line};
        // One Value per task is handed to Fields, an empty node standing in for a body that is a
        // list or only a name.
        const Value given = body.IsMap() ? body : Value(nothing);

        Skipped children;
        Fields fields = Fields::Of(*task);
        // Declares the member that Build has already used; reading it into Skipped does nothing.
        if (!task->_children.empty()) fields.Optional("children", children);
        fields.Read({&given, 1});
    }
}

void TaskList::CopyTo(TaskList& copy, const ObjectCopier& copier) const {
    // The copy must start empty, since CopyBranch appends and the loop below pairs tasks by index.
    if (!_tasks.empty()) copy.CopyBranch(*_tasks.front());
    for (std::size_t i = 0; i < _tasks.size(); ++i) CopyValue(*_tasks[i], *copy._tasks[i], copier);
}

Task& TaskList::Build(const Value& description, std::vector<Unread>& unread) {
    const bool isOnlyNamed = description.IsText();
    if (!isOnlyNamed && (!description.IsMap() || description.Members().size() != 1)) description.Expected("one task");
    const Value body = isOnlyNamed ? description : description.Members().front();
    if (!isOnlyNamed && body.IsText()) body.Expected("the task's fields or children");

    const std::string& key = isOnlyNamed ? body.Text() : body.Key();
    // "Sequence.patrol" gives the class "Sequence" and the label "patrol". Without a dot, substr
    // takes the whole key; a second dot stays in the label.
    const std::size_t dot = key.find('.');
    const TaskClass* taskClass = Registry().FindTask(key.substr(0, dot), body.FilePath());
    if (taskClass == nullptr) body.Fail(fmt::format("unknown task \"{}\"", key.substr(0, dot)));

    Task& task = Add(*taskClass);
    if (dot != std::string::npos) task._label = key.substr(dot + 1);
    unread.push_back({&task, body});

    const std::vector<Value> children = ChildrenIn(body);
    // Refuses both a composite without children and a plain task with some. Composites rely on
    // this when they take Child(0) unchecked.
    if (const bool isComposite = dynamic_cast<Composite*>(&task) != nullptr; isComposite == children.empty()) {
        body.Fail(fmt::format("{} {} children", taskClass->Name, isComposite ? "needs" : "takes no"));
    }
    for (const Value& child : children) task._children.push_back(&Build(child, unread));
    return task;
}

Task& TaskList::Add(const TaskClass& taskClass) {
    // The reference is to the task on the heap, so it stays valid when _tasks grows during the
    // recursion.
    Task& task = *_tasks.emplace_back(taskClass.Create());
    task._class = &taskClass;
    return task;
}

Task& TaskList::CopyBranch(const Task& original) {
    Task& copy = Add(*original._class);
    for (const Task* child : original._children) copy._children.push_back(&CopyBranch(*child));
    return copy;
}

}  // namespace tarvelo::engine
