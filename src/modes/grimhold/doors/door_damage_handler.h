#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "modes/grimhold/doors/props_stats_holder.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::grimhold {

class DoorPart;

/// Breaks a door's planks band by band as its health falls, and lets enemies through once none is left.
class DoorDamageHandler : public IPropsDamageHandler {
public:
    /// Seconds between two planks that one hit breaks.
    static constexpr float BreakInterval = 0.5F;

    void Construct(std::span<const engine::Ref<DoorPart>> doorParts, std::vector<engine::Ref<DoorPart>>& brokenParts,
                   engine::Ref<engine::Collider> damageCollider, shell::ICoroutine& coroutine);
    void OnDamaged(float healthPercent) override;

    /// How many planks, counted from the first, a door at that share of health has lost.
    static int PartsFor(float healthPercent);

private:
    engine::Routine TryToBreak(int count);

    engine::Ref<engine::Collider> _damageCollider;
    std::span<const engine::Ref<DoorPart>> _doorParts;
    std::vector<engine::Ref<DoorPart>>* _brokenParts = nullptr;
    shell::ICoroutine* _coroutine = nullptr;
    engine::Ref<engine::Coroutine> _current;
};

}  // namespace tarvelo::grimhold
