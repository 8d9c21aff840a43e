/*
 * Turns a touch by the player into a reward. A collider that enters is first put to the player
 * trigger, and if that goes off, Collect records the reward, stops the bobbing, plays the optional
 * effects and hides the picture. The bobbing starts with the object and runs on the visual alone.
 */
#include "sandbox/scene/collectables/base_collectable.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "sandbox/scene/levels/level_meta.h"
#include "sandbox/scene/spawning/pool_hub.h"

namespace tarvelo::sandbox {

using namespace engine;

void BaseCollectable::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields.Required("uiSprite", _uISprite);
    fields.Required("rewardConfigs", _rewardConfigs);
    fields.Required("visualTransform", _visualTransform);
    fields.Optional("audioSource", _audioSource);
    fields.Optional("particlePool", _particlePool);
    fields.Optional("fly", _fly);
    fields.Optional("flyDelta", _flyDelta);
    fields.Optional("flyDuration", _flyDuration);
    _trigger.Describe(fields);
}

void BaseCollectable::OnStart() {
    if (!_fly) return;
    // The move is relative to where the visual stands. From a local Y of 1, a delta of 0.5 swings
    // it between 1 and 1.5.
    _flyTween = Tweens()
                    .LocalMoveY(_visualTransform, _flyDelta, _flyDuration)
                    .Relative()
                    .Eased(Ease::InOutSine)
                    .Loop(LoopType::BackAndForth);
}

void BaseCollectable::OnTriggerEnter(Collider& other) {
    if (_trigger.GoesOff(other)) Collect();
}

void BaseCollectable::Collect() {
    // The number must have been set by now. InitializeCollectables counts from 1, so 0 means that
    // the collectable was never numbered.
    GameComponets()->LevelMeta->AddCollectableReward(_rewardConfigs, _id);
    // The loop has no end of its own and would go on moving the hidden visual.
    Tweens().Kill(_flyTween);
    if (_audioSource) _audioSource->Play();
    if (_particlePool) GameComponets()->PoolHub->Spawn(*_particlePool, _visualTransform->Position());
    // Only the visual is switched off here, not this object.
    _visualTransform->SetActive(false);
}

}  // namespace tarvelo::sandbox
