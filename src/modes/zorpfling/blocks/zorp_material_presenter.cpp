/*
 * Tracks a block's health and look from intact through damaged or frozen to broken. Physical
 * knocks come in through OnCollisionEnter and typed effects through OnCollided; both lead to
 * TakeDamage, which calls Break once health runs out. Freeze is the other route: it swaps the
 * sprites and leaves the block brittle. Until Construct supplies a sound master, both entry points
 * do nothing.
 */
#include "modes/zorpfling/blocks/zorp_material_presenter.h"

#include <stdexcept>

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "modes/zorpfling/blocks/part.h"

namespace tarvelo::zorpfling {

using namespace engine;

void ZorpMaterialConfig::Describe(Fields& fields) {
    fields.Optional("Mass", Mass);
    fields.Optional("Health", Health);
    fields.Optional("Multiply", Multiply);
    fields.Optional("DamageSensetivity", DamageSensetivity);
    fields.Optional("Damageable", Damageable);
}

void ZorpMaterialPresenter::Describe(Fields& fields) {
    fields.Required("config", _config);
    fields.Required("mainCollider", _mainCollider);
    fields.Required("mainRigidbody", _mainRigidbody);
    fields.Required("mainSprite", _mainSprite);
    fields.Required("defaultFreezeSprite", _defaultFreezeSprite);
    fields.Required("damagedSprite", _damagedSprite);
    fields.Required("damagedFreezeSprite", _damagedFreezeSprite);
    fields.Optional("damagedPartsContainer", _damagedPartsContainer);
    fields.Required("parts", _parts);
    fields.Required("soundTypeHit", _soundTypeHit);
    fields.Required("soundTypeBrake", _soundTypeBrake);
}

void ZorpMaterialPresenter::Construct(ISoundMaster* soundMaster) {
    // Thrown before anything is stored, so a failed call leaves the block unwired.
    if (soundMaster == nullptr) throw std::invalid_argument("soundMaster");
    _soundMaster = soundMaster;
    _health = _config->Health;
    _mainRigidbody->SetMass(_config->Mass);
}

void ZorpMaterialPresenter::OnCollisionEnter(const Collision& collision) {
    // Unwired, it is scenery.
    if (_soundMaster == nullptr) return;
    // The squared speed serves both as the threshold test and as the damage. At speed 5 it is 25,
    // which takes a block with health 100 and multiplier 1 down to 75. An impact exactly equal to
    // the threshold does nothing.
    const float impact = collision.RelativeVelocity.SquaredLength();
    if (_config->Damageable && _config->DamageSensetivity < impact) TakeDamage(impact);
}

void ZorpMaterialPresenter::OnCollided(const Collision* /*collision*/, DamageType type, float damage) {
    if (_soundMaster == nullptr) return;
    switch (type) {
        case DamageType::Freeze:
            Freeze();
            break;
        case DamageType::Explosion:
        // These skip the Damageable and threshold tests, so they also hurt blocks that ignore
        // knocks.
        case DamageType::StrongHit:
            TakeDamage(damage);
            break;
        case DamageType::Default:
        case DamageType::Burn:
            break;
    }
}

void ZorpMaterialPresenter::TakeDamage(float amount) {
    // With health used up, further hits are dropped and Break is not repeated by them.
    if (_health <= 0) return;
    _health -= _config->Multiply * amount;
    // Only an intact block changes sprite here; a frozen one keeps its frozen look when hit.
    if (_state == MaterialState::Default) {
        _state = MaterialState::Damaged;
        _mainSprite->SetSprite(_damagedSprite);
    }
    _soundMaster->Play(_soundTypeHit);
    if (_health <= 0) Break();
}

void ZorpMaterialPresenter::Freeze() {
    // Chosen before the state is overwritten below, since it depends on whether the block was
    // already damaged.
    _mainSprite->SetSprite(_state == MaterialState::Damaged ? _damagedFreezeSprite : _defaultFreezeSprite);
    // With a multiplier of 1, any damage of 1 or more now breaks the block.
    _health = 1;
    _state = MaterialState::Freeze;
    // FreezedWidth is used as the height, for the parts and the main sprite alike; their widths
    // are kept.
    for (const auto& part : _parts) part->SetFreezeSprite(FreezedWidth);
    _mainSprite->SetSize({_mainSprite->Size().X, FreezedWidth});
}

void ZorpMaterialPresenter::Break() {
    _soundMaster->Play(_soundTypeBrake);
    // Read before the body is stopped below, because the parts inherit it.
    const Vec2 velocity = _mainRigidbody->Velocity();
    for (const auto& part : _parts) part->AddForce(velocity);
    _mainCollider->SetEnabled(false);
    _mainSprite->SetEnabled(false);
    // The object stays in the scene with collider and sprite off; a kinematic body at zero
    // velocity keeps the remains from falling or drifting.
    _mainRigidbody->SetType(BodyType::Kinematic);
    _mainRigidbody->SetVelocity({});
}

}  // namespace tarvelo::zorpfling
