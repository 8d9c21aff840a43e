/*
 * Flattens a level's entries into one list, in their given order, which decides what
 * GetFirstEntity finds.
 */
#include "modes/drumfire/levels/entity_container.h"

#include "engine/core/game_object.h"

namespace tarvelo::drumfire {

using namespace engine;

std::vector<Ref<FractionEntity>> EntityContainer::Entities() const {
    std::vector<Ref<FractionEntity>> entities;
    for (const EntityEntry& entry : _entities) {
        // The scene's entity wins over a prefab; an entry with neither is skipped.
        if (entry.Entity) {
            entities.push_back(entry.Entity);
        } else if (entry.Prefab) {
            // This is the template's prototype, not a copy, so callers must copy it before placing
            // it.
            entities.push_back(PrototypeAt(entry.Prefab.Path()).GetComponent<FractionEntity>());
        }
    }
    return entities;
}

}  // namespace tarvelo::drumfire
