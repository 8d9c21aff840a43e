#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace tarvelo::engine {

class GameObject;
class ObjectCopier;
class Value;

/// Operations that content binds to an event, as a list such as `["../Panel:Restart", "$Hint:SwitchOff"]`.
/// A component of that object offers the name through `Fields::Action`; every object has `SwitchOn` and `SwitchOff`.
class Actions {
public:
    /// Calls them in order, skipping those whose object is gone.
    void operator()() const;

    friend void ReadValue(const Value& value, Actions& result);
    friend void CopyValue(Actions& from, Actions& to, const ObjectCopier& copier);

private:
    struct Binding {
        Ref<GameObject> Target;
        std::string Name;
    };

    std::vector<Binding> _bindings;
};

}  // namespace tarvelo::engine
