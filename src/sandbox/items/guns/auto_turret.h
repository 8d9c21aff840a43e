#pragma once

#include "sandbox/items/guns/range_static_weapon.h"

namespace tarvelo::engine {
class LineRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A gun that needs no gunner. Switched on by its button, it looks for zombies twice a second, turns to the nearest
/// and fires.
class AutoTurret : public RangeStaticWeapon {
public:
    void Describe(engine::Fields& fields) override;
    bool HasActivated() const { return static_cast<bool>(_activation); }

private:
    void InitCurrent() override;
    void OnUpdate() override;

    void Switch();
    engine::Routine Guard();
    bool HasEnemy();

    /// One frame's turn towards the target. True if it then points at it.
    bool TurnHead() const;

    engine::Ref<engine::GameObject> _movablePart;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    float _aimRadius = 10;
    engine::AudioClip _onSound;
    engine::AudioClip _offSound;

    engine::Ref<engine::GameObject> _currentTarget;
    engine::Ref<engine::Coroutine> _activation;
};

}  // namespace tarvelo::sandbox
