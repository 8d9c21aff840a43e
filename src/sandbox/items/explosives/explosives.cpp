/*
 * Defines what sets off each kind of explosive: a touch, an impact, damage, a body overhead or the
 * remote trigger. Each path ends in ExplosionObject::Explode, directly or after a delay. Where
 * several triggers or delayed calls overlap, the first to arrive makes the blast and the later
 * ones change nothing in it.
 */
#include "sandbox/items/explosives/explosives.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/characters/health/health_part.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float BlinkTime = 0.5F;

}  // namespace

void Grenade::Describe(Fields& fields) {
    ExplosionObject::Describe(fields);
    fields.Required("pin", _pin);
    fields.Optional("pinUpForce", _pinUpForce);
    fields.Optional("pinRotation", _pinRotation);
    fields.Optional("delay", _delay);
}

void Grenade::Action() {
    _pin->Object().SetActive(true);
    _pin->AddImpulse({0, _pinUpForce});
    _pin->AddTorque(_pinRotation);
    // _hasActivated stays false during the delay, so a hard impact can still set the grenade off
    // early.
    Tweens().DelayedCall(_delay, [this] { Explode(); });
}

void Grenade::OnTouch(const Collision& collision) {
    if (IsHardHit(collision)) Explode();
}

void Dynamite::Describe(Fields& fields) {
    ExplosionObject::Describe(fields);
    fields.Required("indicator", _indicator);
    fields.Optional("delay", _delay);
    fields.Optional("onLit", _onLit);
}

void Dynamite::InitCurrent() { _indicator->SetEnabled(false); }

void Dynamite::OnTouch(const Collision& /*collision*/) {
    // The flag is raised when the fuse is lit, not at the blast, so further touches start no
    // second fuse or blinking.
    if (std::exchange(_hasActivated, true)) return;
    _onLit();
    StartCoroutine(Blink());
    Invoke(_delay, [this] { Explode(); });
}

// One cycle lasts a second: light and beep, half a second on, half a second off.
Routine Dynamite::Blink() {
    while (true) {
        _indicator->SetEnabled(true);
        _audioSource->PlayOneShot(Data().AuxiliaryClip);
        co_await Seconds(BlinkTime);
        _indicator->SetEnabled(false);
        co_await Seconds(BlinkTime);
    }
}

void Mine::OnTriggerEnter(Collider& other) {
    // The type comes from content and defaults to None, so a mine stays inert until its type is
    // set to Mine.
    const bool isArmed = !_hasActivated && _blast.Type == ExplosiveType::Mine;
    if (isArmed && other.Object().GetComponent<HealthPart>()) Explode();
}

void DangerBarrel::Describe(Fields& fields) {
    ExplosionObject::Describe(fields);
    fields.Optional("delay", _delay);
}

// Ignores the amount and type, so even a hit of zero counts. With the default delay, a barrel
// caught in another's blast follows it 0.2 seconds later, and one that only the second can reach
// goes 0.2 seconds after that.
void DangerBarrel::ApplyDamage(int /*value*/, GameObject& /*from*/, bool /*force*/, DamageType /*type*/,
                               Vec2 /*contact*/) {
    DisablePhysics();
    // The flag is not raised here, so several hits can each schedule a call; the blast answers the
    // first.
    if (!_hasActivated) Tweens().DelayedCall(_delay, [this] { Explode(); });
}

void DangerBarrel::OnTouch(const Collision& collision) {
    if (IsHardHit(collision)) Explode();
}

}  // namespace tarvelo::sandbox
