/*
 * Turns a puppet by flipping the horizontal scale of its pose and ragdoll roots, and passes the
 * joint limits of the current side to the character. The side is stored before anything is
 * mirrored, so that repeated requests do nothing and listeners to OnRotate read the new one.
 */
#include "sandbox/characters/puppet/puppet_rotator.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/puppet/joint_limits.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

void Mirror(GameObject& object) { object.SetLocalScale(object.LocalScale() * Vec2{-1, 1}); }

}  // namespace

void PuppetRotator::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Required("animationComponent", _animationComponent);
    fields.Required("physicsComponent", _physicsComponent);
    fields.Required("mainBody", _mainBody);
    fields.Optional("spriteRenderers", _spriteRenderers);
    fields.Required("rightLimits", _rightLimits);
    fields.Required("leftLimits", _leftLimits);
    fields.Required("zeroLimits", _zeroLimits);
    fields.Optional("defaultSide", _defaultSide);
}

void PuppetRotator::Init() {
    Rotate(_defaultSide);
    _character->InitDefaultBoneLimits(*_zeroLimits);
    // Rotate stays silent when the default side is the initial right, so listeners are told here;
    // a left default reaches them twice.
    OnRotate();
}

void PuppetRotator::Rotate(sandbox::LookSide lookSide) {
    // Mirroring is relative, and a second flip for the same side would turn the puppet back.
    if (std::exchange(_lookSide, lookSide) == lookSide) return;

    CentreRagdoll();
    Mirror(*_animationComponent);
    Mirror(*_physicsComponent);
    for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) renderer->SetFlipX(!renderer->FlipX());
    OnRotate();
}

// The bodies walk away from their root, and a mirror about it would throw them to its other side.
void PuppetRotator::CentreRagdoll() const {
    // The list is taken before the parts move out, and they wait under this object so that the
    // root can shift without dragging them along.
    const std::vector<Ref<GameObject>> parts = _physicsComponent->Children();
    for (const Ref<GameObject>& part : parts) part->SetParent(Object());
    _physicsComponent->SetPosition(_mainBody->Position());
    for (const Ref<GameObject>& part : parts) part->SetParent(_physicsComponent);
}

void PuppetRotator::CheckDirection(float direction) {
    if (direction != 0) Rotate(direction > 0 ? LookSide::Right : LookSide::Left);
}

void PuppetRotator::SetLimits() const {
    // Chosen by the side at the time of the call; turning later does not renew the limits.
    _character->SetBoneLimits(_lookSide == LookSide::Left ? *_leftLimits : *_rightLimits);
}

void PuppetRotator::RemoveLimits() const { _character->SetBoneLimits(*_zeroLimits); }

}  // namespace tarvelo::sandbox
