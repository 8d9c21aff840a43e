#pragma once

#include "engine/core/component.h"
#include "engine/storage/nested.h"
#include "shell/progress/grimhold_data.h"

namespace tarvelo::engine {
class RigidBody;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

/// One plank of a door. Whole, it sits in the door, kinematic; broken, it is thrown off and lies where it falls, and
/// its record remembers where, so that a restart finds it there.
class DoorPart : public engine::Component {
public:
    /// Seconds after a break or a repair until the plank's resting place is written.
    static constexpr float WriteDelay = 0.5F;
    /// Units a second under which a fallen plank counts as lying still.
    static constexpr float StillSpeed = 0.05F;
    /// Degrees by which a broken plank is turned from its place in the door.
    static constexpr float FallenTurn = 90;

    void Describe(engine::Fields& fields) override;
    void Construct(engine::Vec2 direction, engine::Nested<shell::DoorPartData> record);
    void OnDamaged();
    void OnRepair();
    void UpdateView(bool visible);

    bool Damaged() const { return _damaged; }
    engine::Vec2 OrigPosition() const { return _origPosition; }
    float OrigRotation() const { return _origRotation; }

private:
    void RestartWriting();
    engine::Routine WriteRecord();

    float _repairDuration = 0.25F;
    float _force = 0.1F;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Nested<shell::DoorPartData> _data;
    engine::Ref<engine::Coroutine> _coroutine;
    engine::Vec2 _direction{1, 0};
    engine::Vec2 _origPosition;
    float _origRotation = 0;
    bool _damaged = false;
};

}  // namespace tarvelo::grimhold
