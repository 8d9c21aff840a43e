/*
 * Turns a hard impact into a fire that burns for a set time and then takes the bottle with it.
 * OnTouch lets soft hits pass; Break puts the bottle out of play and sets off the effects at once,
 * and the Burn coroutine then lights the fires and clears up. The object has to outlive the
 * breaking, since Burn still uses it and its list of fires.
 */
#include "sandbox/items/explosives/molotov.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/destruction/stamp.h"
#include "shell/effects/camera_shaker_common.h"

namespace tarvelo::sandbox {

using namespace engine;

void Molotov::Describe(Fields& fields) {
    ExplosionObject::Describe(fields);
    fields.Required("material", _material);
    fields.Optional("positions", _positions);
    fields.Required("wickFX", _wickFX);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("burnTime", _burnTime);
    fields.Required("fillDuration", _fillDuration);
    fields.Optional("onBreak", _onBreak);
}

void Molotov::InitCurrent() { _wickFX->Play(); }

void Molotov::OnTouch(const Collision& collision) {
    if (!IsHardHit(collision)) return;
    Break();
    StartCoroutine(Burn());
}

void Molotov::Break() {
    // From here CanPickUp answers false, so the bottle cannot be taken up again after LeaveHand.
    _hasActivated = true;
    LeaveHand();
    _spriteRenderer->SetEnabled(false);
    _wickFX->Stop();
    _onBreak();

    // What is left drops straight down, lies flat, and trips nobody.
    Object().SetAngle(0);
    Object().SetLayer(layers::Debris);
    SelfRigidbody()->SetVelocity({});
    SelfRigidbody()->SetConstraints({.FreezeX = true, .FreezeRotation = true});

    _blast.ExplosionFx->Object().SetActive(true);
    _blast.Stamp->Execute(_blast.DestructableData, Object().Position());
    if (const auto shaker = shell::CameraShakerCommon::Instance()) shaker->Shake();
}

Routine Molotov::Burn() {
    _material->SetActive(true);
    _materials.push_back(_material);
    // The first fire burns even without positions; three positions make four fires in all.
    for (const Ref<GameObject>& place : _positions) {
        _materials.push_back(Instantiate(*_material, Object()));
        _materials.back()->SetPosition(place->Position());
    }

    co_await Seconds(_burnTime);
    for (const Ref<GameObject>& fire : _materials) Tweens().Scale(fire, 0, _fillDuration);
    // The delay equals the time of the shrinking, so the object goes as the fires reach zero. A
    // burn time of 5 and a fill duration of 2 make 7 seconds from the break.
    Destroy(Object(), _fillDuration);
}

}  // namespace tarvelo::sandbox
