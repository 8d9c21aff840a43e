#pragma once

#include <vector>

#include "modes/zorpfling/drones/dron_weapon.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::zorpfling {

/// A tap stops it and blows a great bubble that shoves everything aside, then shrinks away. Once it has touched
/// something it blows by itself a few seconds later.
class BigBubbleDronWeapon : public DronWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(IZorpRagdollMovement& movement, std::function<void()> onDone) override;
    void OnClicked() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> _bubble;
    std::vector<engine::Ref<engine::GameObject>> _bubblesParts;
    std::vector<engine::Ref<engine::Collider>> _bubblesColliders;
    float _sizeBubble = 2;         // the scale it swells to
    float _rizeUpAutoDelay = 5;    // seconds of real time after the first touch
    float _rizeUpDuration = 0.3F;  // seconds
    float _rizeDownDuration = 4;
    shell::SetupOwnCollidersIgnor _setupOwnCollidersIgnor;
    bool _hasActivated = false;
    bool _hasCollided = false;
};

/// Turns a bone of the bubble to face away from its middle, so that the rim stays round as it swells.
class RotateBoneBuble : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::GameObject> _centr;
};

}  // namespace tarvelo::zorpfling
