/*
 * Keeps idle objects in a queue: `Pop` activates the one at the front, and `Push` deactivates an
 * object and puts it at the back. New objects enter through `Push` too, after their `Initialize`.
 * The pool keeps no list of what it has handed out, so an object is reused only if its user pushes
 * it back.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "shell/toolkit/array_extension.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::shell {

/// Idle copies of some templates, handed out oldest first. It grows by a whole batch when it runs dry, and never
/// shrinks. `T` is a component that is `IInitializable` and `IActivable`.
template <class T>
class ObjectsPool : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("capacity", _capacity);
        fields.Required("objectPrefabs", _objectPrefabs);
    }

    void Initialize() override {
        _pooledObjects.clear();
        Grow();
    }

    // Empty references at the front are discarded first, so a queue that holds nothing else counts
    // as dry and grows.
    engine::Ref<T> Pop() {
        while (!_pooledObjects.empty() && !_pooledObjects.front()) _pooledObjects.pop_front();
        if (_pooledObjects.empty()) Grow();

        // `at` throws if the queue is still empty, as it is with a capacity of 0.
        const engine::Ref<T> object = _pooledObjects.at(0);
        // Taken out before it is activated, so that a `Pop` made during `Activate` cannot return
        // the same object.
        _pooledObjects.pop_front();
        object->Activate();
        return object;
    }

    void Push(engine::Ref<T> object) {
        object->Deactivate();
        // An object that is already idle is not queued twice, or two later calls to `Pop` would
        // share it.
        if (std::ranges::find(_pooledObjects, object) == _pooledObjects.end()) _pooledObjects.push_back(object);
    }

    void Shuffle() { engine::Random().Shuffle(_pooledObjects); }

protected:
    virtual engine::Ref<T> CreateInstance(const engine::Template<T>& prefab, engine::GameObject& parent) {
        return Instantiate(prefab, parent);
    }

    const std::deque<engine::Ref<T>>& PooledObjects() const { return _pooledObjects; }

private:
    void Grow() {
        for (int i = 0; i < _capacity; ++i) {
            // The template is drawn for each copy, so one batch can be a mix.
            const engine::Ref<T> object = CreateInstance(ArrayExtension::GetRandomItem(_objectPrefabs), Object());
            object->Initialize();
            Push(object);
        }
    }

    int _capacity = 10;  // of one batch
    std::vector<engine::Template<T>> _objectPrefabs;
    std::deque<engine::Ref<T>> _pooledObjects;
};

}  // namespace tarvelo::shell
