/*
 * Passes the scene's record to the entities below this object, and the camera converter to its
 * parallax layers. `LocationLoader` calls it right after instantiating the prefab, before the HUD
 * is set up.
 */
#include "sandbox/scene/levels/level.h"

#include "engine/core/game_object.h"
#include "sandbox/core/tarvelo_entity.h"
#include "sandbox/scene/camera/paralax.h"

namespace tarvelo::sandbox {

using namespace engine;

void Level::Construct(GameComponets& gameComponets) const {
    for (const auto& item : Object().GetComponentsInChildren<TarveloEntity>()) item->Construct(gameComponets);
    for (const auto& layer : Object().GetComponentsInChildren<Paralax>()) {
        layer->Construct(*gameComponets.CameraConverter);
    }
}

}  // namespace tarvelo::sandbox
