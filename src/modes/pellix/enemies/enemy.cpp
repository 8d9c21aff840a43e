/*
 * Carries an enemy from its spawn to its single death. Construct must come before Initialize,
 * which hands the stored components to the enemy's parts and starts the fall check. Immediate and
 * delayed hits both end in GetHit, which lets the derived class react and then tells the
 * EnemiesService.
 */
#include "modes/pellix/enemies/enemy.h"

#include <utility>

#include "engine/content/fields.h"
#include "modes/pellix/enemies/enemies_service.h"
#include "modes/pellix/enemies/grounded_service.h"
#include "modes/pellix/enemies/hittable_bone.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/sound/audio_facades.h"
#include "modes/pellix/sound/pellix_audio.h"
#include "shell/effects/camera_shake.h"
#include "shell/toolkit/ragdoll_service.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float ShakeTime = 0.2F;
constexpr float ShakeFrequency = 5;
constexpr float ShakeAmplitude = 0.2F;

}  // namespace

void Enemy::Describe(Fields& fields) {
    fields.Optional("bulletDurabilityDecrease", _bulletDurabilityDecrease);
    fields.Required("grounded", _grounded);
    fields.Required("ragdoll", _ragdoll);
    fields.Required("audioFacade", _audioFacade);
    fields.Optional("isBoss", _isBoss);
}

void Enemy::Construct(const GameComponents& game, EnemiesService& enemies) {
    _gameComponents = game;
    _enemiesService = enemies;
    _audioFacade->Construct(*game.PellixAudioService);
}

void Enemy::Initialize() {
    _ragdoll->Initialize();
    _ragdoll->SetIgnoreColliders();
    for (const auto& part : Object().GetComponentsInChildren<IEnemyService>(Inactive::Include)) {
        part->Initialize(_gameComponents, *this);
    }
    OnInitialize();
    StartCoroutine(CheckGrounded());
}

void Enemy::GetHit(Vec2 /*velocity*/) {
    // The flag goes up before anything else, so a later hit, even one raised from within OnGetHit,
    // stops here and the death is reported once.
    if (std::exchange(_isDead, true)) return;
    shell::CameraShake::Instance()->Shake(ShakeTime, ShakeFrequency, ShakeAmplitude);
    _audioFacade->PlayEnemyShot();
    OnGetHit();
    _enemiesService->EnemyDied(*this);
}

Routine Enemy::HitAfter(float delay, Vec2 velocity) {
    co_await Seconds(delay);
    GetHit(velocity);
}

Routine Enemy::CheckGrounded() {
    co_await EndOfFrame();
    while (_grounded->IsGrounded()) co_await NextFrame();
    // Losing the ground lets the ragdoll go but leaves _isDead false, so the enemy can still be
    // hit. The loop also runs on after a death, so SetPhysical can be called a second time.
    _ragdoll->SetPhysical(true);
}

}  // namespace tarvelo::pellix
