/*
 * Reads, copies and runs the actions that content binds to an event. A binding holds an object and
 * a name, and the operation is looked up afresh at each call, so reading only proves that the name
 * exists at that time.
 */
#include "engine/content/actions.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {
namespace {

// The built-in names come first, so a component cannot replace them; after that the first
// component to offer the name wins. The switches hold a plain reference, so they must not outlive
// the object.
std::function<void()> FindAction(GameObject& object, const std::string& name) {
    if (name == "SwitchOn") return [&object] { object.SetActive(true); };
    if (name == "SwitchOff") return [&object] { object.SetActive(false); };
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (auto action = Fields::Of(object.ComponentAt(i)).FindAction(name)) return action;
    }
    return nullptr;
}

}  // namespace

void Actions::operator()() const {
    for (const Binding& binding : _bindings) {
        if (!binding.Target) continue;
        if (const auto action = FindAction(*binding.Target, binding.Name)) action();
    }
}

void ReadValue(const Value& value, Actions& result) {
    result._bindings.clear();
    for (const Value& item : value.Items()) {
        const std::size_t colon = item.Text().find(':');
        if (colon == std::string::npos) item.Expected("\"object:Action\"");

        GameObject& target = item.FindObject(item.Text().substr(0, colon));
        const std::string name = item.Text().substr(colon + 1);
        if (!FindAction(target, name)) item.Fail(fmt::format("{} offers no action \"{}\"", target.Path(), name));
        result._bindings.push_back({target, name});
    }
}

void CopyValue(Actions& from, Actions& to, const ObjectCopier& copier) {
    // Copies names and targets alike; the loop then passes each target through the copier.
    to = from;
    for (std::size_t i = 0; i < from._bindings.size(); ++i) {
        CopyValue(from._bindings[i].Target, to._bindings[i].Target, copier);
    }
}

}  // namespace tarvelo::engine
