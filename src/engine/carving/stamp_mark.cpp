#include "engine/carving/stamp_mark.h"

#include <algorithm>
#include <vector>

#include "engine/carving/carvable_sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/workers.h"

namespace tarvelo::engine {

namespace {

/// The layers that the mark lies on and that have pixels of their own, each with its press worked out, side by side.
std::vector<MarkAhead> PressAhead(const StampMark& mark, const auto& isMarked) {
    std::vector<MarkAhead> plans;
    if (WorkerThreads().ThreadCount() == 0 || !mark.Shape) return plans;
    // Rasterised here, if it has to be, and not on the other threads.
    mark.Shape.Pixels();
    Carvables().ForEach([&](CarvableSprite& sprite) {
        if (!isMarked(sprite)) return;
        if (!sprite.PlanMark(mark, plans.emplace_back())) plans.pop_back();
    });
    if (plans.size() < 2) return {};
    WorkerThreads().Share(plans.size(), [&](std::size_t i) {
        // One that fails is pressed again in order, and fails there as it would have.
        try {
            plans[i].Press();
        } catch (...) {
            plans[i].IsPressed = false;
        }
    });
    return plans;
}

}  // namespace

void StampAll(const StampMark& mark, LayerMask layers, std::span<const Ref<GameObject>> exclusions) {
    const auto isMarked = [&](const CarvableSprite& sprite) {
        const GameObject& object = sprite.Object();
        const auto covers = [&](const Ref<GameObject>& excluded) { return excluded && object.IsUnder(*excluded); };
        return layers.Contains(object.Layer()) && std::ranges::none_of(exclusions, covers);
    };

    // The presses are the slow part, and each layer's pixels are its own. They are worked out ahead, from the
    // pixels as they are; then each layer takes the mark in turn as before, and lays its press only if nothing has
    // changed its pixels, its place or the mark meanwhile, so that whatever reacts to a mark sees what it always saw.
    std::vector<MarkAhead> plans = PressAhead(mark, isMarked);
    auto next = plans.begin();
    Carvables().ForEach([&](CarvableSprite& sprite) {
        if (!isMarked(sprite)) return;
        const auto plan =
            std::find_if(next, plans.end(), [&](const MarkAhead& ahead) { return ahead.Sprite == &sprite; });
        if (plan == plans.end()) return sprite.Take(mark);
        next = plan + 1;
        sprite.Take(mark, &*plan);
    });
}

}  // namespace tarvelo::engine
