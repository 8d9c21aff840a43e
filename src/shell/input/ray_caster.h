#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "shell/toolkit/entity.h"

namespace tarvelo::engine {
class Camera;
}

namespace tarvelo::shell {

/// Says what lies under a screen point.
class IRayCaster {
public:
    virtual ~IRayCaster() = default;

    /// Elements on another layer than "UI" do not count.
    virtual bool IsNotUIObject(engine::Vec2 screenPoint) const = 0;

    /// The `T` of the nearest collider whose own object has one.
    template <class T>
    bool TryGetAny(engine::Vec2 screenPoint, engine::Ref<T>& entity) const {
        entity = nullptr;
        for (const auto& object : WorldObjectsAt(screenPoint)) {
            if (!entity) entity = object->template GetComponent<T>();
        }
        return static_cast<bool>(entity);
    }

    template <std::derived_from<Entity> T>
    bool TryGetEntity(engine::Vec2 screenPoint, engine::Ref<T>& entity) const {
        return TryGetAny(screenPoint, entity);
    }

    /// An entry for each element that is hit, empty where it has no `T`. True if any is hit.
    template <class T>
    bool TryGetUI(engine::Vec2 screenPoint, std::vector<engine::Ref<T>>& elements) const {
        elements.clear();
        for (const auto& object : UIObjectsAt(screenPoint)) elements.push_back(object->template GetComponent<T>());
        return !elements.empty();
    }

private:
    virtual std::vector<engine::Ref<engine::GameObject>> WorldObjectsAt(engine::Vec2 screenPoint) const = 0;
    virtual std::vector<engine::Ref<engine::GameObject>> UIObjectsAt(engine::Vec2 screenPoint) const = 0;
};

/// Looks through the scene's main camera.
class RayCaster : public engine::Tracked, public IRayCaster {
public:
    explicit RayCaster(engine::Ref<engine::Camera> camera) : _camera(camera) {}

    bool IsNotUIObject(engine::Vec2 screenPoint) const override;

private:
    std::vector<engine::Ref<engine::GameObject>> WorldObjectsAt(engine::Vec2 screenPoint) const override;
    std::vector<engine::Ref<engine::GameObject>> UIObjectsAt(engine::Vec2 screenPoint) const override;

    engine::Ref<engine::Camera> _camera;
};

}  // namespace tarvelo::shell
