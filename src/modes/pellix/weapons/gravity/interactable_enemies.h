#pragma once

#include <vector>

#include "engine/core/math.h"
#include "modes/pellix/weapons/gravity/interactable_object.h"

namespace tarvelo::shell {
class RagdollService;
}

namespace tarvelo::pellix {

class ToiletEnemy;

/// An enemy who goes limp when he is caught.
class InteractableRagdoll : public InteractableObject {
public:
    void Describe(engine::Fields& fields) override;

    void OnCatched() override;

private:
    engine::Ref<shell::RagdollService> _ragdoll;
};

/// A toilet can be caught once, and breaks at its next hard knock.
/// Its `model` and `colliders` slide to their offsets, so that it is held by the middle and not by the feet.
class InteractableToilet : public InteractableRagdoll {
public:
    void Describe(engine::Fields& fields) override;

    void OnCatched() override;

private:
    engine::Ref<ToiletEnemy> _toilet;
    engine::Ref<engine::GameObject> _model;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Vec2 _offset;
    engine::Vec2 _offsetCollider;
};

}  // namespace tarvelo::pellix
