/*
 * Prepares enemies for being caught, when the thrower calls OnCatched at the start of a pull. The
 * toilet builds on the ragdoll's steps, then marks itself as caught and starts its slides.
 */
#include "modes/pellix/weapons/gravity/interactable_enemies.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/pellix/enemies/toilet_enemy.h"
#include "shell/toolkit/ragdoll_service.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float SlideSeconds = 1;

}  // namespace

void InteractableRagdoll::Describe(Fields& fields) {
    InteractableObject::Describe(fields);
    fields.Required("ragdoll", _ragdoll);
}

void InteractableRagdoll::OnCatched() {
    _ragdoll->SetIgnoreColliders();
    _ragdoll->SetPhysical(true);
}

void InteractableToilet::Describe(Fields& fields) {
    InteractableRagdoll::Describe(fields);
    fields.Required("toilet", _toilet);
    fields.Required("model", _model);
    fields.Required("colliders", _colliders);
    fields.Optional("offset", _offset);
    fields.Optional("offsetCollider", _offsetCollider);
}

void InteractableToilet::OnCatched() {
    InteractableRagdoll::OnCatched();
    // The thrower refuses targets with this flag set. A plain ragdoll leaves it unset and can be
    // caught again.
    _hasCatched = true;
    _toilet->OnCatched();
    Tweens().LocalMove(_model, _offset, SlideSeconds);
    // Every collider slides to the same offset in the same time as the model, so that shape and
    // picture arrive together.
    for (const Ref<Collider>& collider : _colliders) {
        Tweens().Property(collider, &Collider::Offset, &Collider::SetOffset, _offsetCollider, SlideSeconds);
    }
}

}  // namespace tarvelo::pellix
