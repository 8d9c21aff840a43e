#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Collider;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class DoorPart;
class IPropsFix;

/// The spanner over a door that needs mending, grown and shrunk.
class RepairView {
public:
    static constexpr float Duration = 0.5F;

    explicit RepairView(engine::Ref<engine::SpriteRenderer> spriteRenderer, float duration = Duration);
    void Show();
    void Hide();

private:
    float _duration;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

/// Mends a door while the player stands in its repair zone: the planks fly back, the last broken first.
class DoorFixHandler : public engine::Component {
public:
    /// Seconds between two planks put back.
    static constexpr float StepTime = 0.1F;

    void Describe(engine::Fields& fields) override;
    void Construct(std::span<const engine::Ref<DoorPart>> doorParts, std::vector<engine::Ref<DoorPart>>& brokenParts,
                   RepairView& repairView, engine::Ref<engine::Collider> damageCollider,
                   engine::Ref<engine::Collider> repairTrigger, IPropsFix& propsFix);

    bool IsBroken() const;
    bool FixStarted() const { return _fixStarted; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Routine Repair();

    engine::Ref<engine::Collider> _repairTrigger;
    engine::Ref<engine::Collider> _damageCollider;
    std::span<const engine::Ref<DoorPart>> _doorParts;
    engine::Ref<engine::Coroutine> _repairCoroutine;
    RepairView* _repairView = nullptr;
    IPropsFix* _propsFix = nullptr;
    std::vector<engine::Ref<DoorPart>>* _brokenParts = nullptr;
    bool _fixStarted = false;
};

}  // namespace tarvelo::grimhold
