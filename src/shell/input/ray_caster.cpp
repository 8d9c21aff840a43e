/*
 * Finds the objects under a screen point, in the physics world and in the interface. The lookup
 * templates of the base class run on these two lists.
 */
#include "shell/input/ray_caster.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::shell {

using namespace engine;

bool RayCaster::IsNotUIObject(Vec2 screenPoint) const {
    const auto isOnUiLayer = [](const Ref<GameObject>& object) { return object->Layer() == Graphic::UiLayer; };
    // An empty list also gives true: where nothing is hit, there is no interface.
    return std::ranges::none_of(UIObjectsAt(screenPoint), isOnUiLayer);
}

std::vector<Ref<GameObject>> RayCaster::WorldObjectsAt(Vec2 screenPoint) const {
    std::vector<Ref<GameObject>> objects;
    // Physics needs a world point, unlike the interface query, which takes the screen point as it
    // is.
    for (const Ref<Collider>& collider : Physics().OverlapPoint(_camera->ScreenToWorld(screenPoint))) {
        objects.emplace_back(collider->Object());
    }
    return objects;
}

std::vector<Ref<GameObject>> RayCaster::UIObjectsAt(Vec2 screenPoint) const { return Ui().RayCast(screenPoint); }

}  // namespace tarvelo::shell
