#include "engine/carving/stamp_mark.h"

#include <algorithm>

#include "engine/carving/carvable_sprite.h"
#include "engine/core/game_object.h"

namespace tarvelo::engine {

void StampAll(const StampMark& mark, LayerMask layers, std::span<const Ref<GameObject>> exclusions) {
    Carvables().ForEach([&](CarvableSprite& sprite) {
        const GameObject& object = sprite.Object();
        const auto covers = [&](const Ref<GameObject>& excluded) { return excluded && object.IsUnder(*excluded); };
        if (layers.Contains(object.Layer()) && std::ranges::none_of(exclusions, covers)) sprite.Take(mark);
    });
}

}  // namespace tarvelo::engine
