#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"

namespace tarvelo::engine {

/// Owns every live object: those of the scene, and those that are kept across scenes.
class World {
public:
    World();

    /// Moves the object, with all under it, out of the reach of scene loads.
    void KeepAcrossScenes(GameObject& object);
    bool IsKept(const GameObject& object) const { return object.IsUnder(_keptTop); }

    /// Searches the scene, then the kept objects.
    template <class T>
    Ref<T> Find(Inactive inactive = Inactive::Skip) const {
        const Ref<T> found = _sceneTop.GetComponentInChildren<T>(inactive);
        return found ? found : _keptTop.GetComponentInChildren<T>(inactive);
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        _sceneTop.CollectDeep(found, inactive);
        _keptTop.CollectDeep(found, inactive);
        return found;
    }

    /// Every object, active or not, in hierarchy order.
    std::vector<Ref<GameObject>> All() const;

    // The rest is for the engine.

    static std::uint64_t NextId();
    GameObject& SceneTop() { return _sceneTop; }

    /// Puts a finished tree into the world. It stays inert until `RefreshActivity`.
    GameObject& Insert(std::unique_ptr<GameObject> object, Ref<GameObject> parent);

    /// Brings the tree's activity in line with its flags and its parent, and sends the callbacks.
    void RefreshActivity(GameObject& object);

    void BeginUpdating(Component& component);
    void EndUpdating(Component& component);

    /// Runs one of the three update hooks; with `only`, just for the components under that object.
    void Update(Hook hook, const GameObject* only = nullptr);

    void DestroyLater(Ref<GameObject> object, float delay);
    void DestroyLater(Ref<Component> component);
    void DestroyNow(GameObject& object);
    void DestroyScene();
    void DestroyEverything();

    /// Destroys what is due and frees its memory. Only for when no game code is on the stack.
    void Sweep();

    void NotifyPause(bool isPaused);
    void NotifyQuit();

private:
    struct Doomed {
        Ref<GameObject> Object;
        double Due;
    };

    void StartPending();
    void CollectActivityChanges(GameObject& object);
    void MarkEnding(GameObject& object);
    void DestroyChildrenOf(GameObject& top);
    void DestroyNow(Component& component);
    void EndComponents(std::size_t first);
    void Bury(GameObject& object);
    static void ExpireTree(GameObject& object);

    template <class Call>
    void ForAffected(std::size_t first, bool builtIn, Call call);

    GameObject _sceneTop{"Scene"};
    GameObject _keptTop{"Kept"};
    std::array<Roster<Component>, 3> _updating;  // by `Hook`
    std::vector<Ref<Component>> _starting;

    // A stack of lists: callbacks switch and destroy other objects while an outer list is being worked through.
    std::vector<Ref<Component>> _affected;

    std::vector<Doomed> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Tracked>> _graveyard;
};

World& Objects();

}  // namespace tarvelo::engine
