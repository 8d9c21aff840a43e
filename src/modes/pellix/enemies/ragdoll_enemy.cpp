/*
 * Turns the one hit that counts into a collapse: the ragdoll takes over, the face changes and the
 * sprites flash.
 */
#include "modes/pellix/enemies/ragdoll_enemy.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "modes/pellix/enemies/sprite_blinker.h"
#include "shell/toolkit/ragdoll_service.h"

namespace tarvelo::pellix {

using namespace engine;

void RagdollEnemy::Describe(Fields& fields) {
    // The base reads the ragdoll and ground check that every enemy needs, so this call has to
    // stay.
    Enemy::Describe(fields);
    fields.Required("spriteBlinker", _spriteBlinker);
    fields.Required("face", _face);
    fields.Required("deadFace", _deadFace);
}

void RagdollEnemy::OnGetHit() {
    _ragdoll->SetPhysical(true);
    _face->SetSprite(_deadFace);
    _spriteBlinker->Blink();
}

void RagdollEnemy::OnDelayHit(float delay, Vec2 velocity) { StartCoroutine(HitAfter(delay, velocity)); }

}  // namespace tarvelo::pellix
